/*
 * Turns the camera with swipes on the look pad. AimAt measures the angle left with TurnTowards and
 * passes most of it to SwipeToTurn, over and over until it is small enough. Eye looks up the main
 * camera on each call, so a switch of camera during the aiming is followed.
 */
#include "playtest/pilots/looking.h"

#include "platform/graphics/camera.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/look_pad.h"
#include "playtest/pilots/pilot.h"

namespace {

constexpr float degreesPerAxisUnit = 6;
constexpr float aimTolerance = 0.4f;  // degrees
constexpr float aimPatience = 8;      // seconds

float Elevation(Vec3 direction) { return glm::degrees(std::atan2(direction.y, glm::length(Flat(direction)))); }

Vec2 TurnTowards(const Object& eye, Vec3 point) {
    const Vec3 way = point - eye.Position();
    return {DeltaAngle(Heading(eye.Forward()), Heading(way)), Elevation(way) - Elevation(eye.Forward())};
}

// The cast counts the target's own colliders and nothing else, so an object in front of it makes
// no difference.
bool IsUnderCrosshair(Session& session, const Object& target) {
    const Object& eye = Eye(session);
    const auto isTarget = [&](const Collider& collider) { return collider.GetObject().IsInside(target); };
    return session.GetEngine().Physics().Cast({eye.Position(), eye.Forward()}, 0, 500, isTarget).has_value();
}

}  // namespace

Object& Eye(Session& session) {
    const Ref<Camera> camera = session.GetEngine().GetGraphics().MainCamera();
    if (!camera) Fail("no camera is on");
    return camera->GetObject();
}

void SwipeToTurn(Session& session, Vec2 degrees) {
    // Each axis is limited to 1, so a turn of 15 degrees asks for 6 in this swipe and leaves the
    // rest for later ones.
    const Vec2 axes = glm::clamp(degrees / degreesPerAxisUnit, -1.0f, 1.0f);
    session.hands.Press("LookPad");
    session.hands.MoveTo("LookPad", axes / session.Find("LookPad").Get<LookPad>()->sensitivity);
    session.hands.Release("LookPad");
}

void AimAt(Session& session, Ref<Object> target) {
    Vec2 turn;
    const auto aimed = [&] {
        turn = TurnTowards(Eye(session), CentreOf(*target));
        if (glm::length(turn) < aimTolerance) return true;
        // Asking for less than the whole angle avoids swinging past. If the camera turns as asked,
        // 5 degrees off becomes 1 and then 0.2, which is within tolerance.
        SwipeToTurn(session, turn * 0.8f);
        return false;
    };
    // Something that moves, or lies beyond the camera's limits, may be hit without being dead centre.
    if (!session.RunUntil(aimed, aimPatience) && !IsUnderCrosshair(session, *target))
        Fail("the camera stays {:.1f} degrees across and {:.1f} up from it", turn.x, turn.y);
}
