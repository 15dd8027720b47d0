/*
 * Feeds movement input to the animator and decides which subscribed behaviours run in each physics
 * step and after each frame. Normally those whose code equals currentBehaviour run; overriding
 * ones take their place unless the temporary lock is held. If none runs and none overrides, the
 * physics step turns gravity on and finishes the last turn.
 */
#include "gameplay/locomotion/basic_behaviour.h"

#include "gameplay/locomotion/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

void BasicBehaviour::OnCreate() {
    anim = Get<Animator>();
    hFloat = Animator::Id("H");
    vFloat = Animator::Id("V");
    camScript = playerCamera->Get<ThirdPersonOrbitCamBasic>();
    rBody = Get<RigidBody>();
    groundedBool = Animator::Id("Grounded");
    colExtents = Get<Collider>()->WorldBounds().Extents();
}

void BasicBehaviour::OnFrame() {
    h = Input().Axis("Horizontal");
    v = Airplane ? 1 : Input().Axis("Vertical");
    anim->SetFloat(hFloat, h, 0.5f, Time().Delta());
    anim->SetFloat(vFloat, -v, 0.5f, Time().Delta());

    sprint = Input().Held("o");
    if (IsSprinting()) {
        changedFOV = true;
        camScript->SetFOV(sprintFOV);
    } else if (changedFOV) {
        // changedFOV limits the reset to the first frame after a sprint, instead of repeating it
        // in every frame without one.
        camScript->ResetFOV();
        changedFOV = false;
    }
    anim->SetBool(groundedBool, IsGrounded());
}

void BasicBehaviour::OnStep() {
    // Dispatch does the step's work as well as reporting on it. Overrides are still asked about
    // afterwards, because under a lock with no current behaviour to run it returns false although
    // some exist.
    if (Dispatch(&GenericBehaviour::LocalFixedUpdate) || IsOverriding()) return;
    rBody->useGravity = true;
    Repositioning();
}

bool BasicBehaviour::IsInCharge(const GenericBehaviour& behaviour) const {
    return behaviour.IsRunning() && IsCurrentBehaviour(behaviour.GetBehaviourCode());
}

bool BasicBehaviour::Dispatch(void (GenericBehaviour::*work)()) {
    const bool overridden = behaviourLocked <= 0 && IsOverriding();
    bool ran = false;
    // The loop runs over a copy, since a behaviour may override, revoke or subscribe while it
    // works, and changing the vector under the loop would invalidate its iterators.
    for (const Ref<GenericBehaviour>& behaviour : std::vector(overridden ? overridingBehaviours : behaviours)) {
        if (!overridden && !IsInCharge(*behaviour)) continue;
        std::invoke(work, *behaviour);
        ran = true;
    }
    return ran;
}

void BasicBehaviour::RegisterBehaviour(int code) {
    // With default 7 and current 9, registering 12 changes nothing; 9 has to unregister first.
    if (currentBehaviour == defaultBehaviour) currentBehaviour = code;
}

void BasicBehaviour::UnregisterBehaviour(int code) {
    if (currentBehaviour == code) currentBehaviour = defaultBehaviour;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour& behaviour) {
    if (IsOverriding(behaviour)) return false;
    if (!IsOverriding()) {
        // Only the first override notifies the behaviour in charge. Later ones join a list that
        // has already displaced it.
        const auto current = std::ranges::find_if(behaviours, [this](const auto& other) { return IsInCharge(*other); });
        if (current != behaviours.end()) (*current)->OnOverride();
    }
    overridingBehaviours.push_back(behaviour);
    return true;
}

bool BasicBehaviour::RevokeOverridingBehaviour(GenericBehaviour& behaviour) {
    return std::erase(overridingBehaviours, Ref(behaviour)) > 0;
}

bool BasicBehaviour::IsOverriding(Ref<GenericBehaviour> behaviour) const {
    return behaviour ? std::ranges::count(overridingBehaviours, behaviour) > 0 : !overridingBehaviours.empty();
}

bool BasicBehaviour::GetTempLockStatus(int behaviourCodeIgnoreSelf) const {
    // If 5 holds the lock, asking with 5 gives false, while asking with 8 or with the default 0
    // gives true.
    return behaviourLocked != 0 && behaviourLocked != behaviourCodeIgnoreSelf;
}

void BasicBehaviour::LockTempBehaviour(int code) {
    // The first to ask keeps the lock until it is released with the same code; other requests are
    // ignored meanwhile.
    if (behaviourLocked == 0) behaviourLocked = code;
}

void BasicBehaviour::UnlockTempBehaviour(int code) {
    if (behaviourLocked == code) behaviourLocked = 0;
}

bool BasicBehaviour::CanSprint() const {
    const auto allows = [](const Ref<GenericBehaviour>& behaviour) { return behaviour->AllowSprint(); };
    // A single refusal is enough, even from a subscribed behaviour that isn't in charge. That is
    // how aiming forbids sprinting.
    return std::ranges::all_of(behaviours, allows) && std::ranges::all_of(overridingBehaviours, allows);
}

bool BasicBehaviour::IsGrounded() const {
    // With a radius of 0.3 the sphere's centre starts 0.6 above the doll's position and travels at
    // most 0.5 down. Its lowest point thus goes from 0.3 above that position to 0.2 below it, so
    // small gaps still count as grounded.
    const float radius = colExtents.x;
    return Physics()
        .SphereCast({GetObject().Position() + Axis::up * (2 * radius), -Axis::up}, radius, radius + 0.2f)
        .has_value();
}

void BasicBehaviour::TurnTowards(Vec3 direction) {
    // Each step covers a share of the angle that is left: at 0.06, a turn of 90 degrees begins
    // with 5.4 and goes on with about 5.1.
    rBody->MoveRotation(Slerp(rBody->Rotation(), LookRotation(direction), turnSmoothing));
}

void BasicBehaviour::Repositioning() {
    // A zero vector gives no heading to look along, so nothing is turned until a direction has
    // been recorded.
    if (IsZero(lastDirection)) return;
    lastDirection.y = 0;
    TurnTowards(lastDirection);
}
