#include "scenes/wiring/companion.h"

#include "platform/navigation/nav_agent.h"

namespace {

constexpr float closeEnough = 1.7f, lost = 25;  // metres

}  // namespace

void Companion::OnFrame() {
    NavAgent& agent = *Get<NavAgent>();
    const float distance = glm::distance(GetObject().Position(), leader->Position());
    if (distance > lost) GetObject().SetPosition(Place());
    if (distance > closeEnough) agent.SetDestination(Place());
    agent.speed = std::clamp(distance * 2, 1.5f, 9.0f);
}
