#include "aircraft/flight/airplane_controller.h"
#include "aircraft/hud/simple_joystick.h"
#include "playtest/errors.h"
#include "playtest/pilots/pilot.h"

namespace {

using Aerovant::AirplaneController;
using Aerovant::SimpleJoystick;

constexpr float patience = 90;                                  // seconds
constexpr float tooClose = 55, runUp = 300, firingRange = 170;  // metres from what is aimed at
constexpr float cruise = 22;                                    // metres above the ground on the way
constexpr float fullTurn = 35;                                  // degrees off course for full stick
constexpr float fullClimb = 12;                                 // metres off height for full stick
constexpr float aimTolerance = 3;                               // degrees

bool IsFlying(Session&) {
    const Ref<SimpleJoystick> stick = SimpleJoystick::Instance;
    return AirplaneController::Instance && stick && stick->IsRunning() && stick->GetObject().IsActive();
}

/// Works the stick for one frame towards a heading and a height.
class Flight {
public:
    explicit Flight(Session& session) : session(session), range(SimpleJoystick::Instance->MovementRange) {}

    void Steer(float turn, float climb) { Push({turn / fullTurn, climb / fullClimb}); }
    /// Full deflection is 1 each way; up lifts the nose.
    void Push(Vec2 deflection) {
        if (!session.hands.Holds(stick)) session.hands.Press(stick);
        // Within the stick's circle: beyond it the base would follow the finger and shift every later push.
        Vec2 push = glm::clamp(deflection, -1.0f, 1.0f);
        if (glm::length(push) > 1) push = Normalized(push);
        session.hands.MoveTo(stick, push * range * 0.9f);
    }
    void Let() {
        if (session.hands.Holds(stick)) session.hands.Release(stick);
    }
    static Object& Plane() { return AirplaneController::Instance->GetObject(); }
    static float TurnTo(Vec3 point) {
        const Object& plane = Plane();
        return DeltaAngle(Heading(plane.Forward()), Heading(point - plane.Position()));
    }

private:
    Session& session;
    const std::string stick = "joystick";
    float range;
};

void FlyTo(Session& session, const Destination& destination) {
    Flight flight(session);
    const Ref<Object> target = destination.object;
    const float reach = destination.distance.value_or(4);
    bool runningUp = false;
    const auto arrived = [&] {
        if (!AirplaneController::Instance) Fail("the plane is gone");
        if (!target) return true;  // collected on the way
        const Vec3 at = Flight::Plane().Position(), goal = CentreOf(*target);
        const float away = glm::length(Flat(goal - at));
        if (glm::distance(goal, at) < reach) return true;
        // Something inside the turning circle is reached from a run-up, not by going round and round.
        if (away < tooClose && std::abs(Flight::TurnTo(goal)) > 50) runningUp = true;
        if (runningUp) {
            runningUp = away < runUp * 0.7f;
            flight.Steer(0, goal.y + cruise - at.y);
            return false;
        }
        // High on the way, and down to the target's height for the last stretch.
        const float height = goal.y + (away > 60 || reach > 10 ? cruise : 0);
        flight.Steer(Flight::TurnTo(goal), height - at.y);
        return false;
    };
    const bool there = session.RunUntil(arrived, patience);
    flight.Let();
    if (!there) Fail("the plane did not get there");
    session.RunFor(0.1f);  // for what it flew through to notice
}

}  // namespace

const Pilot flyingPilot{IsFlying, FlyTo};

namespace {

bool InTheWay(Session& session, const Object& plane, const Object& target) {
    constexpr float lookAhead = 45, width = 3;  // metres
    const Vec3 ahead = Normalized(Flat(plane.Forward()));
    const auto hit = session.GetEngine().Physics().SphereCast({plane.Position() + ahead * width, ahead}, width,
                                                              lookAhead, LayerMask(Layer::Enemy));
    if (!hit) return false;
    for (Ref<Object> part = hit->collider->GetObject(); part; part = part->Parent())
        if (&*part == &target) return false;
    return true;
}

}  // namespace

void AimPlaneAt(Session& session, Ref<Object> target) {
    Flight flight(session);
    bool retreating = false;
    const auto aimed = [&] {
        if (!AirplaneController::Instance) Fail("the plane is gone");
        if (!target) return true;
        const Object& plane = Flight::Plane();
        const Vec3 to = CentreOf(*target) - plane.Position();
        const float turn = Flight::TurnTo(CentreOf(*target));
        // Too close to line up: away, up, and round again.
        const float away = glm::length(Flat(to));
        if (away < tooClose) retreating = true;
        if (retreating) {
            retreating = away < runUp;
            flight.Steer(DeltaAngle(0, turn + 180), CentreOf(*target).y + cruise - plane.Position().y);
            return false;
        }
        // Level, at the height of its middle, so that the guns fire straight into it; but over anything else in
        // the way, such as another turret on its rounds.
        const float dip = DeltaAngle(0, plane.Angles().x);
        const float climb = InTheWay(session, plane, *target) ? 10 : to.y;
        const float across = glm::degrees(std::atan2(2.2f, away));  // of the target's width, either way
        if (away < firingRange && std::abs(turn) < across && std::abs(climb) < 1.5f && std::abs(dip) < aimTolerance)
            return true;
        flight.Steer(turn, climb);
        return false;
    };
    const bool done = session.RunUntil(aimed, 60);
    flight.Let();
    if (done) return;
    const Vec3 plane = Flight::Plane().Position(), goal = CentreOf(*target);
    Fail("the plane could not point at it: {:.0f} m away and {:.1f} m above it, {:.1f} degrees off",
         glm::length(Flat(goal - plane)), plane.y - goal.y, Flight::TurnTo(goal));
}

bool IsFlyingNow(Session& session) { return IsFlying(session); }
