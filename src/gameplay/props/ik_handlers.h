/*
 * Each IK pass pulls the right hand fully onto `rightHand` or, while inactive, releases it.
 */
#pragma once

#include "platform/animation/animator.h"

/// Puts a figure's right hand on a target.
class IKHandlers : public Component {
public:
    bool ikActive = false;
    Ref<Animator> animator;
    Ref<Object> rightHand;

private:
    void OnAnimatorIK() override {
        // Written before the early return, so that switching off takes weights of 1 back to 0.
        animator->SetIKPositionWeight(Limb::RightHand, ikActive ? 1 : 0);
        animator->SetIKRotationWeight(Limb::RightHand, ikActive ? 1 : 0);
        if (!ikActive) return;
        animator->SetIKPosition(Limb::RightHand, rightHand->Position());
        animator->SetIKRotation(Limb::RightHand, rightHand->Rotation());
    }
};
