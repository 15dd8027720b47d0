/*
 * Moves the funfair's and the bike course's small effects from frame updates, trigger entries and
 * the animator's IK pass. Whatever concerns a bike is recognised by searching upwards for its
 * control, so other colliders set nothing off. The wobble and the train work out their pose afresh
 * each frame from a timer or a path position, so no error builds up.
 */
#include "scenes/wiring/funfair_wiring.h"

#include "gameplay/rides/bike_course.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "vehicles/motorbike/bike_control.h"

void InFrontOfCamera::Follow() {
    const Ref<Camera> camera = GetEngine().GetGraphics().MainCamera();
    if (!camera) return;
    const Object& eye = camera->GetObject();
    GetObject().SetPosition(eye.Position() + eye.Forward() * distance - eye.Up() * drop);
}

void Topple::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().GetAbove<MyBikeControl>()) return;
    bar->SetLocalRotation(Euler(0, 0, 84));
    thud->Play();
}

void Wobble::Start() {
    left = time;
    heading = GetObject().Angles().y;
}

void Wobble::OnFrame() {
    if (left <= 0) return;
    left = std::max(left - Time().Delta(), 0.0f);
    // With the defaults, 0.1 seconds in, swing is 1 and fade 0.93, a roll of about 14.9 degrees.
    // At the end fade is exactly 0, which leaves the bike upright.
    const float fade = left / time, swing = std::sin((time - left) * rocking * 2 * glm::pi<float>());
    GetObject().SetRotation(Euler(-4 * fade * std::abs(swing), heading, roll * fade * swing));
}

void BikeBrake::OnTriggerEnter(Collider& other) {
    if (const Ref<MyBikeControl> rider = other.GetObject().GetAbove<MyBikeControl>()) rider->SetEnabled(false);
}

void HandsOnBike::OnFrame() {
    Get<Animator>()->SetBool("bike", static_cast<bool>(GetObject().GetAbove<BikeControl>()));
}

void HandsOnBike::OnAnimatorIK() {
    const Ref<BikeControl> bike = GetObject().GetAbove<BikeControl>();
    if (!bike) return;
    Animator& figure = *Get<Animator>();
    // The goals are read again at each pass, so the limbs follow the bike as it moves.
    for (const auto& [limb, goal] :
         {std::pair(Limb::RightHand, bike->rightHandIKPoint), std::pair(Limb::LeftHand, bike->leftHandIKPoint),
          std::pair(Limb::RightFoot, bike->rightFootIKPoint), std::pair(Limb::LeftFoot, bike->leftFootIKPoint)}) {
        figure.SetIKPositionWeight(limb, 1);
        figure.SetIKRotationWeight(limb, 1);
        figure.SetIKPosition(limb, goal->Position());
        figure.SetIKRotation(limb, goal->Rotation());
    }
}

void CoasterTrain::OnFrame() {
    PathFollower& way = *lead;
    // Four metres below the crest the defaults give 1.6 + 1.3 * 4 = 6.8 metres a second, and a
    // rattle pitch of 1.7.
    way.speed = slowest + gain * std::max(crest - GetObject().Position().y, 0.0f);
    if (rattle) rattle->pitch = std::clamp(way.speed / 4, 0.6f, 1.8f);
    const float length = way.Length();
    if (length <= 0) return;
    for (std::size_t i = 0; i < trailing.size(); ++i) {
        const Transform pose = way.PoseAt(Repeat(way.Travelled() - gap * static_cast<float>(i + 1), length));
        trailing[i]->SetPose(pose.position, pose.rotation);
    }
}
