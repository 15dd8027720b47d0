#pragma once

#include "platform/animation/clip.h"

/// How the task mode's characters win and lose.
namespace TaskMove {

/// A wind-up and a big swing of the right leg.
Clip Kick();
/// Shoulders down, head hung, hands to the eyes.
Clip Sulk();
/// Arms held out, keeping what it carries on its head from toppling.
Clip Balance();

}  // namespace TaskMove
