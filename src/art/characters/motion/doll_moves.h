#pragma once

#include "platform/animation/clip.h"

/// What the doll does under the player's hand, besides walking.
namespace DollMove {

Clip StandingJump();
Clip Leap();
Clip Fall();
Clip Land();
Clip Hover();
Clip Glide();
/// The legs' part of picking something up.
Clip Squat();

// For the overlay.
Clip Lift();
Clip Carry();
/// A baby on her right hip: that arm under it, the other across to its back.
Clip Cradle();
Clip Throw();
Clip Aim();

}  // namespace DollMove
