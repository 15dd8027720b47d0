#include "scenes/wiring/companion.h"

#include "platform/navigation/nav_agent.h"

namespace {

constexpr float closeEnough = 1.7f, lost = 25;  // metres

}  // namespace

void Companion::OnFrame() {
    NavAgent& agent = *Get<NavAgent>();
    const float distance = glm::distance(GetObject().Position(), leader->Position());
    // Where no path leads, such as far out in the fields, a bound would only land him back where he was.
    if (distance <= lost) {
        boundTo.reset();
    } else if (!boundTo || glm::distance(*boundTo, Place()) > lost / 5) {
        boundTo = Place();
        GetObject().SetPosition(*boundTo);
    }
    if (distance > closeEnough) agent.SetDestination(Place());
    agent.speed = std::clamp(distance * 2, 1.5f, 9.0f);
}
