#include "platform/physics/wheel_collider.h"

#include "platform/graphics/gizmos.h"
#include "platform/physics/physics_world.h"

namespace {

/// The steepest ground, as the upward part of its normal, that the round of the tyre stands on. Past it the wheel
/// looks straight down instead, so that it never climbs a wall that it brushes.
constexpr float steepestTread = 0.5f;
/// Past this nothing carries the wheel at all.
constexpr float steepestGround = 0.3f;

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    const float sliding = std::abs(slip);
    const float share = sliding <= extremumSlip
                            ? extremumValue
                            : Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, sliding));
    return std::max(share * stiffness, 0.0f);
}

float WheelCollider::Rpm() const { return spin * 60 / (2 * pi); }

Transform WheelCollider::WorldPose() const {
    const Object& object = GetObject();
    const float drop = suspensionDistance - std::min(Compression(), suspensionDistance);
    return {object.Position() - object.Up() * drop, object.Rotation() * Yaw(steerAngle) * Euler(turned, 0, 0)};
}

void WheelCollider::OnEnable() {
    WatchTransform();
    body = GetObject().GetAbove<RigidBody>();
    Physics().wheels.push_back(this);
}

void WheelCollider::OnDisable() {
    std::erase(Physics().wheels, this);
    hit.reset();
    compression = 0;
}

void WheelCollider::OnReparented() { body = GetObject().GetAbove<RigidBody>(); }

void WheelCollider::OnDrawGizmos(Gizmos& gizmos) {
    const Object& object = GetObject();
    gizmos.color = Color::yellow;
    gizmos.Line(object.Position(), object.Position() - object.Up() * suspensionDistance);
    gizmos.color = Color::white;
    gizmos.WireSphere(WorldPose().position, radius);
    if (!hit) return;
    gizmos.color = Color::green;
    gizmos.Sphere(hit->point, 0.03f);
    gizmos.Line(hit->point, hit->point + hit->normal * 0.3f);
}

void WheelCollider::Sense(PhysicsWorld& physics) {
    const Object& object = GetObject();
    mount = object.Position();
    up = object.Up();
    hit.reset();

    const RigidBody* own = body.Get();
    const auto isGround = [&](const Collider& other) {
        return layers.Has(other.fixture.layer) && !other.trigger && other.body.Get() != own;
    };
    // The cast starts a radius above the mount, so that a wheel pressed hard into a kerb still finds its top.
    const Ray down{mount + up * radius, -up};
    std::optional<RaycastHit> found = physics.Cast(down, radius, radius + suspensionDistance, isGround);
    float centreTravel = found ? found->distance - radius : 0;  // below the mount
    if (!found || glm::dot(found->normal, up) < steepestTread) {
        found = physics.Cast(down, 0, 2 * radius + suspensionDistance, isGround);
        if (!found || glm::dot(found->normal, up) < steepestGround) return;
        centreTravel = found->distance - 2 * radius;
    }
    compression = suspensionDistance - centreTravel;
    hit = WheelHit{.collider = found->collider, .point = found->point, .normal = found->normal};
}
