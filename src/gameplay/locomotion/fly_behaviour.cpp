/*
 * Flies the body with physics forces along the camera's view. FlyToggle is the switch: it flips
 * the flag, gravity and the registration with the manager together. In each fixed step of the
 * behaviour, FlyManagement pushes along the direction that Rotating works out, and Rotating also
 * turns the body and lays the capsule down or stands it up. OnFrame passes the flag to the
 * animator.
 */
#include "gameplay/locomotion/fly_behaviour.h"

#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "gameplay/rides/rider_choice.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace {
constexpr float accelerationPerSpeed = 125;
constexpr float hoverInput = 0.2f;  // up to this the body stays upright
}  // namespace

void FlyBehaviour::OnEnable() {
    if (jetpod) ShowSelectedRider(Store(), playersFly, *animator, avatar);
    flyBool = Animator::Id("Fly");
    col = Get<Collider>();
}

void FlyBehaviour::OnStart() {
    behaviourManager->SubscribeBehaviour(*this);
    FlyToggle();
}

void FlyBehaviour::OnFrame() {
    // This can lower the flag but never raise it; only FlyToggle starts a flight.
    fly = fly && behaviourManager->IsCurrentBehaviour(behaviourCode);
    behaviourManager->GetAnim()->SetBool(flyBool, fly);
}

void FlyBehaviour::FlyToggle() {
    fly = !fly;
    behaviourManager->UnlockTempBehaviour(behaviourManager->GetDefaultBehaviour());
    behaviourManager->GetRigidBody()->useGravity = !fly;
    // Take-off ends here. The lines below undo what flight changed: the capsule stands up again
    // and the camera returns to its default offsets.
    if (fly) return behaviourManager->RegisterBehaviour(behaviourCode);
    col->SetCapsuleAxis(Shape::Along::Y);
    behaviourManager->GetCamScript()->ResetTargetOffsets();
    behaviourManager->UnregisterBehaviour(behaviourCode);
}

void FlyBehaviour::OnOverride() { col->SetCapsuleAxis(Shape::Along::Y); }

void FlyBehaviour::LocalFixedUpdate() {
    behaviourManager->GetCamScript()->SetMaxVerticalAngle(flyMaxVerticalAngle);
    FlyManagement(behaviourManager->GetH(), behaviourManager->GetV());
}

void FlyBehaviour::FlyManagement(float horizontal, float vertical) {
    // With the defaults this is 4 * 125 = 500 m/s², and 1000 when sprinting.
    const float acceleration = flySpeed * accelerationPerSpeed * (behaviourManager->IsSprinting() ? sprintFactor : 1);
    behaviourManager->GetRigidBody()->AddForce(Rotating(horizontal, vertical) * acceleration, ForceMode::Acceleration);
}

Vec3 FlyBehaviour::Rotating(float horizontal, float vertical) {
    const Vec3 forward = behaviourManager->playerCamera->Forward();
    // Forward keeps its vertical part, so looking up climbs. The sideways vector is level and
    // points to the right: a view along +z gives +x. It shortens as the camera tilts, to half its
    // length at 60 degrees.
    const Vec3 direction = forward * vertical + Vec3(forward.z, 0, -forward.x) * horizontal;
    if (behaviourManager->IsMoving() && !IsZero(direction)) {
        behaviourManager->TurnTowards(direction);
        behaviourManager->SetLastDirection(direction);
    }
    const bool hovering = std::abs(horizontal) <= hoverInput && std::abs(vertical) <= hoverInput;
    if (hovering) behaviourManager->Repositioning();
    col->SetCapsuleAxis(hovering ? Shape::Along::Y : Shape::Along::Z);
    return direction;
}
