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
/// The roller coaster's rails on their posts, with its station over the start of the circuit.
Model CoasterTrack();
/// The points, about the ride's origin, that the rails and the cars' way round pass through on a smooth closed curve.
std::vector<Vec3> CoasterCircuit();
/// A car of the coaster, standing on the rails at its origin and facing +z; its rider sits at `coasterSeat`.
Model CoasterCar();
inline constexpr float coasterGauge = 0.6f;
inline constexpr Vec3 coasterSeat{0, 0.46f, -0.2f};
Model JumpPad();

// The bike course
Model StartGate();
Model FinishArch();
Model Hurdle();
Model CourseCoin();

}  // namespace Funfair
