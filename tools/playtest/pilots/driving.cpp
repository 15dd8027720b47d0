#include "playtest/pilots/driving.h"

#include <deque>

#include "platform/physics/rigid_body.h"
#include "playtest/errors.h"
#include "playtest/pilots/pilot.h"
#include "scenes/town/town.h"
#include "vehicles/cars/camera_follow.h"
#include "vehicles/motorbike/bike_camera.h"

namespace {

constexpr float patience = 240;    // seconds
constexpr float reached = 5;       // metres from a point that count as passing it
constexpr float aimTolerance = 3;  // degrees off the way to the point that need no steering
// Metres to the point steered for. A bicycle looks less far, to keep off the kerb on the inside of a bend.
constexpr float lookAhead = 8, pedalledLookAhead = 6;
constexpr float cruise = 11, cornering = 6;  // metres a second
constexpr float freeLane = -2.2f;            // metres from the middle line: the inner lane

/// What the player drives or rides: what its camera follows.
Ref<Object> Vehicle(Session& session) {
    for (const Ref<CameraFollow>& follow : session.GetScene().FindAll<CameraFollow>())
        if (follow->IsRunning() && follow->target) return follow->target;
    for (const Ref<BikeCamera>& camera : session.GetScene().FindAll<BikeCamera>())
        if (camera->IsRunning() && camera->target) return camera->target;
    return {};
}

}  // namespace

bool IsDriving(Session& session) { return static_cast<bool>(Vehicle(session)); }

namespace {

class Drive {
public:
    Drive(Session& session, std::vector<Vec3> points, float arrival)
        : session(session), vehicle(Vehicle(session)), route(points.begin(), points.end()), arrival(arrival) {
        if (!vehicle) Fail("nothing is being driven");
        const auto pedals = session.FindAll("Pedal");
        gas = std::ranges::any_of(pedals, [](const Ref<Object>& pedal) { return pedal->IsActive(); }) ? "Pedal" : "Gas";
    }

    void Run() {
        if (!session.RunUntil([this] { return Advance(); }, patience))
            Fail("the drive took too long: stopped at ({:.1f} {:.1f}), {} points to go", vehicle->Position().x,
                 vehicle->Position().z, route.size());
        Hold("SteerLeft", false);
        Hold("SteerRight", false);
        Hold(gas, false);
        Hold("Brake", true);
        session.RunUntil([this] { return Speed() < 0.3f; }, 8);
        Hold("Brake", false);
        session.RunFor(0.3f);
    }

private:
    bool Advance() {
        if (!vehicle || !vehicle->IsActive()) Fail("the vehicle is gone");
        const Vec3 at = vehicle->Position(), ahead = Flat(vehicle->Forward());
        // Points passed, or left just behind, are done with.
        while (!route.empty()) {
            const Vec3 to = Flat(route.front() - at);
            const float near = route.size() > 1 ? reached : arrival;
            if (glm::length(to) < near || (glm::length(to) < 12 && glm::dot(to, ahead) < 0 && route.size() > 1))
                route.pop_front();
            else
                break;
        }
        if (route.empty()) return true;
        const float turn = DeltaAngle(Heading(ahead), Heading(LookAhead(at) - at));
        // The buttons push the wheel fully over and it eases back once they are let go, so a gentle turn is held by
        // pushing whenever the wheel has come back short of it. A bicycle answers its bars slowly, and is steered
        // more gently.
        const bool pedalled = gas == "Pedal";
        const float fullTurn = pedalled ? 70 : 25;
        const float wanted = std::abs(turn) < aimTolerance ? 0 : std::clamp(turn / fullTurn, -1.0f, 1.0f);
        const float wheel = session.GetEngine().Input().Axis("Horizontal");
        Hold("SteerRight", wanted > 0 && wheel < wanted);
        Hold("SteerLeft", wanted < 0 && wheel > wanted);
        const float bend = BendAhead(at, ahead);
        const float top = pedalled ? 6 : cruise, slow = pedalled ? 4 : cornering;
        const float pace = bend > 35 ? slow : bend > 15 ? (slow + top) / 2 : top;
        Hold(gas, Speed() < pace);
        Hold("Brake", Speed() > pace + 2.5f);
        return false;
    }

    /// The first point of the route some way ahead, to steer for.
    Vec3 LookAhead(Vec3 at) const {
        const float distance = gas == "Pedal" ? pedalledLookAhead : lookAhead;
        for (const Vec3 point : route)
            if (glm::length(Flat(point - at)) > distance) return point;
        return route.back();
    }
    /// How far the route turns from the vehicle's heading over the next stretch, in degrees.
    float BendAhead(Vec3 at, Vec3 ahead) const {
        float most = 0;
        for (const Vec3 point : route) {
            if (glm::length(Flat(point - at)) > 28) break;
            most = std::max(most, std::abs(DeltaAngle(Heading(ahead), Heading(point - at))));
        }
        return most;
    }

public:
    /// Forward at a walking pace with the wheel over, until the nose is on the target.
    void PointAt(const Object& target) {
        constexpr float onTarget = 1;  // degrees
        const bool pointed = session.RunUntil(
            [&] {
                const float turn = DeltaAngle(Heading(Flat(vehicle->Forward())),
                                              Heading(Flat(CentreOf(target) - vehicle->Position())));
                if (std::abs(turn) < onTarget) return true;
                Hold("SteerRight", turn > 0);
                Hold("SteerLeft", turn < 0);
                Hold(gas, Speed() < 1.2f);
                Hold("Brake", Speed() > 2.5f);
                return false;
            },
            30);
        Hold("SteerLeft", false);
        Hold("SteerRight", false);
        Hold(gas, false);
        Hold("Brake", true);
        session.RunUntil([this] { return std::abs(Speed()) < 0.1f; }, 8);
        Hold("Brake", false);
        if (!pointed) Fail("could not turn to face {}", target.name);
    }

private:
    float Speed() const {
        const Ref<RigidBody> body = vehicle->Get<RigidBody>();
        return body ? glm::dot(body->Velocity(), vehicle->Forward()) : 0;
    }
    void Hold(const std::string& name, bool down) {
        if (down == session.hands.Holds(name)) return;
        if (down)
            session.hands.Press(name);
        else
            session.hands.Release(name);
    }

    Session& session;
    Ref<Object> vehicle;
    std::deque<Vec3> route;
    std::string gas;
    float arrival;  // metres from the last point
};

}  // namespace

void DriveThrough(Session& session, std::vector<Vec3> points, float arrival) {
    Drive(session, std::move(points), arrival).Run();
}

void PointVehicleAt(Session& session, Ref<Object> target) { Drive(session, {}, 0).PointAt(*target); }

void DriveLap(Session& session, std::optional<Vec3> end) {
    const Ref<Object> vehicle = Vehicle(session);
    if (!vehicle) Fail("nothing is being driven");
    const std::vector<Vec3> lane = RingRoadLane(freeLane);
    // From the point of the lane nearest ahead, all the way round and back to it, or on to the point nearest `end`.
    const Vec3 at = vehicle->Position();
    std::size_t start = 0;
    float best = infinity;
    for (std::size_t i = 0; i < lane.size(); ++i) {
        const Vec3 to = lane[i] - at;
        const float cost = glm::length(Flat(to)) - 6 * glm::dot(Normalized(Flat(to)), Flat(vehicle->Forward()));
        if (cost < best) best = cost, start = i;
    }
    const auto nearestEnd =
        end ? std::ranges::min_element(lane, {}, [&](Vec3 point) { return glm::distance(Flat(point), Flat(*end)); }) -
                  lane.begin()
            : -1;
    std::vector<Vec3> points;
    for (std::size_t i = 0; i <= lane.size(); ++i) {
        const std::size_t index = (start + i) % lane.size();
        points.push_back(lane[index]);
        if (std::cmp_equal(index, nearestEnd) && i > 0) break;
    }
    DriveThrough(session, points, reached);
}

const Pilot drivingPilot{IsDriving, [](Session& session, const Destination& destination) {
                             DriveThrough(session, {CentreOf(*destination.object)},
                                          destination.distance.value_or(0.6f));
                         }};
