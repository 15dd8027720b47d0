#include "platform/navigation/nav_agent.h"

#include "platform/engine.h"

namespace {

// All in metres.
constexpr float arrivalTolerance = 0.1f;
constexpr float sameDestination = 0.05f;  // a destination that moves less than this keeps its path
constexpr float longestNudge = 0.5f;      // an object that is moved further joins the mesh anew
constexpr float lastStretch = 2;          // here it no longer gives way, or a shared destination is never reached
constexpr float groundReach = 1;          // how far the real ground may lie from the mesh

}  // namespace

void NavAgent::OnEnable() { GetEngine().GetNavigation().agents.push_back(this); }

void NavAgent::OnDisable() {
    std::erase(GetEngine().GetNavigation().agents, this);
    member.reset();
    pathPending = false;
    DropPath();
}

void NavAgent::SetDestination(Vec3 point) {
    if (!IsFinite(point)) throw std::domain_error("non-finite destination");
    destination = point;
    pathPending = true;
    stopped = false;
}

void NavAgent::DropPath() {
    hasPath = false;
    remainingDistance = 0;
    velocity = {};
    plannedFor.reset();
}

void NavAgent::BeforeMove() {
    FollowObject();
    if (!member) return;
    hasPath |= std::exchange(pathPending, false);

    if (hasPath && (!plannedFor || glm::distance(*plannedFor, destination) > sameDestination)) {
        member->Plan(destination);
        plannedFor = destination;
        remainingDistance = member->RemainingDistance();
    }
    if (remainingDistance <= std::max(stoppingDistance, arrivalTolerance)) {
        member->Halt();
        DropPath();
    }
    Steer();
}

void NavAgent::FollowObject() {
    const Vec3 offset = GetObject().Position() - placedAt;
    if (member && glm::length(offset) <= longestNudge) return member->Nudge(Flat(offset));
    member.reset();
    member = GetEngine().GetNavigation().Join(GetObject().Position());
    plannedFor.reset();
}

void NavAgent::Steer() {
    const float brakingRoom = std::max(remainingDistance - stoppingDistance, 2 * radius);
    const float pace = std::min(speed, std::sqrt(2 * acceleration * brakingRoom));
    member->Steer({stopped ? 0 : pace, acceleration, radius, hasPath && !stopped && remainingDistance > lastStretch});
}

void NavAgent::AfterMove(float seconds) {
    if (!member) return;
    velocity = member->Velocity();
    if (hasPath) remainingDistance = member->RemainingDistance();

    Object& object = GetObject();
    const bool inPlace = IsZero(velocity) && glm::distance(object.Position(), placedAt) < 1e-3f &&
                         glm::length(Flat(member->Position() - placedAt)) < 1e-3f;
    if (inPlace) return;

    Quat rotation = object.Rotation();
    if (glm::length(velocity) > 0.05f) {
        const float turn = DeltaAngle(Heading(object.Forward()), Heading(velocity));
        rotation = Yaw(MoveTowards(0, turn, angularSpeed * seconds)) * rotation;
    }
    placedAt = OnGround(member->Position());
    object.SetPose(placedAt, rotation);
    // The agent decides where a loose body goes, so it must not gather speed of its own.
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetVelocity({});
}

Vec3 NavAgent::OnGround(Vec3 onMesh) const {
    const auto hit =
        Physics().Cast({onMesh + Axis::up * groundReach, -Axis::up}, 0, 2 * groundReach, NavArea::IsScenery);
    return hit ? Vec3(onMesh.x, hit->point.y, onMesh.z) : onMesh;
}
