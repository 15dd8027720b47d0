#pragma once

#include "art/characters/skeleton.h"
#include "platform/animation/animator_controller.h"

/// What makes one figure's walk its own.
struct GaitStyle {
    float waddle = 3;    // degrees of rocking from side to side
    float armSwing = 1;  // 1 is a brisk swing
    float armLift = 0;   // degrees that the arms are held out for balance
    float lean = 0;      // degrees forward, besides what speed adds
};

/// Standing, breathing, blinking and glancing about.
Clip Idle(const GaitStyle& style = {});
/// Walking, running or dashing, as `velocity` asks of legs this long. A foot on the ground stays where it is put.
Clip Gait(const Physique& physique, Vec3 velocity, const GaitStyle& style = {});
/// Everything from standing to a dash, to be blended on `groundSpeedParameter`.
std::vector<BlendPoint> GaitsByGroundSpeed(const Physique& physique, const GaitStyle& style = {});
