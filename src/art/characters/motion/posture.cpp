/*
 * Turns plain descriptions of arms, legs, hips, skirt, hair and face into bone changes, for the
 * clips to build on. Offsets of hips and feet are scaled by the leg length and reaches to the head
 * by its radius, both taken from the rest pose, so they suit figures of any size. Calls build on
 * what the pose already holds: shift the hips, then place the feet, then drape the skirt, because
 * each step reads the result of the one before.
 */
#include "art/characters/motion/posture.h"

namespace {

constexpr float toeLengthInAnkles = 1.6f;

Limb HandOf(Side side) { return side == Left ? Limb::LeftHand : Limb::RightHand; }
Limb FootOf(Side side) { return side == Left ? Limb::LeftFoot : Limb::RightFoot; }

// Worked out from the rest pose, counting the eyelids as 0.9 of a radius above the head bone.
float HeadRadius(const Pose& pose) { return (pose.Rest(Bone::Eyelids).y - pose.Rest(Bone::Head).y) / 0.9f; }

// Weight 0 keeps the rotation that is there and 1 replaces it, which is what lets one arm pose be
// laid over another.
void Blend(Pose& pose, int bone, Quat rotation, float weight) {
    pose[bone].rotation = Nlerp(pose[bone].rotation, rotation, weight);
}

/// Degrees that a thigh is swung forward.
float ThighSwing(Pose& pose, Side side) {
    // Follows a downward vector through the thigh's own rotation: straight down gives 0 and a
    // SetLeg of 70 forward gives 70. Tilting the hips doesn't count.
    const Vec3 thigh = pose[Bone::Thigh(side)].rotation * -Axis::up;
    return glm::degrees(std::atan2(thigh.z, -thigh.y));
}

}  // namespace

// Read at rest, so a crouch or a kick doesn't change the unit that distances are measured in.
float LegLength(const Pose& pose) { return pose.Rest(Bone::LeftThigh).y - pose.Rest(Bone::LeftFoot).y; }

void SetArm(Pose& pose, Side side, const ArmPose& arm, float weight) {
    const float x = side;
    // The turn from straight down to the way this arm hangs at rest. Wrapping a rotation in it
    // makes roll and elbow work about the arm's own line, even when the arms hang at an angle.
    const Quat spread = FromToRotation(-Axis::up, pose.Rest(Bone::Hand(side)) - pose.Rest(Bone::Arm(side)));
    const auto aboutArm = [&](Quat turn) { return spread * turn * glm::conjugate(spread); };
    // The roll acts first, about the arm itself, and the swing then carries it along. The factor x
    // mirrors roll, sweep and out; forward needs none, as it is the same on both sides.
    Blend(pose, Bone::Arm(side), Euler(-arm.forward, x * arm.sweep, x * arm.out) * aboutArm(Yaw(x * arm.roll)), weight);
    Blend(pose, Bone::Forearm(side), aboutArm(Euler(-arm.elbow, 0, 0)), weight);
}

void SetArms(Pose& pose, const ArmPose& arm, float weight) {
    for (const Side side : bothSides) SetArm(pose, side, arm, weight);
}

void HandToHead(Pose& pose, Side side, Vec3 point, float weight) {
    point.x = side * point.x;
    const Vec3 centre = pose.Rest(Bone::Eyelids) - pose.Rest(Bone::Head);
    // Uses the head's place at the time of the call. Turning the head afterwards leaves the hand
    // where it is.
    pose.Reach(HandOf(side), pose.PlaceOf(Bone::Head).Point(centre + point * HeadRadius(pose)), weight);
}

void HandOnHip(Pose& pose, Side side, float weight) {
    SetArm(pose, side, {.forward = -12, .out = 26, .elbow = 95, .roll = -72}, weight);
}

void ShiftHips(Pose& pose, Vec3 offset) { pose.Shift(Bone::Hips, offset * LegLength(pose)); }

void PlaceFoot(Pose& pose, Side side, Vec3 offset, float pitch, float turnOut) {
    const Vec3 rest = pose.Rest(Bone::Foot(side));
    // Tilting a foot about the ankle would push its toes, or its heel, into the ground, so the
    // ankle is raised to make up for it. With an ankle at 0.1, a pitch of 30 raises it by 0.1 *
    // 1.6 * 0.5 = 0.08, and one of -30 by 0.025.
    const float pivotDistance = rest.y * (pitch > 0 ? toeLengthInAnkles : 0.5f);  // the toes, or the heel
    const Vec3 rise = Axis::up * (pivotDistance * std::abs(Sin(pitch)));
    pose.Reach(FootOf(side), rest + offset * LegLength(pose) + rise);
    pose.Orient(FootOf(side), Euler(pitch, side * turnOut, 0));
}

void Stand(Pose& pose, float spread) {
    for (const Side side : bothSides) PlaceFoot(pose, side, Axis::right * (side * spread));
    // The skirt is set afresh by every Drape, so a caller that wants a flare calls Drape again
    // after this.
    Drape(pose);
}

// Replaces thigh and shin outright, undoing an earlier PlaceFoot on the same leg. The foot bone
// keeps its own rotation.
void SetLeg(Pose& pose, Side side, float forward, float knee, float out) {
    pose[Bone::Thigh(side)].rotation = Euler(-forward, 0, side * out);
    pose[Bone::Shin(side)].rotation = Euler(knee, 0, 0);
}

void SitDown(Pose& pose) {
    // Brings the hips down to 1.1 ankle heights. With an ankle at 0.1 and hips at 0.9 the shift is
    // -0.79.
    pose.Shift(Bone::Hips, Axis::up * (pose.Rest(Bone::LeftFoot).y * 1.1f - pose.Rest(Bone::Hips).y));
    for (const Side side : bothSides) SetLeg(pose, side, 88, 0, 22);
    Drape(pose, 0.15f);
}

void Astride(Pose& pose, float lean, float stand) {
    ShiftHips(pose, {0, 0.02f * stand, 0.02f * stand});
    pose.Turn(Bone::Hips, 0, 0, -8 * lean);
    pose.Turn(Bone::Spine, 16 + 10 * stand, 6 * lean, -4 * lean);
    pose.Turn(Bone::Head, -12 - 6 * stand, 8 * lean);
    SetArms(pose, {.forward = 62, .out = -4, .elbow = 28, .roll = 8});
    // Standing on the pegs opens the thighs from 58 to 38 degrees and the knees from 78 to 48.
    for (const Side side : bothSides) SetLeg(pose, side, 58 - 20 * stand, 78 - 30 * stand, 12);
    Drape(pose, 0.2f);
    Flutter(pose, 14, 2, 6 * lean);
}

void LieBack(Pose& pose, float amount) {
    // A big head keeps the shoulders off the ground.
    pose.Shift(Bone::Hips, Axis::up * ((HeadRadius(pose) * 0.72f - pose.Rest(Bone::Hips).y) * amount));
    pose.Turn(Bone::Hips, -82 * amount);
}

void Drape(Pose& pose, float flare) {
    const auto [backmost, foremost] = std::minmax({ThighSwing(pose, Left), ThighSwing(pose, Right)});
    // The front panel follows half of what the foremost thigh swings beyond 25 degrees, up to 30:
    // a thigh at 70 lifts it by 22.5. The back panel does the same for the backmost thigh beyond
    // 15, up to 20.
    pose[Bone::SkirtFront].rotation = Euler(-0.5f * std::clamp(foremost - 25, 0.0f, 60.0f), 0, 0);
    pose[Bone::SkirtBack].rotation = Euler(0.5f * std::clamp(-backmost - 15, 0.0f, 40.0f), 0, 0);
    // What the skirt gains in width it loses in length, so a negative flare makes it narrow and
    // long.
    pose[Bone::SkirtFront].scale = pose[Bone::SkirtBack].scale = {1 + flare, 1 - flare, 1 + flare};
}

void Flutter(Pose& pose, float trail, float bounce, float sway) {
    for (const Side side : bothSides) pose.Turn(Bone::Hair(side), trail, 0, side * bounce + sway);
    pose.Turn(Bone::BackHair, trail + bounce, 0, sway);
    pose.Turn(Bone::Tail, -0.4f * trail + 0.5f * bounce, -1.5f * sway);
    pose.Turn(Bone::TailTip, -0.6f * trail + bounce, 0, -2.5f * sway);
}

// Passing false changes nothing, so it can't reopen eyes that an earlier call has shut. OpenMouth
// works the same way.
void ShutEyes(Pose& pose, bool shut) {
    if (shut) pose[Bone::Eyelids].scale = Vec3(facePatchScale);
}

void OpenMouth(Pose& pose, bool open) {
    if (open) pose[Bone::Mouth].scale = Vec3(facePatchScale);
}
