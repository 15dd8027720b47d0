#pragma once

#include "platform/animation/clip.h"

/// How the doll and her bear sit on rides and at stalls. Each sits with her bottom on the figure's origin.
namespace RideMove {

Clip Sit();
/// Kicks her legs and waves both arms as the ride goes.
Clip Cheer();
/// Astride a motorbike with a happy bounce, her hips at the figure's hip height rather than on its origin.
Clip Ride();
/// Holds a cup in her right hand and sips from it now and then.
Clip Sip();
/// Holds a cone in her right hand and licks it.
Clip Lick();
/// Beats the drums in front of her, head nodding to the beat.
Clip Drum();

}  // namespace RideMove
