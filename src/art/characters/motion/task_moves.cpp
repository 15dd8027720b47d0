/*
 * Poses for a kick, a sulk and a balancing act, each a function of t from 0 to 1 and wrapped in a
 * clip at the end. Key curves give the phases of a movement, and the body, limbs and face are all
 * scaled by them. The hips are moved before the feet are set, so that the legs fit the new height.
 */
#include "art/characters/motion/task_moves.h"

#include "art/characters/motion/posture.h"

namespace {

void KickPose(Pose& pose, float t) {
    // Wind-up and swing overlap from 0.3 to 0.38, which carries the leg from -35 degrees behind to
    // 80 in front without a stop. The knee opens from 75 to 8 on the way.
    const float wind = Keys(t, {{0, 0}, {0.25f, 1}, {0.38f, 0}});
    const float swing = Keys(t, {{0.3f, 0}, {0.45f, 1}, {0.62f, 1}, {0.9f, 0}});
    ShiftHips(pose, {0, -0.04f * wind - 0.02f * swing, -0.06f * swing});
    pose.Turn(Bone::Spine, 8 * wind - 12 * swing, 0, 0);
    pose.Turn(Bone::Head, 6 * wind + 8 * swing);
    // Keeps the standing foot planted while the hips sink and shift.
    PlaceFoot(pose, Left, {});
    SetLeg(pose, Right, -35 * wind + 80 * swing, 75 * wind + 8 * swing);
    SetArms(pose, {.forward = 25 * wind, .out = 20 + 30 * swing, .elbow = 35});
    SetArm(pose, Left, {.forward = 45, .out = 30, .elbow = 40}, swing);
    Flutter(pose, 10 * swing, 6 * wind, 0);
    OpenMouth(pose, swing > 0.5f);
    ShutEyes(pose, During(t, 0.42f, 0.55f));
}

void SulkPose(Pose& pose, float t) {
    // The sobs are scaled by the slump, so they grow with it rather than start at full strength.
    const float slump = Keys(t, {{0, 0}, {0.15f, 1}, {1, 1}}), sob = Wave(t, 4) * slump;
    ShiftHips(pose, {0, -0.05f * slump, 0.02f * slump});
    pose.Turn(Bone::Spine, 10 * slump + 3 * sob);
    pose.Turn(Bone::Head, 8 * slump + 3 * sob, 14 * Wave(t, 1) * slump);
    for (const Side side : bothSides) HandToHead(pose, side, {0.55f, -0.25f, 0.85f}, slump);
    Stand(pose, 0.02f);
    Flutter(pose, -6 * slump, -4 * slump + 3 * sob, 0);
    ShutEyes(pose, slump > 0.5f);
    OpenMouth(pose, sob > 0.2f);
}

/// Its arms are too short to reach the top of its head, so it holds them out and keeps its balance.
void BalancePose(Pose& pose, float t) {
    // One arm rises as the other sinks, to 82 and 58 degrees at the widest. The head undoes 2 of
    // the spine's 3 degrees, so what it carries tips by just 1.
    const float wobble = Wave(t);
    for (const Side side : bothSides)
        SetArm(pose, side, {.forward = 15, .out = 70 + 12 * side * wobble, .elbow = 35, .roll = 70});
    pose.Turn(Bone::Spine, 0, 0, 3 * wobble);
    pose.Turn(Bone::Head, -2, 0, -2 * wobble);
}

}  // namespace

Clip TaskMove::Balance() { return {.length = 1.4f, .pose = BalancePose}; }
Clip TaskMove::Kick() { return {.length = 0.9f, .pose = KickPose}; }
Clip TaskMove::Sulk() { return {.length = 2, .pose = SulkPose}; }
