#pragma once

#include "platform/animation/clip.h"

/// A baby's day.
namespace BabyMove {

Clip Eat();
Clip Yawn();
Clip Sleep();

}  // namespace BabyMove
