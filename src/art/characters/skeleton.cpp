/*
 * Turns a figure's proportions into the joints of its rest pose and its four limb chains. The
 * joint table gets its full size first, because AddTrunk and AddSide write into it by bone number.
 * Each joint holds its parent's number and a position in the figure's own space, not one relative
 * to the parent.
 */
#include "art/characters/skeleton.h"

namespace {

void AddTrunk(Avatar& avatar, const Physique& body) {
    auto& joints = avatar.joints;
    joints[Bone::Hips] = {-1, {0, body.hip, 0}};
    joints[Bone::Spine] = {Bone::Hips, {0, body.waist, 0}};
    joints[Bone::Head] = {Bone::Spine, {0, body.neck, 0}};
    // At the centre of the head, so that scaling these bones pushes their patches out to the face
    // or draws them back inside.
    joints[Bone::Eyelids] = joints[Bone::Mouth] = {Bone::Head, body.HeadCentre()};
    joints[Bone::BackHair] = {Bone::Head, body.HeadCentre() + body.head * Vec3(0, 0.55f, -0.85f)};
    joints[Bone::Tail] = {Bone::Hips, {0, body.hip, -body.shoulderWidth}};
    joints[Bone::TailTip] = {Bone::Tail, {0, body.waist, -body.shoulderWidth - body.armLength}};
    joints[Bone::SkirtFront] = joints[Bone::SkirtBack] = {Bone::Hips, {0, body.waist, 0}};
}

void AddSide(Avatar& avatar, const Physique& body, Side side) {
    auto& joints = avatar.joints;
    const float x = side;
    joints[Bone::Hair(side)] = {Bone::Head, body.HeadCentre() + body.head * Vec3(x * 0.8f, 0.6f, -0.2f)};

    const Vec3 shoulder(x * body.shoulderWidth, body.shoulder, 0);
    // From shoulder to wrist. A spread of 0 hangs straight down, and half of this vector leads to
    // the elbow.
    const Vec3 arm = Vec3(x * Sin(body.armSpread), -Cos(body.armSpread), 0) * body.armLength;
    joints[Bone::Arm(side)] = {Bone::Spine, shoulder};
    joints[Bone::Forearm(side)] = {Bone::Arm(side), shoulder + arm / 2.0f};
    joints[Bone::Hand(side)] = {Bone::Forearm(side), shoulder + arm};

    joints[Bone::Thigh(side)] = {Bone::Hips, {x * body.hipWidth, body.hip, 0}};
    // The knee is halfway: a hip at 0.9 and an ankle at 0.1 put it at 0.5.
    joints[Bone::Shin(side)] = {Bone::Thigh(side), {x * body.hipWidth, (body.hip + body.ankle) / 2, 0}};
    joints[Bone::Foot(side)] = {Bone::Shin(side), {x * body.hipWidth, body.ankle, 0}};
}

Avatar::Chain ArmChain(Side side) {
    // Points behind the figure and away from its middle: (-0.7, 0, -1) on the left, before
    // normalizing.
    return {Bone::Arm(side), Bone::Forearm(side), Bone::Hand(side), Normalized(Vec3(side * 0.7f, 0, -1))};
}

Avatar::Chain LegChain(Side side) { return {Bone::Thigh(side), Bone::Shin(side), Bone::Foot(side), Axis::forward}; }

}  // namespace

Avatar MakeAvatar(const Physique& physique) {
    static_assert(Bone::Count <= Avatar::maxBones);
    Avatar avatar{.joints = std::vector<Avatar::Joint>(Bone::Count),
                  .limbs = {ArmChain(Left), ArmChain(Right), LegChain(Left), LegChain(Right)}};
    AddTrunk(avatar, physique);
    for (const Side side : bothSides) AddSide(avatar, physique, side);
    return avatar;
}
