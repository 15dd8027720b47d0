#pragma once

#include "platform/core/object.h"

class RigidBody;
class ThrowHurdle;

/// A prop that the doll can take from under the crosshair and throw. It goes back to its place afterwards.
class Interactable : public Component {
public:
    Vec3 holdPositionOffset{0.5f, -0.3f, 1};
    Vec3 holdRotationOffset{0};  // degrees
    bool isFood = false;

    void Pickup(Object& holder);
    /// The caller runs the routine.
    Routine Throws(Vec3 throwDirection, float force);
    void ReturnToRest();
    void EnablePhysics(bool enabled);

private:
    void OnCreate() override;
    void Freeze();

    Ref<RigidBody> rb;
    Ref<ThrowHurdle> hurdlestatic;
    Ref<Collider> objectCollider;
    Ref<Object> originalParent;
    Vec3 originalPosition;
    Quat originalRotation;
};
