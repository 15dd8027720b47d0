#pragma once

#include "art/icons/icons.h"
#include "scenes/world/world.h"

class Scenery;

/// Puts the doll on the ground below where a flight left her, or back at the airfield when that is no good.
void LandSafely(Object& doll);

namespace Aerovant {
class GameCanvas;
class RadarSystem;
}  // namespace Aerovant

/// The airfield's planes, each to be taken, flown and left; the doll always comes down safely.
void AddFlyingVehicles(World& world);

/// The jet pack on its stand at the airfield.
void AddJetPod(World& world);

/// The flight HUD of one plane, which starts off. `plane` is what the attitude read-out follows; the radar gets its
/// panel. `icon` shows what is flown, on the stick, the attitude read-out and the radar.
Aerovant::GameCanvas& AddFlightHud(World& world, const std::string& name, IconArt icon, Object& plane,
                                   Aerovant::RadarSystem& radar);
