/*
 * Turns stick input into a heading and an animator speed, and runs the jump. The jump crosses two
 * clocks: OnFrame notes the button press, and the fixed step acts on it in JumpManagement. From
 * then on the animator's jump flag is the state of the jump: TakeOff sets it and locks the manager
 * to this behaviour, and Land clears it and unlocks. MovementManagement runs first in each step
 * and reads the same flag to decide whether upward speed is allowed.
 */
#include "gameplay/locomotion/move_behaviour.h"

#include "gameplay/locomotion/basic_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

void MoveBehaviour::OnStart() {
    jumpBool = Animator::Id("Jump");
    groundedBool = Animator::Id("Grounded");
    behaviourManager->GetAnim()->SetBool(groundedBool, true);
    behaviourManager->SubscribeBehaviour(*this);
    behaviourManager->RegisterDefaultBehaviour(behaviourCode);
    speedSeeker = runSpeed;
}

void MoveBehaviour::OnFrame() {
    // A press is kept in a flag because the frame that sees it may have no fixed step. It lasts
    // until Land clears it, so a press made in mid-jump does not ask for a second jump.
    if (Input().Pressed(jumpButton) && behaviourManager->IsCurrentBehaviour(behaviourCode) &&
        !behaviourManager->IsOverriding())
        jump = true;
}

void MoveBehaviour::LocalFixedUpdate() {
    MovementManagement(behaviourManager->GetH(), behaviourManager->GetV());
    JumpManagement();
}

void MoveBehaviour::MovementManagement(float horizontal, float vertical) {
    RigidBody& body = *behaviourManager->GetRigidBody();
    Animator& animator = *behaviourManager->GetAnim();
    if (behaviourManager->IsGrounded())
        body.useGravity = true;
    else if (!animator.GetBool(jumpBool) && body.Velocity().y > 0)
        RemoveVerticalVelocity();  // or she would sail off the top of ramps and steps

    Rotating(horizontal, vertical);

    speedSeeker = glm::clamp(speedSeeker + Input().Axis("Mouse ScrollWheel"), walkSpeed, runSpeed);
    // Diagonal input of (1, 1) has length 1.41 and is capped at 1, so it is no faster than
    // straight ahead. Half stick at a pace of 1 gives 0.5; sprinting ignores both stick and pace.
    speed =
        behaviourManager->IsSprinting() ? sprintSpeed : std::min(std::hypot(horizontal, vertical), 1.0f) * speedSeeker;
    animator.SetFloat(speedFloat, speed, speedDampTime, Time().Delta());
}

Vec3 MoveBehaviour::Rotating(float horizontal, float vertical) {
    // Flattened and then normalised, so that looking steeply up or down does not weaken the
    // forward part against the sideways one.
    const Vec3 forward = Normalized(Flat(behaviourManager->playerCamera->Forward()));
    const Vec3 direction = forward * vertical + Vec3(forward.z, 0, -forward.x) * horizontal;
    if (behaviourManager->IsMoving() && !IsZero(direction)) {
        behaviourManager->TurnTowards(direction);
        behaviourManager->SetLastDirection(direction);
    }
    if (std::abs(horizontal) <= 0.9f && std::abs(vertical) <= 0.9f) behaviourManager->Repositioning();
    return direction;
}

void MoveBehaviour::RemoveVerticalVelocity() {
    RigidBody& body = *behaviourManager->GetRigidBody();
    body.SetVelocity(Flat(body.Velocity()));
}

void MoveBehaviour::JumpManagement() {
    if (!behaviourManager->GetAnim()->GetBool(jumpBool)) {
        if (jump && behaviourManager->IsGrounded()) TakeOff();
        return;
    }
    RigidBody& body = *behaviourManager->GetRigidBody();
    const bool grounded = behaviourManager->IsGrounded();
    // The push is for free flight only. Contact with anything stops it, so she is not pressed
    // against a wall. With gravity at 9.81 and the defaults it is 10 * 9.81 * 2 = 196.2 m/s².
    if (!grounded && !isColliding && behaviourManager->GetTempLockStatus()) {
        const float push = jumpIntertialForce * glm::length(Physics().gravity) * sprintSpeed;
        body.AddForce(GetObject().Forward() * push, ForceMode::Acceleration);
    }
    // She can still count as grounded in the first steps after take-off. Asking for downward speed
    // as well keeps the jump from ending while she rises.
    if (grounded && body.Velocity().y < 0) Land();
}

void MoveBehaviour::TakeOff() {
    Animator& animator = *behaviourManager->GetAnim();
    behaviourManager->LockTempBehaviour(behaviourCode);
    // While this is set, MovementManagement leaves upward speed alone; without it the next step in
    // the air would wipe out the lift.
    animator.SetBool(jumpBool, true);
    if (animator.GetFloat(speedFloat) <= 0.1f) return;  // from a standstill the clip does the lifting

    Get<Collider>()->SetFriction(0);  // so that she slides along walls in the air
    // Speed gained on a slope must go before the lift is added, or the height of the jump would
    // vary with the ground.
    RemoveVerticalVelocity();
    // The launch speed that just reaches jumpHeight, from v² = 2gh: with gravity at 9.81 and 1.5
    // metres it is about 5.4 m/s.
    const float lift = std::sqrt(2 * std::abs(Physics().gravity.y) * jumpHeight);
    behaviourManager->GetRigidBody()->AddForce(Axis::up * lift, ForceMode::VelocityChange);
}

void MoveBehaviour::Land() {
    behaviourManager->GetAnim()->SetBool(groundedBool, true);
    Get<Collider>()->SetFriction(0.6f);
    jump = false;
    behaviourManager->GetAnim()->SetBool(jumpBool, false);
    behaviourManager->UnlockTempBehaviour(behaviourCode);
}
