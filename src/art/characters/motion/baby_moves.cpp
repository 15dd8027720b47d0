/*
 * Poses a baby for eating, yawning, sleeping, reaching up and being carried. Each pose function
 * depends only on the phase `t`, from 0 to 1, and the clips at the end give it a length. A pose
 * starts from a posture or sets the limbs itself, then adds turns, so the base has to come first.
 */
#include "art/characters/motion/baby_moves.h"

#include "art/characters/motion/posture.h"

namespace {

void EatPose(Pose& pose, float t) {
    // The hand is up from 0.25 to 0.42 and down again by 0.6. Chewing fades in between 0.4 and
    // 0.5, as the hand leaves the mouth.
    const float bite = Keys(t, {{0, 0}, {0.25f, 1}, {0.42f, 1}, {0.6f, 0}}), chew = SmoothStep(0.4f, 0.5f, t);
    SitDown(pose);
    pose.Turn(Bone::Spine, 7 * bite);
    pose.Turn(Bone::Head, 6 * bite + 3 * Wave(t, 6) * chew, 0, 7 * Wave(t, 2) * chew);
    SetArms(pose, {.forward = 42, .out = -18, .elbow = 35});
    for (const Side side : bothSides) {
        // Blends from the arms set above towards the mouth by `bite`, so SetArms has to run before
        // it.
        HandToHead(pose, side, {0.25f, -0.8f, 0.9f}, bite);
        // The offset by side keeps the legs from kicking together.
        pose.Turn(Bone::Thigh(side), -7 - 7 * Wave(t, 3, side * 0.25f));
    }
    OpenMouth(pose, During(t, 0.08f, 0.4f));
    ShutEyes(pose, During(t, 0.5f, 0.95f));
}

/// A big stretch, and then the head sinks until it jerks up again.
void YawnPose(Pose& pose, float t) {
    const float stretch = Keys(t, {{0, 0}, {0.15f, 1}, {0.32f, 1}, {0.44f, 0}});
    // The head is lowest at 0.84, and the -0.15 at 0.9 throws it back past upright: 20 * -0.15 =
    // -3 degrees. The eyes open at 0.86, during that jerk.
    const float droop = Keys(t, {{0.42f, 0}, {0.84f, 1}, {0.9f, -0.15f}, {1, 0}});
    SitDown(pose);
    pose.Turn(Bone::Spine, 12 * droop - 10 * stretch, 0, 5 * droop);
    pose.Turn(Bone::Head, 20 * droop - 14 * stretch, 0, 9 * droop);
    SetArms(pose, {.forward = 25, .out = -8, .elbow = 20});
    SetArm(pose, Left, {.out = 68, .elbow = 22, .roll = 80}, stretch);
    HandToHead(pose, Right, {0.3f, -0.75f, 0.95f}, stretch);
    OpenMouth(pose, stretch > 0.4f);
    ShutEyes(pose, During(t, 0.05f, 0.86f));
}

void SleepPose(Pose& pose, float t) {
    const float breath = Wave(t);
    LieBack(pose);
    pose.Turn(Bone::Spine, 2 * breath);
    // Takes back the spine's turn, so the head lies still while the chest breathes.
    pose.Turn(Bone::Head, -2 * breath, 20);
    for (const Side side : bothSides) SetLeg(pose, side, 16, 40, 16);
    SetArms(pose, {.out = 30 + 3 * breath, .elbow = 62, .roll = 75});
    ShutEyes(pose);
}

void ReachUpPose(Pose& pose, float t) {
    const float wiggle = Wave(t, 2);
    SitDown(pose);
    // Replaces the legs of SitDown and therefore follows it.
    for (const Side side : bothSides) SetLeg(pose, side, 70, 35 + 8 * Wave(t, 2, side * 0.25f), 18);
    pose.Turn(Bone::Spine, -6);
    pose.Turn(Bone::Head, -14 + 3 * wiggle, 0, 6 * Wave(t));
    SetArms(pose, {.forward = 150 + 8 * wiggle, .out = 12, .elbow = 25});
}

void CarriedPose(Pose& pose, float t) {
    const float nestle = Wave(t);
    // One leg round her front and one round her back, knees hugging her sides.
    for (const Side side : bothSides) SetLeg(pose, side, 72, 78, 38);
    pose.Turn(Bone::Spine, 8 + 2 * nestle, 0, -4);
    pose.Turn(Bone::Head, -6, 55, 10 + 2 * nestle);
    SetArm(pose, Left, {.forward = 118, .out = -8, .elbow = 62, .roll = 20});
    SetArm(pose, Right, {.forward = 62, .out = -14, .elbow = 78});
    Drape(pose, 0.15f);
}

}  // namespace

Clip BabyMove::Carried() { return {.length = 3, .pose = CarriedPose}; }
Clip BabyMove::ReachUp() { return {.length = 1.2f, .pose = ReachUpPose}; }
Clip BabyMove::Eat() { return {.length = 1.35f, .pose = EatPose}; }
// Lengths set the tempo: the jerk from 0.84 to 0.9 lasts 0.27 of these 4.5.
Clip BabyMove::Yawn() { return {.length = 4.5f, .pose = YawnPose}; }
Clip BabyMove::Sleep() { return {.length = 3, .pose = SleepPose}; }
