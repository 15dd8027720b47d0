/*
 * Animates a seated rider who rests, cheers, drinks, licks an ice cream, drums or rides a bike,
 * and builds the controller that switches between these clips. The seated poses begin with Seat,
 * which lowers the hips, sets the legs and drapes the skirt, and then add trunk, arms and face;
 * the bike pose starts from Astride instead. Sipping and licking share one hand movement with
 * different timings. In the controller, named flags lead out of sitting, and clearing a flag leads
 * back.
 */
#include "art/characters/motion/ride_moves.h"

#include "art/characters/motion/controllers.h"
#include "art/characters/motion/posture.h"

namespace {

void Seat(Pose& pose, float swing = 0) {
    // Puts the hips 1.1 ankle heights up, as SitDown does, so that the thighs lie along the seat.
    pose.Shift(Bone::Hips, Axis::up * (pose.Rest(Bone::LeftFoot).y * 1.1f - pose.Rest(Bone::Hips).y));
    for (const Side side : bothSides) {
        // The sides have opposite signs, so the legs dangle in turn. With a swing of 1 one thigh
        // is at 94 with the knee at 45, and the other at 74 with the knee at 95.
        const float kick = swing * static_cast<float>(side);
        SetLeg(pose, side, 84 + 10 * kick, 70 - 25 * kick, 8);
    }
    Drape(pose, 0.1f);
}

void SitPose(Pose& pose, float t) {
    Seat(pose, 0.3f * Wave(t));
    pose.Turn(Bone::Spine, -2 + 2 * Wave(t, 2));
    pose.Turn(Bone::Head, 0, 8 * Wave(t), 4 * Wave(t, 1, 0.3f));
    SetArms(pose, {.forward = 30, .out = 6, .elbow = 45});
    ShutEyes(pose, During(t, 0.5f, 0.56f));
}

void CheerPose(Pose& pose, float t) {
    const float wave = Wave(t, 2);
    Seat(pose, Wave(t, 2, 0.1f));
    pose.Turn(Bone::Spine, -6 + 3 * Hop(t, 2), 0, 5 * wave);
    pose.Turn(Bone::Head, -8, 10 * Wave(t), 8 * wave);
    // The arms wave against each other, one at 162 degrees as the other is at 138. The elbows'
    // offsets of a quarter wave either way also set them half a wave apart.
    for (const Side side : bothSides)
        SetArm(pose, side,
               {.forward = 150 + 12 * static_cast<float>(side) * wave,
                .out = 25,
                .elbow = 25 + 15 * Wave(t, 4, static_cast<float>(side) * 0.25f)});
    Flutter(pose, 14, 10 * Hop(t, 2), 6 * wave);
    OpenMouth(pose, true);
    ShutEyes(pose, During(t, 0.2f, 0.3f) || During(t, 0.7f, 0.8f));
}

/// Riding the course bike with a bounce of joy, the hands on the grips by their goals.
void RideBikePose(Pose& pose, float t) {
    // Sets the whole body, including arms, skirt and hair, so it has to come first; the lines
    // after it liven up the head and face.
    Astride(pose, 0.15f * Wave(t), 0.2f + 0.2f * Hop(t, 2));
    pose.Turn(Bone::Head, -6 + 6 * Hop(t, 2), 12 * Wave(t), 6 * Wave(t, 2));
    OpenMouth(pose, Wave(t, 2) > 0);
    ShutEyes(pose, During(t, 0.45f, 0.52f));
}

/// The right hand goes to the mouth between `from` and `to`, and rests in front of her otherwise.
void HandToMouth(Pose& pose, float t, float from, float to) {
    // Rises over 0.12 of the clip, holds, and falls over 0.12. `to` must be more than 0.24 after
    // `from`, or the keys would be out of order. Sipping, from 0.15 to 0.6, holds the hand up from
    // 0.27 to 0.48.
    const float up = Keys(t, {{from, 0}, {from + 0.12f, 1}, {to - 0.12f, 1}, {to, 0}});
    SetArm(pose, Right, {.forward = 45, .out = 10, .elbow = 80, .roll = 10});
    // Blended over the resting arm set just before, so at `up` 0 the hand is back in front of her.
    // The point lies below the middle of the head and in front of it, slightly to the right.
    HandToHead(pose, Right, {0.35f, -0.75f, 1.25f}, up);
    SetArm(pose, Left, {.forward = 20, .out = 5, .elbow = 35});
    pose.Turn(Bone::Head, -10 * up, 0, 0);
}

void SipPose(Pose& pose, float t) {
    Seat(pose, 0.4f * Wave(t));
    HandToMouth(pose, t, 0.15f, 0.6f);
    ShutEyes(pose, During(t, 0.3f, 0.5f));
}

void LickPose(Pose& pose, float t) {
    Seat(pose, 0.4f * Wave(t, 1, 0.5f));
    HandToMouth(pose, t, 0.1f, 0.8f);
    // The head bobs after the hand has been placed, so the hand keeps still and the head does the
    // licking.
    pose.Turn(Bone::Head, 6 * Wave(t, 3), 0, 5 * Wave(t, 3));
    OpenMouth(pose, During(t, 0.25f, 0.7f));
    ShutEyes(pose, During(t, 0.4f, 0.6f));
}

void DrumPose(Pose& pose, float t) {
    Seat(pose, 0.2f * Wave(t, 2));
    pose.Turn(Bone::Spine, 8 + 4 * Hop(t, 4), 10 * Wave(t, 1));
    pose.Turn(Bone::Head, 8 * Hop(t, 4), 0, 4 * Wave(t, 2));
    for (const Side side : bothSides) {
        // Four beats a clip are 0.25 apart, so the left hand's 0.125 is half a beat and the hands
        // strike in turn. At 2 seconds that is a stroke every quarter of a second.
        const float beat = Hop(t + (side == Left ? 0.125f : 0), 4);
        // On a beat the arm goes from 40 to 75 degrees forward while the elbow opens from 70 to
        // 40.
        SetArm(pose, side, {.forward = 40 + 35 * beat, .out = 18, .elbow = 70 - 30 * beat, .sweep = -18});
    }
    Flutter(pose, 0, 8 * Hop(t, 4), 0);
    OpenMouth(pose, Wave(t, 2) > 0.3f);
}

}  // namespace

Clip RideMove::Sit() { return {.length = 3, .pose = SitPose}; }
Clip RideMove::Ride() { return {.length = 1.2f, .pose = RideBikePose}; }
Clip RideMove::Cheer() { return {.length = 1.6f, .pose = CheerPose}; }
Clip RideMove::Sip() { return {.length = 3.2f, .pose = SipPose}; }
Clip RideMove::Lick() { return {.length = 2.6f, .pose = LickPose}; }
Clip RideMove::Drum() { return {.length = 2, .pose = DrumPose}; }

// Sitting is the hub: a flag leads from there to its state, and the state lasts until the flag is
// cleared. The strings must match the flags that are set on the controller. Changes have no fade,
// so poses cut from one to the next.
AnimatorController MakeRiderController() {
    using namespace When;
    AnimatorController controller;
    StateMachine& body = controller.body;
    body.Add("sit", RideMove::Sit())
        .To("bike", {True("bike")})
        .To("dance", {True("dance")})
        .To("drink", {True("drink")})
        .To("icecream", {True("icecream")})
        .To("drum", {True("drum")})
        .FadeIn(0);
    // Dancing can also go straight to the bike. Drinking, ice cream and drumming have no such way
    // out, so with the bike flag set they still last until their own flag is cleared, and pass
    // through sitting.
    body.Add("dance", RideMove::Cheer()).To("bike", {True("bike")}).To("sit", {False("dance")}).FadeIn(0);
    body.Add("bike", RideMove::Ride()).To("sit", {False("bike")}).FadeIn(0);
    body.Add("drink", RideMove::Sip()).To("sit", {False("drink")}).FadeIn(0);
    body.Add("icecream", RideMove::Lick()).To("sit", {False("icecream")}).FadeIn(0);
    body.Add("drum", RideMove::Drum()).To("sit", {False("drum")}).FadeIn(0);
    return controller;
}
