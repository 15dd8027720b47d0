#pragma once

#include <optional>

#include "platform/core/object.h"
#include "platform/physics/physics_backend.h"

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// Lets forces and contacts move an object, by the colliders on it and below it. Setting the object's transform moves
/// the body at once and keeps its velocity. Angular velocities are in radians a second, about world axes.
class RigidBody final : public Component {
public:
    /// Some of the body's own axes.
    struct Axes {
        bool x = false, y = false, z = false;
    };
    static constexpr Axes allAxes{true, true, true};

    float mass = 1;  // kilograms
    float drag = 0;  // the share of its velocity lost in a second
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    bool useGravity = true;
    /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolate = true;
    /// Keeps it from passing through walls and trigger volumes at speed.
    bool continuous = true;
    /// With all three frozen the body walks: it rides over kerbs, stands still on slopes and slides along walls.
    Axes frozenRotation;

    /// A kinematic body moves only by its transform, has no velocity and ignores forces.
    bool IsKinematic() const { return kinematic; }
    RigidBody& SetKinematic(bool value = true);

    /// Where the simulation has it, which between steps is a little ahead of an interpolated object.
    Vec3 Position() const { return Pose().position; }
    Quat Rotation() const { return Pose().rotation; }
    /// Turns the body during this step, without giving it a spin.
    void MoveRotation(Quat rotation);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    Vec3 VelocityAt(Vec3 worldPoint) const;

    /// In metres along the body's axes. Until it is set, it is the middle of the solid colliders.
    Vec3 CentreOfMass() const;
    void SetCentreOfMass(Vec3 local);
    Vec3 WorldCentreOfMass() const { return Pose().Point(CentreOfMass()); }

    // These act in the next step, and only in that one.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }
    /// A push away from a point `upwardModifier` below `centre`, fading to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;
    friend class Touches;

    /// What has been added for the next step.
    struct Pushes {
        Vec3 impulse, angularImpulse, velocityChange, spinChange;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    bool IsSimulated() const { return solverBody != nullptr; }
    void MatchSimulatedState();
    Transform Pose() const;
    void Gather(Vec3& total, Vec3 amount);
    void Wake();
    void BeforeSolve(Vec3 gravity);
    void AfterSolve();

    void Reshape();
    Vec3 Centroid() const;
    Vec3 FreeAxes() const;
    Vec3 InverseInertia() const;

    void ShowBetweenSteps(float fraction);
    void Show(const Transform& value);
    void WriteToObject(Transform value);

    bool kinematic = false;
    Vec3 velocity, angularVelocity;
    Vec3 velocityBeforeStep;
    Pushes gathered;
    std::optional<Vec3> chosenCentre;
    Vec3 partsCentre;  // the centre of mass that the solver's parts are laid out around
    Vec3 inertiaPerKilogram{1};

    std::unique_ptr<PhysicsBackend::Body> solverBody;
    std::vector<Collider*> colliders;
    Transform pose, previousPose;  // after the last step, and before it
    Transform shownPose;           // what the object was last seen to have
    bool shapeIsStale = true, hadGravity = true;
    std::uint64_t partsVersion = 0;  // moves on whenever the solver's parts or centre of mass change
};
