#pragma once

#include "platform/animation/clip.h"

/// Happy things that any upright figure can do, over and over.
namespace Gesture {

Clip Greet();
Clip Twirl();
Clip Curtsy();
Clip Cheer();
Clip Dance();

}  // namespace Gesture
