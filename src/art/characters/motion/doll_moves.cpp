/*
 * Poses a figure for airborne moves, landings and handling a prop, and wraps the poses as clips. A
 * pose function takes the share of the clip gone by, from 0 to 1, and writes bone rotations from
 * keyed curves and waves. Where the legs move, they are set before the skirt is draped, because
 * draping reads the thighs. Picking up is split in two: the squat moves hips and legs, the lift
 * moves spine, head and arms, and one shared curve keeps them in step.
 */
#include "art/characters/motion/doll_moves.h"

#include "art/characters/motion/posture.h"

namespace {

constexpr float standingJumpSpeed = 4.6f;  // a little over a metre high
// Shared by LiftPose, which ends on these arms, and CarryPose, which starts from them, so that one
// runs into the other without a jump. The negative `out` draws the hands in towards each other.
constexpr ArmPose carryingArms{.forward = 74, .out = -10, .elbow = 24, .roll = -20};

void StandingJumpPose(Pose& pose, float t) {
    // The legs fold most at 0.45, with the thighs 25 degrees forward and the knees bent 100, and
    // have nearly straightened by 0.9 to meet the ground.
    const float tuck = Keys(t, {{0.1f, 0}, {0.45f, 1}, {0.9f, 0.15f}});
    // Negative while rising and positive while dropping. Through Drape the skirt starts at a flare
    // of -0.1, narrow and long, and ends at 0.2, wide and short; the hair goes from 19 degrees
    // down to 38 up.
    const float falling = Keys(t, {{0, -0.5f}, {0.35f, -0.2f}, {0.85f, 1}});
    pose.Turn(Bone::Spine, -8 + 12 * t);
    pose.Turn(Bone::Head, -10 + 16 * t);
    for (const Side side : bothSides) {
        SetLeg(pose, side, 25 * tuck, 100 * tuck, 12 * tuck);
        pose.Turn(Bone::Foot(side), 35 * (1 - t));
    }
    SetArms(pose, {.out = Keys(t, {{0, 30}, {0.25f, 92}, {0.6f, 85}, {1, 55}}), .elbow = 14, .roll = 80, .sweep = -15});
    Drape(pose, 0.2f * falling);
    Flutter(pose, 0, 38 * falling);
    OpenMouth(pose);
}

void LeapPose(Pose& pose, float t) {
    // The legs are already half apart at take-off, fully split from 0.3 to 0.6, and come together
    // again for the landing.
    const float split = Keys(t, {{0, 0.5f}, {0.3f, 1}, {0.6f, 1}, {1, 0.35f}});
    const float falling = SmoothStep(0.3f, 0.9f, t);
    pose.Turn(Bone::Hips, 12 - 14 * falling, 10 * split);
    pose.Turn(Bone::Spine, -6 * split, -18 * split);
    pose.Turn(Bone::Head, -8 + 12 * falling, 8 * split);
    // The left leg leads and its knee opens from 80 to 18 degrees during the drop, reaching for
    // the ground. The right arm goes forward with it, as in a running step.
    SetLeg(pose, Left, 70 * split, 80 - 62 * falling);
    SetLeg(pose, Right, -38 * split, 35 + 35 * split);
    pose.Turn(Bone::RightFoot, 35);
    SetArm(pose, Right, {.forward = 95 * split, .out = 20 + 25 * falling, .elbow = 40});
    SetArm(pose, Left, {.forward = -50 * split, .out = 25 + 25 * falling, .elbow = 20});
    Drape(pose, 0.18f * falling);
    Flutter(pose, 25, -10 + 45 * falling);
    OpenMouth(pose);
}

void FallPose(Pose& pose, float t) {
    pose.Turn(Bone::Spine, 4, 5 * Wave(t));
    pose.Turn(Bone::Head, 8);
    for (const Side side : bothSides) {
        // The sides have opposite signs, so their waves are half a cycle apart and the limbs
        // paddle in turn rather than together. Whole numbers of waves let the clip loop without a
        // jump.
        const float lag = side * 0.25f;
        SetLeg(pose, side, 16 + 22 * Wave(t, 1, lag), 40 + 24 * Wave(t, 1, lag - 0.25f), 7);
        SetArm(pose, side,
               {.out = 62 + 14 * Wave(t, 1, lag), .elbow = 22, .roll = 60, .sweep = 16 * Wave(t, 1, lag + 0.25f)});
    }
    Drape(pose, 0.2f + 0.03f * Wave(t, 3));
    Flutter(pose, 5, 38 + 7 * Wave(t, 2));
    OpenMouth(pose);
}

void Crouch(Pose& pose, float depth) {
    // At full depth the hips sink 0.465 of a leg and move 0.2 back, to keep the weight over the
    // feet. The fixed 0.015 applies even at depth 0 and leaves the legs a little slack, so that
    // the feet can still be reached when spread.
    ShiftHips(pose, Vec3(0, -0.45f, -0.2f) * depth - Vec3(0, 0.015f, 0));
    pose.Turn(Bone::Hips, 20 * depth);
    // Comes after the hips have moved and tilted, since the legs are bent to reach the ground from
    // wherever the hips now are.
    Stand(pose, 0.02f);
}

void LandPose(Pose& pose, float t) {
    // Starts at 0.3 rather than 0 because the knees already give on contact. The deepest point is
    // a crouch of 0.55, which lowers the hips by 0.55 * 0.45 + 0.015, about 0.26 of a leg.
    const float squash = Keys(t, {{0, 0.3f}, {0.3f, 1}, {1, 0}});
    Crouch(pose, 0.55f * squash);
    pose.Turn(Bone::Head, 6 * squash);
    SetArms(pose, {.forward = 20 * squash, .out = 22 * squash, .elbow = 20});
    Flutter(pose, 0, -14 * Wave(t));
}

void HoverPose(Pose& pose, float t) {
    ShiftHips(pose, {0, 0.08f * Wave(t), 0});
    SetLeg(pose, Left, 32 + 5 * Wave(t, 1, 0.2f), 70);
    SetLeg(pose, Right, 6 * Wave(t, 1, 0.3f), 14);
    for (const Side side : bothSides) pose.Turn(Bone::Foot(side), 38);
    SetArms(pose, {.out = 28 + 9 * Wave(t, 1, 0.3f), .elbow = 18});
    Drape(pose, 0.08f + 0.05f * Wave(t, 1, 0.4f));
    Flutter(pose, 4, 12 + 8 * Wave(t, 1, 0.4f));
}

void GlidePose(Pose& pose, float t) {
    ShiftHips(pose, {0, 0.3f + 0.05f * Wave(t), 0});
    // The body is tipped 72 degrees forward, then spine and head bend back by 12 and 42, which
    // leaves the face only 18 degrees below level.
    pose.Turn(Bone::Hips, 72);
    pose.Turn(Bone::Spine, -12, 5 * Wave(t));
    pose.Turn(Bone::Head, -42);
    for (const Side side : bothSides) {
        SetLeg(pose, side, -6 + 7 * Wave(t, 2, side * 0.25f), 18 + 10 * Wave(t, 2, side * 0.25f + 0.2f), 4);
        pose.Turn(Bone::Foot(side), 50);
    }
    SetArms(pose, {.out = 62 + 4 * Wave(t, 1, 0.2f), .elbow = 6});
    Drape(pose, 0.03f * Wave(t, 6));
    Flutter(pose, 35, 6 * Wave(t, 5));
    OpenMouth(pose);
}

// How far down the figure is while picking something up: lowest from 0.34 to 0.5, upright by 0.88.
// Squat and LiftPose both read it, so changing it moves legs and trunk together.
float Stoop(float t) { return Keys(t, {{0, 0}, {0.34f, 1}, {0.5f, 1}, {0.88f, 0}}); }

void LiftPose(Pose& pose, float t) {
    // The weight comes up from 0.6 on, and the trunk leans back against it, by 10 degrees at 0.85
    // and 4 at the end.
    const float heave = Keys(t, {{0.6f, 0}, {0.85f, 1}, {1, 0.4f}});
    pose.Turn(Bone::Spine, 26 * Stoop(t) - 10 * heave);
    pose.Turn(Bone::Head, -10 * Stoop(t) - 5 * heave);
    // The arms reach down by 0.25 and close inwards between 0.3 and 0.45, while the figure is at
    // its lowest.
    SetArms(pose, {.forward = 68, .out = Keys(t, {{0.3f, 0}, {0.45f, -22}}), .elbow = 12}, SmoothStep(0, 0.25f, t));
    // Blends over the reach above, so the order matters: this weight is 0 until the hands have
    // closed, and from 0.85 the carrying arms have fully taken over.
    SetArms(pose, carryingArms, SmoothStep(0.5f, 0.85f, t));
}

void CarryPose(Pose& pose, float t) {
    // Pulls the spine 60 per cent of the way to a slight backward lean instead of replacing it, so
    // some of the movement already in the pose still shows through.
    pose[Bone::Spine].rotation = Nlerp(pose[Bone::Spine].rotation, Euler(-6, 0, 0), 0.6f);
    ArmPose arms = carryingArms;
    arms.forward += 2 * Wave(t);
    SetArms(pose, arms);
}

void CradlePose(Pose& pose, float t) {
    pose.Turn(Bone::Hips, 0, 0, 4);
    pose.Turn(Bone::Spine, -4, -6, -5);
    pose.Turn(Bone::Head, 4, 18, 3 * Wave(t));
    SetArm(pose, Right, {.forward = 28, .out = 10, .elbow = 88, .roll = -35});
    SetArm(pose, Left, {.forward = 58 + 2 * Wave(t), .out = -22, .elbow = 82, .sweep = -12});
}

/// The prop leaves at once, so the wind-up is a flick and the follow-through does the telling.
void ThrowPose(Pose& pose, float t) {
    // Back to -1 at 0.16, then through to 1 at 0.42. The throwing arm goes from 166 degrees
    // forward with the elbow bent 52 to 70 degrees forward with the elbow at 4, so it straightens
    // as it comes down.
    const float whip = Keys(t, {{0, 0}, {0.16f, -1}, {0.42f, 1}, {0.6f, 0.85f}, {1, 0}});
    // The weight of both arms. It fades from 0.65 on, handing them back to whatever pose lies
    // beneath before the clip ends.
    const float held = Keys(t, {{0.65f, 1}, {1, 0}});
    pose.Turn(Bone::Spine, 5 * held + 17 * whip, -26 * whip);
    pose.Turn(Bone::Head, -12 * whip, 20 * whip);
    SetArm(pose, Right, {.forward = 118 - 48 * whip, .out = -14 * whip, .elbow = 28 - 24 * whip}, held);
    SetArm(pose, Left, {.forward = 15 - 55 * whip, .out = 12, .elbow = 35}, held);
    Flutter(pose, 14 * whip, 12 * whip);
    OpenMouth(pose);
}

void AimPose(Pose& pose, float t) {
    pose.Turn(Bone::Spine, -3, 28);
    // Assigned outright, which drops any head movement already in the pose. The -26 undoes nearly
    // all of the spine's 28 degree twist, so the face stays on the target while the shoulders turn
    // side on.
    pose[Bone::Head].rotation = Euler(2, -26, 0);
    SetArm(pose, Left, {.forward = 88 + 2 * Wave(t), .out = -10, .elbow = 6});
    SetArm(pose, Right, {.out = 48, .elbow = 70 + 4 * Wave(t), .roll = 80, .sweep = 15});
}

}  // namespace

Clip DollMove::StandingJump() {
    // Rising at this speed and falling back to the same height takes 2 * 4.6 / 9.81, about 0.94
    // seconds, so the clip's length roughly fills the flight.
    return {.length = 0.9f, .loops = false, .pose = StandingJumpPose, .lift = standingJumpSpeed};
}
Clip DollMove::Leap() { return {.length = 1.05f, .loops = false, .pose = LeapPose}; }
Clip DollMove::Fall() { return {.length = 0.6f, .pose = FallPose}; }
Clip DollMove::Land() { return {.length = 0.32f, .loops = false, .pose = LandPose}; }
Clip DollMove::Hover() { return {.length = 2, .pose = HoverPose}; }
Clip DollMove::Glide() { return {.length = 1.6f, .pose = GlidePose}; }
Clip DollMove::Squat() {
    // Must keep the same length as Lift, or the legs and the trunk would follow Stoop at different
    // rates.
    return {.length = 1, .loops = false, .pose = [](Pose& pose, float t) { Crouch(pose, Stoop(t)); }};
}
Clip DollMove::Lift() { return {.length = 1, .loops = false, .pose = LiftPose}; }
Clip DollMove::Carry() { return {.length = 2, .pose = CarryPose}; }
Clip DollMove::Cradle() { return {.length = 3, .pose = CradlePose}; }
Clip DollMove::Throw() { return {.length = 0.55f, .loops = false, .pose = ThrowPose}; }
Clip DollMove::Aim() { return {.length = 2, .pose = AimPose}; }
