#pragma once

// The words that clips of upright figures are written in. Distances are in leg lengths, so that one clip suits all.

#include "art/characters/skeleton.h"
#include "platform/animation/clip.h"

/// How an arm is held, in degrees; the same numbers mirror each other on the two sides.
struct ArmPose {
    float forward = 0;  // swung forward from hanging; 180 is straight up
    float out = 0;      // lifted sideways, beyond where it hangs at rest
    float elbow = 10;
    float roll = 0;   // turns the bent forearm outwards, which for a lifted arm is upwards
    float sweep = 0;  // swings the whole arm outwards about the vertical
};

float LegLength(const Pose& pose);

void SetArm(Pose& pose, Side side, const ArmPose& arm, float weight = 1);
void SetArms(Pose& pose, const ArmPose& arm, float weight = 1);
/// Brings a wrist to a point given from the middle of the head, in head radii; +x is the hand's own side.
void HandToHead(Pose& pose, Side side, Vec3 point, float weight = 1);
void HandOnHip(Pose& pose, Side side, float weight = 1);

void ShiftHips(Pose& pose, Vec3 offset);
/// Puts a foot at an offset from where it stands at rest. A positive pitch lifts the heel about the toes.
/// Move the hips first.
void PlaceFoot(Pose& pose, Side side, Vec3 offset, float pitch = 0, float turnOut = 6);
/// Both feet flat on the ground, each `spread` further out than at rest.
void Stand(Pose& pose, float spread = 0);
/// Swings a leg freely.
void SetLeg(Pose& pose, Side side, float forward, float knee, float out = 0);
/// On the ground with the legs out in front.
void SitDown(Pose& pose);
/// Astride a motorbike, hands forward to the bars and feet on the pegs; `lean` from -1 to 1 into a turn, `stand`
/// from 0 to 1 up off the seat.
void Astride(Pose& pose, float lean, float stand);
/// Tips the figure over backwards: 0 is standing and 1 flat on its back.
void LieBack(Pose& pose, float amount = 1);

/// Lifts a skirt clear of the thighs, and spreads it by `flare`. Pose the legs first.
void Drape(Pose& pose, float flare = 0);
/// Swings hair, ears and tail by some degrees: backwards, up and outwards, and to the right.
void Flutter(Pose& pose, float trail, float bounce, float sway = 0);

void ShutEyes(Pose& pose, bool shut = true);
void OpenMouth(Pose& pose, bool open = true);
inline bool During(float phase, float from, float to) { return phase > from && phase < to; }
