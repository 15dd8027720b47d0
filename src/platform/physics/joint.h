#pragma once

#include "platform/physics/rigid_body.h"

/// Holds the body on this object to another body at this object's position, leaving it free to lean within a cone
/// about `axis` and to twist a little about it, as a shoulder or a knee does. At rest the two are turned alike. A body
/// whose `maxAngularVelocity` is lower than it swings at drifts off its pivot.
class Joint final : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 axis = Axis::up;   // in this object's axes
    float swingLimit = 45;  // degrees off the axis
    float twistLimit = 20;  // degrees either way about it

    /// Whether the two bodies are held together now: both of them move by forces.
    bool IsHolding() const { return held != nullptr; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the joint anew for bodies that have changed, in the step's poses.
    void Hold(PhysicsBackend& backend);

    std::unique_ptr<PhysicsBackend::Joint> held;
    const RigidBody* heldTo = nullptr;
    std::array<std::uint64_t, 2> heldParts{};  // the versions of the two bodies' parts that `held` was made for
};
