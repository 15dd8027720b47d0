#pragma once

#include <vector>

#include "platform/core/ref.h"

class Animator;

/// Runs every animator at its places in the frame.
class AnimationSystem {
public:
    void Add(Animator& animator);
    /// In each physics step, between the components and the simulation.
    void ApplyRootMotion();
    /// Moves every animator on, then runs the inverse-kinematics pass.
    void Update(float seconds);

private:
    template <class Call>
    void ForEachRunning(Call call);

    std::vector<Ref<Animator>> animators;
};
