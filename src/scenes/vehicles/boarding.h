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
Button& AddExitButton(const Screen& hud, const std::string& name);
