#pragma once

#include "platform/animation/clip.h"

/// Being hit, being cross and seeing stars.
namespace Slapstick {

// For the overlay, so that the legs go on with what they are doing.
Clip Flinch();
Clip RubHead();
Clip Scream();
Clip Somersault();
Clip Reel();

// For the whole body.
Clip Faint();
Clip LieFainted();
Clip SitDizzy();
Clip Scold();
Clip Bonk();

}  // namespace Slapstick
