#pragma once

#include "platform/animation/avatar.h"

/// A figure's own left and right; as a number, the sign of x on that side.
enum Side { Left = -1, Right = 1 };
inline constexpr std::array<Side, 2> bothSides{Left, Right};
constexpr float operator*(Side side, float value) { return side == Left ? -value : value; }

/// The one skeleton of all who walk upright.
namespace Bone {

enum : int {
    Hips,
    Spine,
    Head,
    Eyelids,  // these two carry patches of face that hide inside the head until they are scaled up
    Mouth,
    LeftHair,  // pigtails, or an animal's ears
    RightHair,
    BackHair,
    Tail,
    TailTip,
    SkirtFront,
    SkirtBack,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Count
};

constexpr int Hair(Side side) { return side == Left ? LeftHair : RightHair; }
constexpr int Arm(Side side) { return side == Left ? LeftArm : RightArm; }
constexpr int Forearm(Side side) { return Arm(side) + 1; }
constexpr int Hand(Side side) { return Arm(side) + 2; }
constexpr int Thigh(Side side) { return side == Left ? LeftThigh : RightThigh; }
constexpr int Shin(Side side) { return Thigh(side) + 1; }
constexpr int Foot(Side side) { return Thigh(side) + 2; }

}  // namespace Bone

/// The scale at which the eyelids or the open mouth lie on the face.
inline constexpr float facePatchScale = 2;

/// The proportions of one figure, in metres.
struct Physique {
    float ankle, hip, waist, shoulder, neck;  // heights
    float hipWidth, shoulderWidth;            // from the middle
    float armLength;                          // to the wrist
    float armSpread;                          // degrees that the arms stand off from hanging straight
    Vec3 head;                                // radii

    float LegLength() const { return hip - ankle; }
    Vec3 HeadCentre() const { return {0, neck + head.y * 0.9f, 0}; }
};

Avatar MakeAvatar(const Physique& physique);
