/*
 * Turns the target's forward and right directions into pitch and bank each frame, shown as numbers
 * and by two marks; without a target the last reading stays.
 */
#include "aircraft/hud/gyroscope_view_controller.h"

#include "platform/ui/text.h"

namespace Aerovant {

namespace {

constexpr float unitsPerDegree = 1.5f;

// 0 is level, 90 straight down and -90 straight up, so a dropped nose or right wing reads
// positive.
float DegreesBelowHorizon(Vec3 direction) { return AngleBetween(Axis::up, direction) - 90; }

/// Whole degrees. The slack keeps a rounding error from showing 30 as 29.
std::string Reading(float degrees) { return fmt::format("{}*", static_cast<int>(degrees * 1.00001f)); }

}  // namespace

void GyroscopeViewController::OnFrame() {
    if (!TargetPlayer) return;
    const float pitch = DegreesBelowHorizon(TargetPlayer->Forward()), bank = DegreesBelowHorizon(TargetPlayer->Right());
    const Vec3 middle = Horisontal->LocalPosition();
    // Only y carries the pitch: 20 degrees down puts the mark at 30.
    Vertical->SetLocalPosition({middle.x, pitch * unitsPerDegree, middle.z});
    VerticalAngle->text = Reading(pitch);
    Horisontal->SetLocalRotation(AngleAxis(-bank, Axis::forward));
    HorisontalAngle->text = Reading(bank);
}

}  // namespace Aerovant
