#include "platform/physics/physics_world.h"
#include "platform/physics/wheel_collider.h"

namespace {

constexpr float step = Clock::step;
constexpr int rounds = 8;               // that the tyres of one body take turns in, each step
constexpr float stopRecovery = 0.2f;    // of how far a wheel is pressed past its stop, undone in each step
constexpr float lightestWheel = 1e-3f;  // its moment of inertia, in kg m²

/// The squared share of a limit that an impulse uses; a limit of nothing allows nothing.
float Use(float impulse, float limit) {
    if (limit > 0) return impulse * impulse / (limit * limit);
    return impulse != 0 ? infinity : 0;
}

}  // namespace

/// A body as its wheels see it through one step: how it is about to move, and what they have pushed it with.
struct WheelCollider::Chassis {
    Chassis(const RigidBody& body, Vec3 centre, Vec3 inverseInertia)
        : centre(centre),
          rotation(body.Rotation()),
          mass(body.mass),
          inverseInertia(inverseInertia),
          velocity(body.Velocity()),
          spin(body.AngularVelocity()) {}

    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(spin, point - centre); }
    /// The mass that a push at `point` along `direction` meets.
    float MassAlong(Vec3 point, Vec3 direction) const {
        const Vec3 arm = glm::cross(point - centre, direction);
        return 1 / (1 / mass + glm::dot(arm, Turning(arm)));
    }
    /// The spin that an angular impulse about the centre of mass gives.
    Vec3 Turning(Vec3 angularImpulse) const {
        return rotation * (inverseInertia * (glm::conjugate(rotation) * angularImpulse));
    }
    /// What the step adds besides the wheels, which the tyres hold against without the springs answering it.
    void Drift(Vec3 velocityChange, Vec3 spinChange) {
        velocity += velocityChange;
        spin += spinChange;
    }
    void Push(Vec3 impulse, Vec3 point) {
        const Vec3 twist = glm::cross(point - centre, impulse);
        velocity += impulse / mass;
        spin += Turning(twist);
        linear += impulse;
        angular += twist;
    }

    Vec3 centre;
    Quat rotation;
    float mass;
    Vec3 inverseInertia;
    Vec3 velocity, spin;
    Vec3 linear, angular;  // the wheels' pushes, about the centre of mass
};

/// One wheel's contact through the rounds of a step. Impulses are in newton seconds.
struct WheelCollider::Solving {
    /// Takes the ground under the wheel, and what its spring and damper make of the body's motion now.
    Solving(WheelCollider& wheel, const Chassis& chassis, float groundedWheels) : wheel(wheel) {
        const WheelHit& hit = *wheel.hit;
        centre = wheel.mount - wheel.up * (wheel.suspensionDistance - wheel.compression);
        grip = hit.point + wheel.up * wheel.gripHeight;
        if (const Collider* ground = hit.collider.Get(); ground && ground->IsSimulated())
            groundVelocity = ground->body->VelocityAt(hit.point);

        const Vec3 heading = wheel.GetObject().Rotation() * Yaw(wheel.steerAngle) * Axis::forward;
        normal = hit.normal;
        forward = Normalized(heading - normal * glm::dot(heading, normal));
        side = Normalized(glm::cross(normal, forward));

        const float closing = -glm::dot(chassis.VelocityAt(centre) - groundVelocity, wheel.up);
        const float share = chassis.MassAlong(centre, wheel.up) / groundedWheels;
        // A damper that would turn the body's motion round within one step is as stiff as it can usefully be.
        const float damping = std::clamp(wheel.suspensionSpring.damper * closing * step, -share * std::abs(closing),
                                         share * std::abs(closing));
        const float spring = wheel.suspensionSpring.spring * std::min(wheel.compression, wheel.suspensionDistance);
        load = std::max(spring * step + damping, 0.0f);
        overshoot = std::max(wheel.compression - wheel.suspensionDistance, 0.0f);
    }

    float Load() const { return load + stop; }
    float Inertia() const { return std::max(wheel.Inertia(), lightestWheel); }

    /// The ground pushes back along its normal, whichever way the spring leans.
    void Press(Chassis& chassis) const { chassis.Push(normal * load, centre); }

    /// A wheel pressed in past its travel stops the body as the ground would.
    void Stop(Chassis& chassis) {
        if (overshoot <= 0) return;
        const float rising = glm::dot(chassis.VelocityAt(centre) - groundVelocity, normal);
        const float wanted = overshoot * stopRecovery / step;
        const float total = std::max(stop + (wanted - rising) * chassis.MassAlong(centre, normal), 0.0f);
        chassis.Push(normal * (total - stop), centre);
        stop = total;
    }

    /// The tyre grips the ground, against the brake and the wheel's own spin.
    void Roll(Chassis& chassis) {
        const float inertia = Inertia();
        const float brakeLimit = wheel.brakeTorque * step;
        const Vec3 velocity = chassis.VelocityAt(grip) - groundVelocity;
        const float rolling = glm::dot(velocity, forward);
        const float bodyMass = chassis.MassAlong(grip, forward);

        // The brake and the tread are solved together: a wheel that is light beside its body would otherwise take
        // many rounds to pass the brake's hold on to the ground.
        float newTread = tread - rolling * bodyMass;  // as if the brake held the wheel still
        const float holding = brake + (newTread - tread) * wheel.radius - wheel.spin * inertia;
        if (std::abs(holding) > brakeLimit) {
            const float slipping = wheel.spin + (std::clamp(holding, -brakeLimit, brakeLimit) - brake) / inertia;
            const float treadMass = 1 / (1 / bodyMass + wheel.radius * wheel.radius / inertia);
            newTread = tread - (rolling - slipping * wheel.radius) * treadMass;
        }
        float newSideways = sideways - glm::dot(velocity, side) * chassis.MassAlong(grip, side);

        // Driving, braking and cornering share one grip, which falls away once the tyre slides.
        const float treadLimit = wheel.forwardFriction.Evaluate(wheel.lastForwardSlip) * Load();
        const float sideLimit = wheel.sidewaysFriction.Evaluate(wheel.lastSidewaysSlip) * Load();
        if (const float used = Use(newTread, treadLimit) + Use(newSideways, sideLimit); used > 1) {
            const float keep = std::isfinite(used) ? 1 / std::sqrt(used) : 0;
            newTread = treadLimit > 0 ? newTread * keep : 0;
            newSideways = sideLimit > 0 ? newSideways * keep : 0;
        }

        chassis.Push(forward * (newTread - tread) + side * (newSideways - sideways), grip);
        wheel.spin -= (newTread - tread) * wheel.radius / inertia;
        const float newBrake = std::clamp(brake - wheel.spin * inertia, -brakeLimit, brakeLimit);
        wheel.spin += (newBrake - brake) / inertia;
        tread = newTread, sideways = newSideways, brake = newBrake;
    }

    /// A body that the wheel stands on bears its load. The tyre's grip it does not feel: the two would chase each
    /// other's motion from step to step, and creep.
    void PushGround() const {
        const Collider* ground = wheel.hit->collider.Get();
        if (!ground || !ground->IsSimulated()) return;
        ground->body->AddForceAtPosition(-normal * Load(), wheel.hit->point, ForceMode::Impulse);
    }

    /// Tells what the tyre did, which also decides how well it holds in the next step.
    void Report(const Chassis& chassis) const {
        const Vec3 velocity = chassis.VelocityAt(grip) - groundVelocity;
        WheelHit& hit = *wheel.hit;
        hit.forwardDir = forward;
        hit.sidewaysDir = side;
        hit.force = Load() / step;
        hit.forwardSlip = wheel.lastForwardSlip = wheel.spin * wheel.radius - glm::dot(velocity, forward);
        hit.sidewaysSlip = wheel.lastSidewaysSlip = glm::dot(velocity, side);
    }

    WheelCollider& wheel;
    Vec3 centre, grip;   // of the wheel, and where the tyre pushes
    Vec3 normal;         // of the ground
    Vec3 forward, side;  // along the ground
    Vec3 groundVelocity;
    float load = 0;       // from the spring and damper
    float overshoot = 0;  // metres past the stop
    float stop = 0, brake = 0, tread = 0, sideways = 0;
};

void PhysicsWorld::DriveWheels() {
    std::vector<WheelCollider*> pending = wheels;
    for (WheelCollider* wheel : pending)
        if (!wheel->body) wheel->body = wheel->GetObject().GetAbove<RigidBody>();  // given a body after the wheel
    while (!pending.empty()) {
        const RigidBody* body = pending.front()->body.Get();
        const auto others = std::stable_partition(
            pending.begin(), pending.end(), [body](const WheelCollider* wheel) { return wheel->body.Get() == body; });
        if (body && body->IsSimulated()) DriveWheelsOf(*pending.front()->body, {pending.begin(), others});
        pending.erase(pending.begin(), others);
    }
}

void PhysicsWorld::DriveWheelsOf(RigidBody& body, std::span<WheelCollider* const> group) {
    for (WheelCollider* wheel : group) wheel->Sense(*this);
    WheelCollider::Chassis chassis(body, body.WorldCentreOfMass(), body.InverseInertia());
    const auto grounded = static_cast<float>(std::ranges::count_if(group, &WheelCollider::IsGrounded));

    std::vector<WheelCollider::Solving> contacts;
    for (WheelCollider* wheel : group) {
        wheel->spin += wheel->motorTorque * step / std::max(wheel->Inertia(), lightestWheel);
        if (wheel->hit) contacts.emplace_back(*wheel, chassis, grounded);
    }

    const RigidBody::Pushes& added = body.gathered;
    chassis.Drift(added.impulse / body.mass + added.velocityChange + (body.useGravity ? gravity * step : Vec3(0)),
                  added.spinChange + chassis.Turning(added.angularImpulse));
    for (const WheelCollider::Solving& contact : contacts) contact.Press(chassis);
    for (int round = 0; round < rounds; ++round) {
        for (WheelCollider::Solving& contact : contacts) {
            contact.Stop(chassis);
            contact.Roll(chassis);
        }
    }
    for (const WheelCollider::Solving& contact : contacts) {
        contact.PushGround();
        contact.Report(chassis);
    }

    for (WheelCollider* wheel : group) {
        if (wheel->hit) continue;
        wheel->spin =
            MoveTowards(wheel->spin, 0, wheel->brakeTorque * step / std::max(wheel->Inertia(), lightestWheel));
        wheel->lastForwardSlip = wheel->lastSidewaysSlip = 0;
    }
    body.AddForce(chassis.linear, ForceMode::Impulse);
    body.AddTorque(chassis.angular, ForceMode::Impulse);
    for (WheelCollider* wheel : group) {
        wheel->turned = Repeat(wheel->turned + glm::degrees(wheel->spin) * step, 360);
        wheel->Guard([&] { wheel->stepped.Raise(*wheel); });
    }
}
