#pragma once

#include "aircraft/flight/plane_configuration.h"
#include "art/icons/icons.h"
#include "gameplay/rides/dummy_player_setting.h"
#include "scenes/world/world.h"

namespace Aerovant {
class AirplaneController;
class GunController;
class SoundController;
}  // namespace Aerovant

/// How a flying vehicle handles, and how the chase camera keeps up with it.
struct FlightFeel {
    float rotationSpeed = 70;      // degrees a second at full stick
    float tiltAmount = 32;         // degrees of bank and pitch at full stick
    float smooth = 5;              // how quickly it leans, per second
    float speedMultiplier = 0.5f;  // metres a second for each engine level
    float chaseDistance = 15;      // metres behind
    float chaseHeight = 3;         // metres above
    float drag = 0;                // the share of its fall that the air takes away each second, once the tank is dry
};

/// What one flying vehicle of the airfield is made of, apart from its looks.
struct RigPlan {
    std::string name;
    Aerovant::PlaneConfiguration configuration;
    bool armed = true;
    FlightFeel feel;
    Vec3 size{1};                    // of the box that bumps into things
    Vec3 standingShare{0.3f, 1, 1};  // of that box, what the parked vehicle blocks: a plane only by its body
    float wheelHeight = 1;           // from its lowest point to its middle
    Vec3 eye{0, 1, 0};               // the cockpit view
    IconArt icon = Icon::Plane;      // what its flight HUD shows it as
};

/// The parts of a flying vehicle that its builder still fills in: the model under `body`, its sounds and its guns.
struct FlyingRig {
    Object& root;  // what the world controller switches on and off
    Object& body;  // what flies
    Aerovant::AirplaneController& plane;
    Aerovant::GunController& gun;
    Aerovant::SoundController& engine;
};

/// The common rig of every flying vehicle: flight, fuel, HUD, cameras and radar, and the way back after a crash.
FlyingRig AddRig(World& world, const RigPlan& plan, int index, Object& cheer);

/// The vehicle as it stands at the airfield, with its zone and the offer to take it; its model goes under it.
Object& AddParking(World& world, const RigPlan& plan, const Transform& place, int index, Ref<Object> offer);

/// The doll as she rides, at `seat` on `parent`.
P_DummyPlayerSetting& SeatRider(Object& parent, Vec3 seat, DummyType ride);

/// A mesh on a child of its own, seen from a fair way off.
MeshRenderer& AddMesh(Object& parent, const std::string& name, const MeshPtr& mesh, const Transform& pose = {});

/// The offer that takes whichever flying vehicle the doll stands by, showing what she would fly.
Button& AddFlyOffer(World& world, IconArt icon);

/// The balloon, the drone, the helicopter, the flying car and the spinning teacup, numbered on from `firstIndex`.
void AddFlyingRides(World& world, int firstIndex, Object& cheer);
