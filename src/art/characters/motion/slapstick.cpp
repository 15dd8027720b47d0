/*
 * Poses for being hit, cross or dizzy, written as functions of a time t that runs from 0 to 1 over
 * a clip. A pose first shapes t into a few named curves, such as a wind-up and a blow, then drives
 * the bones, arms, dress and face from them, which keeps the parts in step. Later calls build on
 * earlier ones, so their order matters. Swoon is shared by the two dizzy poses, and the fainted
 * pose starts from the last moment of the faint. The functions at the end pair a pose with its
 * length.
 */
#include "art/characters/motion/slapstick.h"

#include "art/characters/motion/posture.h"

namespace {

// Where the arms come to rest after the faint. LieFaintedPose inherits it too, through FaintPose.
constexpr ArmPose sprawledArms{.forward = -12, .out = 55, .elbow = 25, .roll = 80};

/// Head and shoulders going round in a circle.
void Swoon(Pose& pose, float t, float degrees) {
    // Two tilts a quarter of a wave apart make the body circle instead of rocking to and fro. The
    // head keeps the same quarter between 0.12 and 0.37 but is out of step with the spine, which
    // makes the neck look loose.
    pose.Turn(Bone::Spine, 0.6f * degrees * Wave(t), 0, 0.6f * degrees * Wave(t, 1, 0.25f));
    pose.Turn(Bone::Head, degrees * Wave(t, 1, 0.12f), 0, degrees * Wave(t, 1, 0.37f));
    Flutter(pose, 0, 0, -degrees * Wave(t, 1, 0.45f));
    ShutEyes(pose);
    OpenMouth(pose);
}

void FlinchPose(Pose& pose, float t) {
    // The jolt overshoots and dies away like a spring: the spine turns by -24 degrees at 0.14, by
    // 8.4 the other way at 0.5, and is back at rest at 1, where the clip ends.
    const float jolt = Keys(t, {{0, 0}, {0.14f, 1}, {0.5f, -0.35f}, {0.75f, 0.12f}, {1, 0}});
    const float squash = Keys(t, {{0, 0}, {0.1f, 0.16f}, {0.35f, -0.08f}, {0.6f, 0}});
    pose.Turn(Bone::Spine, -24 * jolt, 10 * jolt);
    pose.Turn(Bone::Head, -20 * jolt, 0, 8 * jolt);
    // The head widens by as much as it flattens: at 0.1 it is 1.16 wide and 0.84 high, at 0.35 it
    // is 0.92 wide and 1.08 high.
    pose[Bone::Head].scale = {1 + squash, 1 - squash, 1 + squash};
    SetArms(pose, {.forward = 55, .out = 40, .elbow = 35}, Envelope(t, 0.12f, 0.6f));
    Flutter(pose, -20 * jolt, 30 * jolt);
    ShutEyes(pose, t < 0.6f);
    OpenMouth(pose);
}

void RubHeadPose(Pose& pose, float t) {
    // Lean, shake and hands are all scaled by `sore`, so they come and go together and none is
    // left over when the reaction ends.
    const float sore = Envelope(t, 0.12f, 0.2f), shake = Wave(t, 4) * sore;
    pose.Turn(Bone::Spine, 16 * sore, 6 * shake, -5 * sore);
    pose.Turn(Bone::Head, 8 * sore, 16 * shake, -10 * sore);
    for (const Side side : bothSides) HandToHead(pose, side, {1.05f, -0.15f + 0.15f * Wave(t, 6), 0.35f}, sore);
    Flutter(pose, 0, 6 * shake, 14 * shake);
    ShutEyes(pose, sore > 0.3f);
}

void ScreamPose(Pose& pose, float t) {
    // The breath runs out while the yell builds up, both between 0.16 and 0.28. In that time the
    // spine swings from 16 degrees one way to 14 the other, passing 1 degree at 0.22.
    const float breath = Keys(t, {{0, 0}, {0.16f, 1}, {0.28f, 0}});
    const float yell = Keys(t, {{0.16f, 0}, {0.28f, 1}, {0.8f, 1}, {1, 0}}), tremble = Wave(t, 11) * yell;
    pose.Turn(Bone::Spine, 16 * breath - 14 * yell, 3 * tremble);
    pose.Turn(Bone::Head, 12 * breath - 14 * yell, 0, 4 * tremble);
    pose[Bone::Head].scale = {1 - 0.04f * yell, 1 + 0.1f * yell, 1};
    // The arms drawn in for the breath go first, and the flailing ones are blended over them by
    // `yell`. The offset by side keeps the two arms from flapping in unison.
    SetArms(pose, {.forward = 25, .elbow = 110, .roll = -30}, breath);
    for (const Side side : bothSides)
        SetArm(pose, side, {.out = 68 + 16 * Wave(t, 6, side * 0.25f), .elbow = 45, .roll = 85, .sweep = -20}, yell);
    Flutter(pose, 0, 35 * yell + 6 * tremble);
    OpenMouth(pose, yell > 0.1f);
    ShutEyes(pose, breath > 0.3f);
}

void SomersaultPose(Pose& pose, float t) {
    // A thrown body's curve: `height` is 0 at both ends of the flight and 1 halfway. At t = 0.175
    // a quarter of the flight is over, `height` is 0.75 and the hips are 1.05 up.
    const float flight = InverseLerp(0, 0.7f, t), height = 4 * flight * (1 - flight);
    const float landing = Keys(t, {{0.66f, 0}, {0.76f, 1}, {1, 0}});
    pose.Shift(Bone::Hips, Axis::up * (1.4f * height));
    // The turn is complete at 0.66, just before the feet come down at 0.7. It ends on a whole
    // circle, so nothing has to be unwound afterwards.
    pose.Turn(Bone::Hips, -360 * SmoothStep(0.02f, 0.66f, t));
    pose.Turn(Bone::Spine, 32 * landing);
    pose.Turn(Bone::Head, 14 * landing);
    // The kicking and the spread of the legs are scaled by `height`, which brings them back
    // together for the landing.
    for (const Side side : bothSides)
        pose.Turn(Bone::Thigh(side), 30 * height * Wave(t, 4, side * 0.25f), 0, side * 30.0f * height);
    SetArms(pose, {.forward = 25 * Wave(t, 5), .out = 70}, Envelope(t, 0.1f, 0.3f));
    Flutter(pose, 0, 40 * height - 15 * landing);
    OpenMouth(pose);
    ShutEyes(pose, t > 0.66f);
}

void ReelPose(Pose& pose, float t) {
    Swoon(pose, t, 14);
    for (const Side side : bothSides)
        SetArm(pose, side, {.forward = 20, .out = 25 + 20 * Wave(t, 1, side * 0.25f), .elbow = 25});
}

/// A pirouette, then over like a plank, with the feet flying up after.
void FaintPose(Pose& pose, float t) {
    // Squaring makes the fall gather speed: at t = 0.46 the toppling is half done but the body is
    // only a quarter of the way down. The bounce starts at 0.62, when she is flat.
    const float toppling = InverseLerp(0.3f, 0.62f, t), fallen = toppling * toppling;
    const float bounce = Hop(InverseLerp(0.62f, 0.82f, t));
    // The legs fly up after the body has started to fall, drop past their rest and settle at -8.
    // That last key is also how they lie in LieFaintedPose.
    const float kick = Keys(t, {{0.42f, 0}, {0.72f, 70}, {0.92f, -14}, {1, -8}});
    ShiftHips(pose, {0, 0.25f * Hop(InverseLerp(0, 0.55f, t)) + 0.14f * bounce, 0});
    pose.Turn(Bone::Hips, 0, 360 * SmoothStep(0, 0.4f, t));
    LieBack(pose, fallen);
    pose.Turn(Bone::Head, 14 * bounce, 22 * SmoothStep(0.75f, 1, t));
    for (const Side side : bothSides) SetLeg(pose, side, kick, 12 * bounce, 14 * fallen);
    // The flung arms are in full force by 0.15, and the sprawled ones replace them from 0.62, once
    // she has landed. Swapping the two calls would let the flung arms win at the end.
    SetArms(pose, {.forward = 70 * toppling, .out = 45}, SmoothStep(0, 0.15f, t));
    SetArms(pose, sprawledArms, SmoothStep(0.62f, 0.9f, t));
    Drape(pose);
    ShutEyes(pose, t > 0.15f);
    OpenMouth(pose);
}

// Begins with FaintPose at 1, so that the loop takes over from the faint without a jump. What is
// added here is 0 at both ends of the loop, and any change to the last keys of the faint shows
// here as well.
void LieFaintedPose(Pose& pose, float t) {
    FaintPose(pose, 1);
    const float twitch = Keys(t, {{0.55f, 0}, {0.62f, 1}, {0.68f, 0.4f}, {0.73f, 0.8f}, {0.85f, 0}});
    pose.Turn(Bone::Spine, 2 * Wave(t));
    pose.Turn(Bone::Head, 0, -12 * Hop(t));
    pose.Turn(Bone::RightThigh, -28 * twitch);
}

void SitDizzyPose(Pose& pose, float t) {
    // Sitting down comes first, as the sway and the lean are turns added to the seated body.
    SitDown(pose);
    pose.Turn(Bone::Spine, -6);
    Swoon(pose, t, 13);
    SetArms(pose, {.forward = -22, .out = 8, .elbow = 8});
    for (const Side side : bothSides) pose.Turn(Bone::Foot(side), 14 * Wave(t, 1, side * 0.25f));
}

void ScoldPose(Pose& pose, float t) {
    // Four wags of the finger go with four taps of the foot. The mouth keeps its own count of
    // five, so the talking does not look tied to the finger.
    const float wag = Wave(t, 4), nod = Hop(t, 2);
    ShiftHips(pose, {0, -0.04f, -0.08f});
    pose.Turn(Bone::Hips, 5);
    pose.Turn(Bone::Spine, 7 + 5 * nod, -12);
    pose.Turn(Bone::Head, -4 + 3 * nod, 12 + 9 * Wave(t, 2));
    HandOnHip(pose, Left);
    SetArm(pose, Right, {.forward = 68, .out = -8, .elbow = 62, .roll = 10 + 28 * wag});
    // The feet are placed after the hips have been shifted and turned, so that they suit where the
    // hips end up.
    PlaceFoot(pose, Left, {-0.08f, 0, 0});
    PlaceFoot(pose, Right, {0.1f, 0, 0.15f}, -24 * Hop(t, 4), 20);
    Drape(pose);
    Flutter(pose, 0, 4 * wag, 10 * Wave(t, 2));
    OpenMouth(pose, Wave(t, 5) > -0.3f);
}

void BonkPose(Pose& pose, float t) {
    // The wind-up is let go over the same stretch, 0.44 to 0.54, in which the blow lands. The
    // arm's forward angle goes from 155 degrees at the top to 108.5 at the hit, rebounds to about
    // 87 and settles at 100 before it returns to 15.
    const float windUp = Keys(t, {{0, 0}, {0.38f, 1}, {0.44f, 1}, {0.54f, 0}});
    const float blow = Keys(t, {{0.44f, 0}, {0.54f, 1.1f}, {0.62f, 0.85f}, {0.7f, 1}, {1, 0}});
    ShiftHips(pose, {0, -0.04f - 0.13f * blow, 0.16f * blow - 0.1f * windUp});
    pose.Turn(Bone::Hips, 8 * blow, 14 * windUp - 10 * blow);
    pose.Turn(Bone::Spine, 18 * blow - 14 * windUp, 16 * windUp - 16 * blow, 10 * windUp);
    pose.Turn(Bone::Head, 10 * windUp - 12 * blow, 20 * blow - 24 * windUp);
    HandOnHip(pose, Left);
    SetArm(pose, Right,
           {.forward = 15 + 140 * windUp + 85 * blow,
            .out = 10 * windUp - 22 * blow,
            .elbow = 25 + 30 * windUp - 20 * blow});
    PlaceFoot(pose, Left, {-0.06f, 0.22f * windUp, 0.25f}, -12 * windUp);
    PlaceFoot(pose, Right, {0.06f, 0, -0.15f}, 18 * blow);
    Drape(pose);
    Flutter(pose, 12 * blow, 15 * blow);
    OpenMouth(pose, t > 0.44f && t < 0.85f);
}

}  // namespace

// Clips that end on a rest or hand over to another state set `loops` to false. The others are made
// of whole waves, or of keys that start and end alike, so that their end meets their beginning.
Clip Slapstick::Flinch() { return {.length = 0.6f, .loops = false, .pose = FlinchPose}; }
Clip Slapstick::RubHead() { return {.length = 1.3f, .loops = false, .pose = RubHeadPose}; }
Clip Slapstick::Scream() { return {.length = 1.4f, .loops = false, .pose = ScreamPose}; }
Clip Slapstick::Somersault() { return {.length = 1.3f, .loops = false, .pose = SomersaultPose}; }
Clip Slapstick::Reel() { return {.length = 1.2f, .pose = ReelPose}; }
Clip Slapstick::Faint() { return {.length = 1.2f, .loops = false, .pose = FaintPose}; }
Clip Slapstick::LieFainted() { return {.length = 1.8f, .pose = LieFaintedPose}; }
Clip Slapstick::SitDizzy() { return {.length = 1.3f, .pose = SitDizzyPose}; }
Clip Slapstick::Scold() { return {.length = 1.5f, .pose = ScoldPose}; }
Clip Slapstick::Bonk() { return {.length = 1.1f, .pose = BonkPose}; }
