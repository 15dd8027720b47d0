/*
 * Finds the ground below the wheel each physics step and pushes on the shared body where they
 * touch. The distance found becomes a spring compression, the spring force becomes the load, and
 * the load limits both the sideways grip and the drive or brake force. Bicycle supplies the
 * torques and reads IsGrounded. The suspension length of one step is kept for the next, where the
 * damper needs it.
 */
#include "vehicles/bicycle/wheel_controller.h"

#include "platform/graphics/gizmos.h"
#include "platform/physics/physics_world.h"

namespace Tarnwick::BicycleController {

namespace {

/// The written order of tests: with a negative limit every value above it comes out as the limit.
float Limit(float value, float limit) {
    if (value < -limit) return -limit;
    if (value > limit) return limit;
    return value;
}

// Guards against dividing by zero when the cross products below vanish, as when the wheel's axle
// points along the ground normal; the friction along that axis is then zero.
Vec3 UnitOrZero(Vec3 v) { return glm::length(v) > 0.00001f ? glm::normalize(v) : Vec3(0); }

}  // namespace

void WheelController::OnCreate() {
    if (!mainRigidbody) mainRigidbody = GetObject().GetAbove<RigidBody>();
    // Starting with equal lengths means the damper sees no movement on the first step until the
    // ground compresses the spring.
    _maxSuspensionLength = _lastSuspensionLength = _currentSuspensionLength = suspensionRestDistance;
    _minSuspensionLength = suspensionRestDistance - suspensionTravel;
}

std::optional<RaycastHit> WheelController::PerformRaycast() const {
    const Object& self = GetObject();
    const Ray ray{self.Position() + self.Up() * raycastStartOffset, -self.Up()};
    const float length = raycastStartOffset + _maxSuspensionLength;
    if (auto hit = Physics().Raycast(ray, length, groundLayer)) return hit;
    // The thin ray can slip past an edge or into a gap, so a ball of half the wheel's radius is
    // tried when it finds nothing.
    return Physics().SphereCast(ray, wheelRadius * 0.5f, length, groundLayer);
}

void WheelController::ProcessRayHit(const RaycastHit& hit) {
    GroundHit = hit;
    // With the default sizes the length stays between 0.2 and 0.3: a hit at 0.25 gives a
    // compression of 0.05, and one at 0.15 is held at 0.2, giving the full 0.1.
    _currentSuspensionLength =
        std::clamp(hit.distance - raycastStartOffset, _minSuspensionLength, _maxSuspensionLength);
    CurrentSuspensionCompression = _maxSuspensionLength - _currentSuspensionLength;
}

void WheelController::OnStep() {
    const std::optional<RaycastHit> hit = PerformRaycast();
    if (hit) ProcessRayHit(*hit);
    IsGrounded = hit.has_value();
    if (IsGrounded) {
        if (applySuspensionForce) ApplySuspensionForce();
        ApplyFrictionForces();
    } else {
        // In the air the spring is fully extended, so landing is measured from full length.
        CurrentSuspensionCompression = 0;
        _currentSuspensionLength = _maxSuspensionLength;
    }
    // Must come last, since the damper compares this length with the new one on the next step.
    _lastSuspensionLength = _currentSuspensionLength;
}

// Spring plus damper: 0.05 m of compression gives 1500 * 0.05 = 75 N, and closing at 0.5 m/s adds
// 50 * 0.5 = 25 N.
float WheelController::SuspensionForce() const {
    return suspensionStiffness * CurrentSuspensionCompression +
           suspensionDamper * (_lastSuspensionLength - _currentSuspensionLength) / Time().Delta();
}

void WheelController::ApplySuspensionForce() {
    // A fast rebound can make the sum negative; the floor of zero keeps the spring from pulling
    // the body down.
    mainRigidbody->AddForceAtPosition(GroundHit.normal * std::max(SuspensionForce(), 0.0f), GroundHit.point);
}

void WheelController::ApplyFrictionForces() {
    RigidBody& body = *mainRigidbody;
    const Vec3 v = body.VelocityAt(GroundHit.point), n = GroundHit.normal;
    const Vec3 f = UnitOrZero(glm::cross(GetObject().Right(), n));
    const Vec3 s = UnitOrZero(glm::cross(n, f));
    const float load = SuspensionForce(), dt = Time().Delta();

    // Asks for the force that would cancel the sideways speed of the body's whole mass within one
    // step, then limits it by the grip.
    const float sideways = Limit(-glm::dot(v, s) * body.mass / dt, sidewaysGripFactor * load);
    body.AddForceAtPosition(s * sideways, GroundHit.point);

    const float drive = isPoweredWheel ? CurrentAccelerationTorque / wheelRadius : 0;
    const float brake = CurrentBrakeTorque / wheelRadius;
    // The brake works against the direction of travel, with standstill counted as forwards. A
    // torque of 200 on a 0.42 m wheel is about 476 N before the limit.
    const float rolling = Limit(glm::dot(v, f) >= 0 ? drive - brake : drive + brake, forwardGripFactor * load);
    body.AddForceAtPosition(f * rolling, GroundHit.point);
}

void WheelController::OnFrame() {
    if (!wheelVisual) return;
    if (IsGrounded && mainRigidbody) {
        const Vec3 velocity = mainRigidbody->VelocityAt(GroundHit.point);
        const float w = glm::dot(velocity, GetObject().Forward());
        // Speed over radius is radians a second, converted to degrees: 4.2 m/s on a 0.42 m wheel
        // is 10 radians, or about 573 degrees, a second.
        _currentVisualRotation += Time().Delta() * (w / wheelRadius * 57.29578f);
    } else {
        _currentVisualRotation *= 1 - 5 * Time().Delta();
    }
    wheelVisual->SetLocalRotation(Euler(_currentVisualRotation, 0, 0));
}

void WheelController::OnDrawGizmos(Gizmos& gizmos) {
    const Object& self = GetObject();
    const Vec3 up = self.Up(), origin = self.Position() + up * raycastStartOffset;
    gizmos.color = {1, 0.922f, 0.016f, 1};
    const Vec3 end = origin - up * (suspensionRestDistance + suspensionTravel + raycastStartOffset);
    gizmos.Line(origin, end);
    gizmos.Sphere(origin, 0.015f);
    gizmos.Sphere(end, 0.015f);
    gizmos.color = {0, 1, 1, 0.8f};
    const Vec3 low = self.Position() - up * (suspensionRestDistance + suspensionTravel),
               rest = self.Position() - up * suspensionRestDistance;
    gizmos.Line(low, rest);
    gizmos.WireSphere(low, 0.02f);
    gizmos.WireSphere(rest, 0.02f);
    // GroundHit keeps the last contact after take-off, so it is drawn only while the wheel is
    // grounded.
    if (!IsGrounded) return;
    const Vec3 n = GroundHit.normal, f = UnitOrZero(glm::cross(self.Right(), n)), s = UnitOrZero(glm::cross(n, f));
    gizmos.color = {0, 1, 0, 1};
    gizmos.Sphere(GroundHit.point, 0.03f);
    gizmos.color = {0, 0, 1, 1};
    gizmos.Line(GroundHit.point, GroundHit.point + n * 0.3f);
    gizmos.color = {1, 0, 0, 1};
    gizmos.Line(GroundHit.point, GroundHit.point - s * 0.2f);
    gizmos.color = {0, 1, 1, 1};
    gizmos.Line(GroundHit.point, GroundHit.point - f * 0.2f);
}

}  // namespace Tarnwick::BicycleController
