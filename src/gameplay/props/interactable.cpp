/*
 * Carries a prop through a cycle: `Pickup` takes it out of the simulation and ties it to the
 * holder, `Throws` gives it back its physics and launches it, and `ReturnToRest` puts it where it
 * stood at creation. `OnCreate` has to run first, since the cycle uses the references and the pose
 * it stores.
 */
#include "gameplay/props/interactable.h"

#include "gameplay/props/throw_hurdle.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

void Interactable::OnCreate() {
    rb = Get<RigidBody>();
    objectCollider = Get<Collider>();
    hurdlestatic = Get<ThrowHurdle>();
    originalParent = GetObject().Parent();
    originalPosition = GetObject().Position();
    originalRotation = GetObject().Rotation();
}

void Interactable::Freeze() {
    if (!rb) return;
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->SetKinematic(true);
}

void Interactable::Pickup(Object& holder) {
    if (rb && hurdlestatic) hurdlestatic->hurdlestatic = false;
    Freeze();
    if (objectCollider) objectCollider->SetEnabled(false);
    GetObject().SetParent(holder);
    GetObject().SetLocalPosition(holdPositionOffset);
    GetObject().SetLocalRotation(Euler(holdRotationOffset));
}

Routine Interactable::Throws(Vec3 throwDirection, float force) {
    Systemmanager::ins->PlayerAnimator->Play("Throw");
    GetObject().SetParent(originalParent);
    if (objectCollider) objectCollider->SetEnabled(true);
    if (rb) {
        // A kinematic body ignores forces, so this has to precede them. With a force of 14 and a
        // level aim, the impulse is 14 forwards and 4 up.
        rb->SetKinematic(false);
        rb->AddForce(throwDirection * force + Axis::up * 4.0f, ForceMode::Impulse);
        rb->AddTorque(Vec3{Chance().Range(-1, 1), Chance().Range(-1, 1), Chance().Range(-1, 1)} * 0.2f);
    }

    const Ref<Interactable> self = this;  // the routine belongs to the thrower, so it can outlive the prop
    co_await Seconds(2);
    if (self) ReturnToRest();
}

void Interactable::ReturnToRest() {
    Freeze();
    // The parent needs no change here, because `Throws` has already restored it.
    GetObject().SetPose(originalPosition, originalRotation);
    if (hurdlestatic) hurdlestatic->hurdlestatic = true;
}

void Interactable::EnablePhysics(bool enabled) {
    if (const Ref<RigidBody> body = Get<RigidBody>()) {
        body->SetKinematic(true);
        body->useGravity = enabled;
    }
    if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(enabled);
}
