#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/maths.h"

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr int limbCount = 4;

/// The skeleton of one figure, as it stands in its mesh. No bone is turned at rest.
struct Avatar {
    static constexpr int maxBones = 24;

    struct Joint {
        int parent = -1;  // comes earlier in the list
        Vec3 position;    // in the figure's space
    };
    /// Three bones in a row: shoulder, elbow and wrist, or hip, knee and ankle.
    struct Chain {
        int upper = 0, middle = 0, end = 0;
        Vec3 bend = Axis::forward;  // where the elbow or knee points
    };

    std::vector<Joint> joints;
    std::array<Chain, limbCount> limbs;

    const Chain& ChainOf(Limb limb) const { return limbs[static_cast<int>(limb)]; }
};

using AvatarPtr = std::shared_ptr<Avatar>;
