/*
 * Keeps the rider seated and animated on the motorbike, and drops the rider limp when the crash
 * test passes. Each frame runs the timer down, tests for a crash and seats the rider only if the
 * timer is 0, so a crash found in that frame already keeps the rider off for RestTime. The crash
 * flag lives on BikeControl: TestForCrash raises it, SitOnBike clears it, and the bike and its
 * camera act on it in between.
 */
#include "vehicles/motorbike/bike_animation.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll.h"
#include "vehicles/motorbike/bike_control.h"
#include "vehicles/motorbike/bike_math.h"

using BikeMath::Toward;

void BikeAnimation::OnEnable() {
    Log().Info("{}", myBike ? myBike->Path() : std::string("no bike"));
    BikeScript = myBike->Get<BikeControl>();
    animator = player->Get<Animator>();
    myPosition = player->LocalPosition();
    myRotation = player->LocalRotation();
    // The body starts limp; with timer at 0, SitOnBike takes it back on the next frame.
    DisableRagdoll(true);
    bikeRigidbody = myBike->Get<RigidBody>();
}

void BikeAnimation::DisableRagdoll(bool active) {
    const Ref<Ragdoll> ragdoll = player->Get<Ragdoll>();
    // SitOnBike asks for this every frame, so a body already in the wanted state is left alone.
    if (!ragdoll || ragdoll->IsLimp() == active) return;
    if (active)
        ragdoll->GoLimp(bikeRigidbody ? bikeRigidbody->Velocity() : Vec3(0));
    else
        ragdoll->Recover();
}

void BikeAnimation::OnFrame() {
    if (timer != 0) timer = Toward(timer, 0, Time().Delta());
    TestForCrash();
    if (timer == 0) SitOnBike();
    if (animator->IsEnabled()) FeedAnimator();
}

void BikeAnimation::TestForCrash() {
    const BikeControl& bike = *BikeScript;
    const Object& origin = *eventPoint;
    // Off the ground the ray dips a quarter as far as it reaches forward, about 14 degrees.
    const Vec3 direction = origin.Rotation() * (bike.grounded ? Vec3(0, 0, 1) : Vec3(0, -0.25f, 1));
    const std::optional<RaycastHit> hit = Physics().Raycast({origin.Position(), direction}, 1, ignoreMask);
    if (!hit || bike.speed <= 5000 || &hit->collider->GetObject().Root() == &player->Root()) return;
    // The test keeps running while the rider lies there. The parent is gone after the first hit,
    // so the sound plays once a fall.
    if (player->Parent()) {
        crashSound->Play();
        player->SetParent({});
    }
    DisableRagdoll(true);
    animator->SetEnabled(false);
    BikeScript->crash = true;
    timer = RestTime;
}

void BikeAnimation::SitOnBike() {
    animator->SetEnabled(true);
    DisableRagdoll(false);
    player->SetParent(BikeScript->bikeSetting.MainBody);
    player->SetLocal({myPosition, myRotation, player->LocalScale()});
    // Everything above repeats on each seated frame; the lift and righting below must happen once,
    // on getting back on.
    if (!BikeScript->crash) return;
    bikeRigidbody->AddForce(Vec3(0, 10000, 0) * BikeScript->MassShare());
    bikeRigidbody->MoveRotation(Euler(0, GetObject().Angles().y, 0));
    BikeScript->crash = false;
}

void BikeAnimation::FeedAnimator() {
    const BikeControl& bike = *BikeScript;
    const float dt = Time().Delta();
    steer = bike.speed > 50 && grounded ? bike.steer : Toward(steer, 0, dt * 10);
    if (bike.grounded) {
        // Counting 2 down at 10 a second gives 0.2 seconds of grace, so a short hop doesn't flip
        // the animator's grounded state.
        groundedTime = 2;
        grounded = true;
    } else {
        groundedTime = Toward(groundedTime, 0, dt * 10);
        if (groundedTime == 0) grounded = false;
    }
    // Reversing is shown to the animator as a negative speed, which OnAnimatorIK also tests.
    speed = bike.currentGear == 0 && bike.Backward ? -bike.speed : bike.speed;
    animator->SetFloat("speed", speed);
    animator->SetFloat("right", steer);
    animator->SetBool("grounded", grounded);
}

void BikeAnimation::OnAnimatorIK() {
    if (!animator || !animator->IsEnabled()) return;
    Animator& body = *animator;
    if (!ikActive) {
        body.SetIKPositionWeight(Limb::RightHand, 0);
        body.SetIKRotationWeight(Limb::RightHand, 0);
        return;
    }
    for (const Limb limb : {Limb::RightHand, Limb::LeftHand, Limb::RightFoot, Limb::LeftFoot}) {
        body.SetIKPositionWeight(limb, 1);
        body.SetIKRotationWeight(limb, 1);
    }
    const auto follow = [&body](Limb limb, const Ref<Object>& goal) {
        if (!goal) return;
        body.SetIKPosition(limb, goal->Position());
        body.SetIKRotation(limb, goal->Rotation());
    };
    follow(Limb::LeftHand, IKPoints.leftHand);
    if (speed <= -1) return;
    follow(Limb::RightHand, IKPoints.rightHand);
    follow(Limb::RightFoot, IKPoints.rightFoot);
    if (BikeScript->speed > 30) follow(Limb::LeftFoot, IKPoints.leftFoot);
}
