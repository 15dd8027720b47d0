/*
 * Animates a greeting, a twirl, a curtsy, a cheer and a dance as looping clips. A pose function
 * first draws a few curves over the clip, such as how far an arm is raised or the body is dipped,
 * and drives all the bones from them so that they move as one. Hips are shifted before feet are
 * placed, since the legs reach from the hips, and a special arm pose is blended over a plain one
 * by weight. The curves return to their starting value, or a full turn from it, so that the loop
 * closes.
 */
#include "art/characters/motion/gestures.h"

#include "art/characters/motion/posture.h"

namespace {

void GreetPose(Pose& pose, float t) {
    // Scaling the flap by `raised` lets the waving fade in and out with the arm. Six waves in 2.6
    // seconds are about 0.43 seconds each.
    const float raised = Envelope(t, 0.12f, 0.25f), flap = Wave(t, 6) * raised;
    ShiftHips(pose, {-0.07f * raised, -0.025f + 0.012f * flap, 0});
    pose.Turn(Bone::Hips, 0, 0, -3 * raised);
    pose.Turn(Bone::Spine, 0, -6 * raised, 10 * raised + flap);
    pose.Turn(Bone::Head, -3 * raised, 4 * raised, 8 * raised + 2 * Wave(t, 6, 0.2f) * raised);
    // Elbow and hand run the same six waves as the arm but at other offsets, so the movement
    // ripples along the arm instead of swinging it stiffly.
    SetArm(pose, Right, {.out = 52 + 8 * flap, .elbow = 32 + 24 * Wave(t, 6, 0.1f), .roll = 85, .sweep = -22}, raised);
    pose.Turn(Bone::RightHand, 0, 0, 18 * Wave(t, 6, 0.25f) * raised);
    HandOnHip(pose, Left);
    Stand(pose, 0.04f);
    Flutter(pose, 0, 4 * flap, -8 * raised);
    OpenMouth(pose, raised > 0.4f);
    ShutEyes(pose, During(t, 0.48f, 0.62f));
}

void TwirlPose(Pose& pose, float t) {
    // Winds up 28 degrees the other way, spins past two full turns and settles back. Ending on 720
    // rather than some other angle matters: it faces the same way as 0, where the loop begins
    // again.
    const float turn = Keys(t, {{0, 0}, {0.14f, -28}, {0.62f, 732}, {0.72f, 720}});
    const float whirl = Keys(t, {{0.12f, 0}, {0.3f, 1}, {0.5f, 1}, {0.68f, 0}});
    // Sinks once to spring into the spin and again, a little less, to catch the landing.
    const float dip = Keys(t, {{0, 0}, {0.13f, 1}, {0.24f, 0}, {0.58f, 0}, {0.67f, 0.8f}, {0.78f, 0}});
    const float flourish = Keys(t, {{0.62f, 0}, {0.74f, 1}, {0.9f, 1}, {1, 0}});
    ShiftHips(pose, {0, 0.1f * whirl - 0.14f * dip - 0.01f, 0});
    // The feet are placed before the hips turn, so the legs spin with the body. Placed afterwards,
    // they would reach for fixed spots on the ground while the body turned above them.
    PlaceFoot(pose, Left, {0.08f * whirl, 0, 0}, 35 * whirl);
    PlaceFoot(pose, Right, Vec3(0, 0.35f, -0.3f) * whirl, 60 * whirl);
    pose.Turn(Bone::Hips, 0, turn);
    pose.Turn(Bone::Spine, 10 * dip - 5 * whirl, 0, 6 * flourish);
    pose.Turn(Bone::Head, -8 * whirl, 0, 10 * flourish);
    SetArms(pose, {.out = 62 * whirl, .elbow = 16});
    // Right arm up and left hand on the hip, both weighted by the flourish, so at 0 the arms from
    // SetArms stay as they were.
    SetArm(pose, Right, {.out = 85, .elbow = 18, .roll = 80, .sweep = -15}, flourish);
    HandOnHip(pose, Left, flourish);
    Drape(pose, 0.3f * whirl);
    Flutter(pose, 10 * whirl, 45 * whirl - 8 * dip, 14 * (dip - flourish / 2));
    ShutEyes(pose, whirl > 0.6f);
    OpenMouth(pose, During(t, 0.2f, 0.92f));
}

void CurtsyPose(Pose& pose, float t) {
    // The right foot goes back first and returns last; `low` does its bending inside this span, so
    // the figure doesn't sink much before the foot is in place.
    const float ready = Keys(t, {{0, 0}, {0.18f, 1}, {0.72f, 1}, {0.88f, 0}});
    // The dip to -0.03 is a small overshoot on rising. The hips then stand at -0.015 + 0.008,
    // still below their rest height, so the legs keep some slack.
    const float low = Keys(t, {{0.16f, 0}, {0.38f, 1}, {0.52f, 1}, {0.7f, -0.03f}, {0.78f, 0}});
    ShiftHips(pose, {-0.06f * ready, -0.015f - 0.27f * low, -0.1f * low});
    pose.Turn(Bone::Hips, 8 * low);
    pose.Turn(Bone::Spine, 12 * low - 3 * ready);
    pose.Turn(Bone::Head, 4 * low, 0, 13 * ready);
    PlaceFoot(pose, Left, {});
    // The hop lifts the foot only while it travels; once `ready` reaches 0 or 1 it is on the
    // ground again.
    PlaceFoot(pose, Right, Vec3(-0.28f, 0, -0.4f) * ready + Axis::up * (0.1f * Hop(ready)), 48 * ready);
    SetArms(pose, {.forward = 10 * low, .out = 10 * ready + 20 * low, .elbow = 16 + 8 * low});
    for (const Side side : bothSides) pose.Turn(Bone::Hand(side), 0, 0, side * 40.0f * ready);
    Drape(pose, 0.2f * low);
    Flutter(pose, -12 * low, 5 * Wave(t, 3), -10 * ready);
    ShutEyes(pose, low > 0.5f);
}

void CheerPose(Pose& pose, float t) {
    const float crouch = Keys(t, {{0, 0}, {0.18f, 1}, {0.3f, 0}, {0.66f, 0}, {0.76f, 0.85f}, {0.94f, 0}});
    // A parabola, as for any thrown body: 0 at take-off and landing and 1 halfway, at t = 0.475,
    // where the hips are 0.6 of a leg up.
    const float flight = InverseLerp(0.27f, 0.68f, t), height = 4 * flight * (1 - flight);
    const float hooray = Keys(t, {{0.18f, 0}, {0.34f, 1}, {0.72f, 1}, {0.98f, 0}});
    ShiftHips(pose, {0, 0.6f * height - 0.26f * crouch - 0.01f, -0.08f * crouch});
    pose.Turn(Bone::Spine, 18 * crouch - 9 * height);
    pose.Turn(Bone::Head, -6 * crouch - 8 * height);
    // The feet rise 0.9 against the hips' 0.6, which tucks the legs up by 0.3. As everything is
    // scaled by the height, they are back at rest when the hips land.
    for (const Side side : bothSides)
        PlaceFoot(pose, side, Vec3(side * 0.25f, 0.9f, -0.35f) * height, 60 * height, 6 + 20 * height);
    SetArms(pose, {.forward = 15 - 30 * crouch, .elbow = 85, .roll = -15});
    SetArms(pose, {.out = 92, .elbow = 10, .roll = 80, .sweep = -20}, hooray);
    // Skirt and hair lag behind the body: pressed down on the way up, flung up on the way down,
    // and once more down as the landing stops them.
    const float falling = Keys(t, {{0.2f, 0}, {0.36f, -0.4f}, {0.64f, 1}, {0.8f, -0.3f}, {1, 0}});
    Drape(pose, 0.2f * falling);
    Flutter(pose, 0, 32 * falling);
    OpenMouth(pose, hooray > 0.2f);
    ShutEyes(pose, height > 0.4f);
}

/// Eight beats: four of stepping with pumping arms, four with the arms waving overhead.
void DancePose(Pose& pose, float t) {
    // Two beats to a sway, at 3.8 / 8, about 0.48 seconds a beat. The arms come down between 0.93
    // and 1, so the loop starts again with pumping.
    const float sway = Wave(t, 4), bounce = Hop(t, 8), overhead = Keys(t, {{0.46f, 0}, {0.54f, 1}, {0.93f, 1}, {1, 0}});
    // Even at the top of a bounce the hips stay 0.04 below rest, so the knees never lock.
    ShiftHips(pose, {0.16f * sway, -0.17f + 0.13f * bounce, 0});
    pose.Turn(Bone::Hips, 0, 16 * sway * (1 - overhead), 7 * sway);
    pose.Turn(Bone::Spine, 4 - 6 * bounce, -8 * sway, -15 * Wave(t, 4, 0.06f));
    pose.Turn(Bone::Head, 4 * Wave(t, 8, 0.1f), 0, -7 * Wave(t, 4, 0.14f));
    for (const Side side : bothSides) {
        // Above 0 only for the foot that the hips have swayed away from, so the free leg kicks
        // while the other carries the weight.
        const float x = side, kick = std::max(-x * sway, 0.0f);
        PlaceFoot(pose, side, Vec3(x * (0.08f + 0.15f * kick), 0.2f * kick * kick, 0.15f * kick), 20 * kick, 14);
        // Sway enters with opposite signs on the two sides, so one arm goes forward as the other
        // goes back. The overhead pose is then blended over this one.
        SetArm(pose, side, {.forward = 25 + 42 * x * sway, .out = 10, .elbow = 80, .roll = -15});
        SetArm(pose, side, {.out = 66 - 12 * x * sway, .elbow = 22 - 16 * x * sway, .roll = 85, .sweep = -22},
               overhead);
    }
    Drape(pose, 0.07f + 0.07f * Wave(t, 8, 0.5f));
    Flutter(pose, 0, 12 * Wave(t, 8, 0.5f), 16 * Wave(t, 4, 0.2f));
    OpenMouth(pose);
    ShutEyes(pose, During(t, 0.62f, 0.86f));
}

}  // namespace

Clip Gesture::Greet() { return {.length = 2.6f, .pose = GreetPose}; }
Clip Gesture::Twirl() { return {.length = 3.2f, .pose = TwirlPose}; }
Clip Gesture::Curtsy() { return {.length = 3, .pose = CurtsyPose}; }
Clip Gesture::Cheer() { return {.length = 1.25f, .pose = CheerPose}; }
Clip Gesture::Dance() { return {.length = 3.8f, .pose = DancePose}; }
