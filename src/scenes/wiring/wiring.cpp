#include "scenes/wiring/wiring.h"

void RollingWheels::OnFrame() {
    const Object& vehicle = GetObject();
    // One put back somewhere else has not rolled there.
    const float rolled = std::clamp(glm::dot(vehicle.Position() - last, vehicle.Forward()), -1.0f, 1.0f);
    last = vehicle.Position();
    angle = Repeat(angle + glm::degrees(rolled / radius), 360);
    for (const Ref<Object>& wheel : wheels) wheel->SetLocalRotation(Euler(angle, 0, 0));
}
