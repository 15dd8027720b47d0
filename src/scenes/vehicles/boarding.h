#pragma once

// What every vehicle needs in order to be got into and out of.

#include "scenes/world/world.h"

/// The fade, and the rule that the doll never lands inside anything. Once for the scene.
void PrepareBoarding(World& world);

/// A pill among the walker's controls that starts off, for a zone to show.
Button& AddRideOffer(World& world, const std::string& name, IconArt icon, const std::string& caption);
/// A trigger volume of this radius round `centre` on a parked vehicle, for a `VehicleZone`.
Object& AddEntryZone(Object& parked, float radius, Vec3 centre = {});
/// A canvas of its own for a vehicle's controls. It starts off.
Screen AddVehicleHud(World& world, const std::string& name);
/// The way out, by default under the balance: nothing of the walker's own stands there, so that a second tap after
/// getting out finds no pause button under the finger.
Button& AddExitButton(const Screen& hud, const std::string& name, const Placement& place = Slot::LeftEdge(0));
/// The arrows at the lower left, on the "Horizontal" axis.
void AddSteering(const Screen& hud);
/// Gas and brake on the "Vertical" axis, and the hand brake on "Jump", at the lower right.
void AddPedals(const Screen& hud);
/// A camera that follows whatever it is given from behind, at `offset`. It starts off.
Object& AddFollowCamera(World& world, const std::string& name, float fieldOfView, Vec3 offset);
