#pragma once

#include "art/model.h"

/// The funfair's rides and stalls, and the bike course. Moving parts are models of their own, standing on the point
/// that they turn about.
namespace Funfair {

/// The mast of the chair swing; its crown turns at the top, `skySwingHeight` up.
Model SkySwingMast();
/// The crown with its eight chairs hanging out on chains, as they fly when it turns.
Model SkySwingCrown();
inline constexpr float skySwingHeight = 5.2f, skySwingReach = 3.4f, skySwingDrop = 2.4f;

/// The stand of the little wheel; its hub is `wheelHub` up.
Model WheelStand();
Model Wheel();
/// A gondola, hanging from its pin.
Model Gondola();
inline constexpr float wheelHub = 5.3f, wheelRadius = 3.4f;

/// The frame of the swing boat; the boat hangs from its beam, `boatPivot` up.
Model BoatFrame();
Model SwingBoat();
inline constexpr float boatPivot = 4.6f, boatDrop = 3.6f;

/// The slide, its steps behind and its chute running towards +z.
Model Slide();
/// The mat one sits on to slide.
Model SlideMat();
Model DanceFloor();
Model DrinkStand();
Model Cup(Color drink);
Model IceCreamCart();
Model Cone(Color scoop);
Model DrumKit();
Model JumpPad();

// The bike course
Model StartGate();
Model FinishArch();
Model Hurdle();
Model CourseCoin();
/// Two wheels along z, with a seat for two.
Model CourseBike();

}  // namespace Funfair
