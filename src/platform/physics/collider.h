#pragma once

#include "platform/core/object.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_backend.h"

class RigidBody;

/// Makes an object solid, or a trigger volume. It follows the object's pose and scale, and belongs to the nearest
/// body above it; with none it is static.
class Collider final : public Component {
public:
    explicit Collider(Shape shape, Vec3 centre = {}) : shape(std::move(shape)), centre(centre) {}

    const Shape& GetShape() const { return shape; }
    Collider& SetShape(const Shape& value);
    /// Turns a capsule to lie along another of the object's axes.
    Collider& SetCapsuleAxis(Shape::Along axis);
    Vec3 Centre() const { return centre; }
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    /// Two surfaces rub with the geometric mean of their frictions, and bounce with the larger bounciness.
    Collider& SetFriction(float value);
    Collider& SetBounciness(float value);

    /// The shape at the object's scale, and where its centre stands.
    Shape WorldShape() const;
    Transform WorldPose() const;
    Bounds WorldBounds() const { return WorldShape().BoundsAt(WorldPose()); }
    /// Empty for a static collider.
    Ref<RigidBody> Body() const;

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class Touches;
    friend class WheelCollider;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override { Invalidate(); }

    /// Has the collider join its body and the backend anew before the next step or query.
    void Invalidate();
    void QueueRefresh();
    void Refresh();
    void JoinBody();
    void LeaveBody();
    /// Notes where the collider sits on its dynamic body, and returns where that is in the world.
    Transform FollowBody();
    bool IsSimulated() const;
    bool IsBodyPart() const { return IsSimulated() && !trigger && !shape.mesh; }

    Shape shape;
    Vec3 centre;
    bool trigger = false;

    std::uint64_t id = 0;  // orders callbacks and breaks ties
    Fixture fixture;
    std::unique_ptr<PhysicsBackend::Placement> placement;
    Ref<RigidBody> body;
    Transform poseInBody;
    bool queued = false, invalid = false, moved = false;
};
