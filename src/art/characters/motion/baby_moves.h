#pragma once

#include "platform/animation/clip.h"

/// A baby's day.
namespace BabyMove {

Clip Eat();
Clip Yawn();
Clip Sleep();
/// Sitting with both arms up, to be picked up.
Clip ReachUp();
/// Astride the doll's hip, facing her, with its arms round her neck and its head turned to look out.
Clip Carried();

}  // namespace BabyMove
