#include "platform/physics/physics_world.h"
#include "platform/physics/wheel_collider.h"

namespace {

constexpr int rounds = 8;               // that the tyres of one body take turns in, each step
constexpr float stopRecovery = 0.2f;    // of how far a wheel is pressed past its stop, undone in each step
constexpr float lightestWheel = 1e-3f;  // its moment of inertia, in kg m²

/// A body as its wheels see it through one step: how it is about to move, and what they have pushed it with.
class Chassis {
public:
    Chassis(Vec3 centre, Quat rotation, float mass, Vec3 inverseInertia, Vec3 velocity, Vec3 spin)
        : centre(centre),
          rotation(rotation),
          mass(mass),
          inverseInertia(inverseInertia),
          velocity(velocity),
          spin(spin) {}

    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(spin, point - centre); }
    /// The mass that a push at `point` along `direction` meets.
    float MassAlong(Vec3 point, Vec3 direction) const {
        const Vec3 arm = glm::cross(point - centre, direction);
        return 1 / (1 / mass + glm::dot(arm, Turning(arm)));
    }
    /// What is added for the step beyond the wheels, which they hold against without springing from it.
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
    Vec3 Turning(Vec3 angularImpulse) const {
        return rotation * (inverseInertia * (glm::conjugate(rotation) * angularImpulse));
    }

    Vec3 linear, angular;  // the wheels' pushes, about the centre of mass

private:
    Vec3 centre;
    Quat rotation;
    float mass;
    Vec3 inverseInertia;
    Vec3 velocity, spin;
};

}  // namespace

/// One wheel's contact through the rounds of a step. Impulses are in newton seconds.
struct WheelCollider::Solving {
    WheelCollider* wheel;
    Vec3 centre, grip;   // of the wheel, and where the tyre pushes
    Vec3 normal;         // of the ground
    Vec3 forward, side;  // along the ground
    Vec3 groundVelocity;
    float load = 0;       // from the spring and damper
    float overshoot = 0;  // metres past the stop
    float stop = 0, brake = 0, tread = 0, sideways = 0;

    float Load() const { return load + stop; }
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
    const float step = Clock::step;
    for (WheelCollider* wheel : group) wheel->Sense(*this);

    const Quat toBody = glm::conjugate(body.pose.rotation);
    Chassis chassis(body.WorldCentreOfMass(), body.pose.rotation, body.mass, body.InverseInertia(), body.velocity,
                    body.angularVelocity);
    const auto grounded = static_cast<float>(std::ranges::count_if(group, &WheelCollider::IsGrounded));

    // The springs and dampers answer how the body moves now; the tyres hold against what this step adds as well.
    std::vector<WheelCollider::Solving> contacts;
    for (WheelCollider* wheel : group) {
        wheel->spin += wheel->motorTorque * step / std::max(wheel->Inertia(), lightestWheel);
        if (!wheel->hit) continue;
        WheelCollider::Solving& contact = contacts.emplace_back(WheelCollider::Solving{.wheel = wheel});
        const WheelHit& hit = *wheel->hit;
        const Vec3 up = wheel->up;
        contact.centre = wheel->mount - up * (wheel->suspensionDistance - wheel->compression);
        contact.grip = hit.point + up * wheel->gripHeight;
        if (const Collider* ground = hit.collider.Get(); ground && ground->IsSimulated())
            contact.groundVelocity = ground->body->VelocityAt(hit.point);

        const Vec3 heading = wheel->GetObject().Rotation() * Yaw(wheel->steerAngle) * Axis::forward;
        contact.normal = hit.normal;
        contact.forward = Normalized(heading - hit.normal * glm::dot(heading, hit.normal));
        contact.side = Normalized(glm::cross(hit.normal, contact.forward));

        const float closing = -glm::dot(chassis.VelocityAt(contact.centre) - contact.groundVelocity, up);
        const float share = chassis.MassAlong(contact.centre, up) / grounded;
        // A damper that would turn the body's motion round within one step is as stiff as it can usefully be.
        const float damping = std::clamp(wheel->suspensionSpring.damper * closing * step, -share * std::abs(closing),
                                         share * std::abs(closing));
        const float spring = wheel->suspensionSpring.spring * std::min(wheel->compression, wheel->suspensionDistance);
        contact.load = std::max(spring * step + damping, 0.0f);
        contact.overshoot = std::max(wheel->compression - wheel->suspensionDistance, 0.0f);
    }

    const RigidBody::Pushes& added = body.gathered;
    chassis.Drift(added.impulse / body.mass + added.velocityChange + (body.useGravity ? gravity * step : Vec3(0)),
                  added.spinChange + body.pose.rotation * (body.InverseInertia() * (toBody * added.angularImpulse)));
    // The ground pushes back along its normal, whichever way the spring leans.
    for (const WheelCollider::Solving& contact : contacts) chassis.Push(contact.normal * contact.load, contact.centre);

    for (int round = 0; round < rounds; ++round) {
        for (WheelCollider::Solving& contact : contacts) {
            WheelCollider& wheel = *contact.wheel;
            const float inertia = std::max(wheel.Inertia(), lightestWheel);

            if (contact.overshoot > 0) {
                const float rising =
                    glm::dot(chassis.VelocityAt(contact.centre) - contact.groundVelocity, contact.normal);
                const float wanted = contact.overshoot * stopRecovery / step;
                const float stop = std::max(
                    contact.stop + (wanted - rising) * chassis.MassAlong(contact.centre, contact.normal), 0.0f);
                chassis.Push(contact.normal * (stop - contact.stop), contact.centre);
                contact.stop = stop;
            }

            // The brake and the tread are solved together: a wheel that is light beside its body would otherwise
            // take many rounds to pass the brake's hold on to the ground.
            const float brakeLimit = wheel.brakeTorque * step;
            const Vec3 velocity = chassis.VelocityAt(contact.grip) - contact.groundVelocity;
            const float rolling = glm::dot(velocity, contact.forward);
            const float bodyMass = chassis.MassAlong(contact.grip, contact.forward);
            float tread = contact.tread - rolling * bodyMass;  // as if the brake held the wheel still
            const float holding = contact.brake + (tread - contact.tread) * wheel.radius - wheel.spin * inertia;
            if (std::abs(holding) > brakeLimit) {
                const float spin =
                    wheel.spin + (std::clamp(holding, -brakeLimit, brakeLimit) - contact.brake) / inertia;
                const float treadMass = 1 / (1 / bodyMass + wheel.radius * wheel.radius / inertia);
                tread = contact.tread - (rolling - spin * wheel.radius) * treadMass;
            }
            float sideways =
                contact.sideways - glm::dot(velocity, contact.side) * chassis.MassAlong(contact.grip, contact.side);

            // Driving, braking and cornering share one grip.
            const float treadLimit = wheel.forwardFriction.Evaluate(wheel.lastForwardSlip) * contact.Load();
            const float sideLimit = wheel.sidewaysFriction.Evaluate(wheel.lastSidewaysSlip) * contact.Load();
            const float used = (treadLimit > 0 ? tread * tread / (treadLimit * treadLimit)
                                : tread != 0   ? infinity
                                               : 0) +
                               (sideLimit > 0   ? sideways * sideways / (sideLimit * sideLimit)
                                : sideways != 0 ? infinity
                                                : 0);
            if (used > 1) {
                const float keep = std::isfinite(used) ? 1 / std::sqrt(used) : 0;
                tread = treadLimit > 0 ? tread * keep : 0;
                sideways = sideLimit > 0 ? sideways * keep : 0;
            }
            chassis.Push(contact.forward * (tread - contact.tread) + contact.side * (sideways - contact.sideways),
                         contact.grip);
            wheel.spin -= (tread - contact.tread) * wheel.radius / inertia;
            const float brake = std::clamp(contact.brake - wheel.spin * inertia, -brakeLimit, brakeLimit);
            wheel.spin += (brake - contact.brake) / inertia;
            contact.brake = brake;
            contact.tread = tread;
            contact.sideways = sideways;
        }
    }

    for (WheelCollider* wheel : group) {
        if (wheel->hit) continue;
        const float inertia = std::max(wheel->Inertia(), lightestWheel);
        wheel->spin = MoveTowards(wheel->spin, 0, wheel->brakeTorque * step / inertia);
        wheel->lastForwardSlip = wheel->lastSidewaysSlip = 0;
    }
    for (const WheelCollider::Solving& contact : contacts) {
        WheelCollider& wheel = *contact.wheel;
        const Vec3 velocity = chassis.VelocityAt(contact.grip) - contact.groundVelocity;
        WheelHit& hit = *wheel.hit;
        hit.forwardDir = contact.forward;
        hit.sidewaysDir = contact.side;
        hit.force = contact.Load() / step;
        hit.forwardSlip = wheel.lastForwardSlip = wheel.spin * wheel.radius - glm::dot(velocity, contact.forward);
        hit.sidewaysSlip = wheel.lastSidewaysSlip = glm::dot(velocity, contact.side);
    }

    body.AddForce(chassis.linear, ForceMode::Impulse);
    body.AddTorque(chassis.angular, ForceMode::Impulse);
    for (WheelCollider* wheel : group) {
        wheel->turned = Repeat(wheel->turned + glm::degrees(wheel->spin) * step, 360);
        wheel->Guard([&] { wheel->stepped.Raise(*wheel); });
    }
}
