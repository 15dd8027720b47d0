/*
 * Switches aiming on and off with the held input, moves the camera over the shoulder and turns the
 * doll with the view. OnFrame starts a routine when the input and `aim` differ. Once that routine
 * has made this behaviour an overriding one, BasicBehaviour calls its fixed and late updates,
 * until release or switching off gives the override back.
 */
#include "gameplay/locomotion/aim_behaviour_basic.h"

#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/input/input_state.h"

void AimBehaviourBasic::OnStart() { aimBool = Animator::Id("Aim"); }

void AimBehaviourBasic::OnFrame() {
    if (const bool held = Input().AxisRaw(aimButton) != 0; held != aim)
        StartRoutine(held ? ToggleAimOn() : ToggleAimOff());
    canSprint = !aim;
    if (aim && Input().Pressed(shoulderButton)) {
        aimCamOffset.x = -aimCamOffset.x;
        aimPivotOffset.x = -aimPivotOffset.x;
    }
    behaviourManager->GetAnim()->SetBool(aimBool, aim);
    if (crosshair)
        crosshair->SetActive(behaviourManager->GetCamScript()->GetCurrentPivotMagnitude(aimPivotOffset) < 0.05f);
}

/// Switching the doll off ends her routines, and with them the one that would have let her walk again.
void AimBehaviourBasic::OnDisable() {
    aim = false;
    // Revoking returns false if this behaviour wasn't overriding, and the camera is then left as
    // it is.
    if (behaviourManager && behaviourManager->RevokeOverridingBehaviour(*this) && behaviourManager->GetCamScript())
        ResetCamera();
}

Routine AimBehaviourBasic::ToggleAimOn() {
    co_await Seconds(0.05f);
    if (behaviourManager->GetTempLockStatus(behaviourCode) || behaviourManager->IsOverriding(this)) co_return;
    aim = true;
    // A shoulder switch may have left the offsets negative; the absolute value starts each aim on
    // the same side, -0.5 becoming 0.5.
    aimCamOffset.x = std::abs(aimCamOffset.x);
    aimPivotOffset.x = std::abs(aimPivotOffset.x);
    co_await Seconds(0.1f);
    behaviourManager->GetAnim()->SetFloat(speedFloat, 0);
    // One press can start several of these routines, since `aim` stays false for the first 0.05
    // seconds. The repeated calls add nothing, because a behaviour already in the list is refused.
    behaviourManager->OverrideWithBehaviour(*this);
}

Routine AimBehaviourBasic::ToggleAimOff() {
    aim = false;
    co_await Seconds(0.3f);
    ResetCamera();
    co_await Seconds(0.05f);
    behaviourManager->RevokeOverridingBehaviour(*this);
}

void AimBehaviourBasic::ResetCamera() {
    behaviourManager->GetCamScript()->ResetTargetOffsets();
    behaviourManager->GetCamScript()->ResetMaxVerticalAngle();
}

void AimBehaviourBasic::LocalFixedUpdate() {
    // On release the override outlasts `aim` by 0.3 + 0.05 seconds. Without this test the aiming
    // offsets would be set again right after ResetCamera.
    if (aim) behaviourManager->GetCamScript()->SetTargetOffsets(aimPivotOffset, aimCamOffset);
}

void AimBehaviourBasic::Rotating() {
    const Quat facing = GetObject().Rotation(), wanted = Yaw(behaviourManager->GetCamScript()->GetH());
    // Recorded so that Repositioning finishes the turn towards the camera's heading once aiming is
    // over.
    behaviourManager->SetLastDirection(Normalized(Flat(behaviourManager->playerCamera->Forward())));
    // The share of the turn grows with the angle left, so she swings quickly at first and settles
    // gently.
    GetObject().SetRotation(Slerp(facing, wanted, AngleBetween(facing, wanted) * aimTurnSmoothing * Time().Delta()));
}
