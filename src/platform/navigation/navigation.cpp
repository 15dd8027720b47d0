/*
 * Moves agents in three passes, so all have steered before any crowd updates, and results are read
 * back only afterwards.
 */
#include "platform/navigation/navigation.h"

void Navigation::Update(float seconds) {
    if (seconds <= 0) return;
    for (NavAgent* agent : agents) agent->BeforeMove();
    for (const NavArea* area : areas) crowds.at(area->name)->Update(seconds);
    for (NavAgent* agent : agents) agent->Guard([&] { agent->AfterMove(seconds); });
}

std::unique_ptr<CrowdMember> Navigation::Join(Vec3 position) {
    if (areas.empty()) return {};
    // Measures to the nearest point of each box, so an area around `position` scores 0.
    const NavArea* nearest = std::ranges::min(areas, {}, [&](const NavArea* area) {
        return glm::distance(position, glm::clamp(position, area->bounds.min, area->bounds.max));
    });
    return crowds.at(nearest->name)->Join(position);
}
