#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/physics/rigid_body.h"

/// How well a tyre grips as it slides. Up to the extremum slip it holds with the extremum value times its load; beyond
/// that its hold falls away to the asymptote value, reached at the asymptote slip. Slips are in metres a second.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f, extremumValue = 1;
    float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
    float stiffness = 1;  // scales the whole curve

    /// The share of the load that the tyre can push with while it slides at `slip`.
    float Evaluate(float slip) const;
};

/// The suspension's spring, in newtons per metre of compression, and its damper, per metre a second.
struct SuspensionSpring {
    float spring = 35000;
    float damper = 4500;
};

/// Where a wheel meets the ground, after the last step.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir, sidewaysDir;  // along the ground, the way the wheel rolls and to its right
    float force = 0;               // newtons with which the suspension presses the wheel down
    float forwardSlip = 0;         // m/s by which the tread outruns the ground: positive spinning, negative skidding
    float sidewaysSlip = 0;        // m/s at which the tyre slides to its right
};

/// A wheel that carries the rigid body above it. It hangs from its object's position down along the object's down
/// axis, on a spring and damper, and rolls along the object's forward axis turned by `steerAngle`. The tyre has a
/// weight, spins under motor and brake torque, and grips by its two friction curves. Nothing of it collides: the
/// body's own colliders should stay clear of the ground.
class WheelCollider final : public Component {
public:
    float radius = 0.35f;             // metres
    float mass = 20;                  // kilograms of wheel, which make it slow to spin up or stop
    float suspensionDistance = 0.2f;  // metres of travel below the object's position
    SuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
    /// Metres above the ground at which the tyre pushes the body. Higher keeps a car on its wheels in hard turns.
    float gripHeight = 0;
    LayerMask layers = LayerMask::Solid();

    // Set these before each step.

    float motorTorque = 0;  // newton metres, forward positive
    float brakeTorque = 0;  // newton metres, holding the wheel against its spin
    float steerAngle = 0;   // degrees about the object's up axis, positive to the right

    bool IsGrounded() const { return hit.has_value(); }
    std::optional<WheelHit> GetGroundHit() const { return hit; }
    /// Revolutions a minute, positive rolling forward.
    float Rpm() const;
    /// Metres that the spring is pressed in from full extension; 0 in the air.
    float Compression() const { return hit ? compression : 0; }
    /// The middle of the visible wheel, steered and spun, as the object stands now.
    Transform WorldPose() const;

    /// Raised after every step in which the wheel has run; skid marks and spray listen here.
    Event<const WheelCollider&> stepped;

private:
    friend class PhysicsWorld;
    struct Chassis;
    struct Solving;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

    float Inertia() const { return 0.5f * mass * radius * radius; }
    /// Looks for the ground below, and takes the contact for this step.
    void Sense(PhysicsWorld& physics);

    Ref<RigidBody> body;
    std::optional<WheelHit> hit;
    float compression = 0;      // metres, and beyond the travel when the wheel is pressed against its stop
    float spin = 0;             // radians a second
    float turned = 0;           // degrees that the visible wheel has rolled, from 0 to 360
    Vec3 mount, up;             // where the wheel hangs from, and the axis it rises along, in this step
    float lastForwardSlip = 0;  // of the step before, which decides how well the tyre holds in this one
    float lastSidewaysSlip = 0;
};
