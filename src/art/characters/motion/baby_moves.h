#pragma once

#include "platform/animation/clip.h"

/// A baby's day.
namespace BabyMove {

Clip Eat();
Clip Yawn();
Clip Sleep();
/// Sitting with both arms up, to be picked up.
Clip ReachUp();

}  // namespace BabyMove
