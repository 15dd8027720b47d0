/*
 * Leads the registered animators through root motion in physics steps, and through clips and
 * inverse kinematics in Update.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"

// Skips animators that are gone or not running. One added by a callback goes to the end, so the
// same pass still reaches it.
template <class Call>
void AnimationSystem::ForEachRunning(Call call) {
    // By index, because a callback may add an animator.
    for (std::size_t i = 0; i < animators.size(); ++i)
        if (Animator* animator = animators[i].Get(); animator && animator->IsRunning())
            animator->Guard([&] { call(*animator); });
}

void AnimationSystem::Add(Animator& animator) { animators.push_back(animator); }

void AnimationSystem::ApplyRootMotion() {
    ForEachRunning([](Animator& animator) {
        if (animator.applyRootMotion) animator.MoveBody();
    });
}

void AnimationSystem::Update(float seconds) {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    ForEachRunning([&](Animator& animator) { animator.Advance(seconds); });
    // A separate pass, so the running figures have all advanced before any goals are set.
    ForEachRunning([](Animator& animator) { animator.RunIKPass(); });
}
