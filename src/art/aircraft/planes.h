#pragma once

#include "platform/animation/animator.h"
#include "platform/core/assets.h"
#include "platform/graphics/mesh.h"

/// The five planes at the airfield, oldest first, then the airliner.
enum class PlaneLook { Paper, Biplane, Fighter, Jet, Airliner };
inline constexpr int planeLooks = 5;

/// A plane in pieces. It faces +z with its wings along x, and each moving piece is made about its own hinge or hub,
/// which the places below put on the body.
struct PlaneArt {
    MeshPtr body;
    MeshPtr propeller, blur;  // none for the paper plane and the jet; the blur is a ring that stands in at speed
    MeshPtr rudder;           // hinged on its y axis
    MeshPtr elevator;         // made a quarter turn to the left, to be hinged on its z axis under a quarter turn right
    MeshPtr flap, flapRight;  // hinged along x at their front edges
    Vec3 propellerAt, rudderAt, elevatorAt, flapAt;  // flapAt is the left flap's; the right one's has -x
    Vec3 seat;                                       // where the pilot sits
    Vec3 eye;                                        // the cockpit view
    Vec3 muzzle, launcher;                           // the machine gun, and the left launch rail
    Vec3 size;                                       // of the box that bumps into things
    float wheelHeight = 0;                           // from the lowest point to the middle
};

const PlaneArt& PlaneArtOf(Assets& assets, PlaneLook look);

/// The doll's controller with the rides' states as well: "Airplane" (at the controls), "Spin" and "DanceRoller".
AnimatorControllerPtr PilotController(Assets& assets);

/// The turret of the range: a round base that drives, and a launcher that turns and tilts.
MeshPtr TurretBaseMesh(Assets& assets);
MeshPtr TurretLauncherMesh(Assets& assets);
/// Bits that a turret falls apart into.
MeshPtr TurretPieceMesh(Assets& assets, int kind);
/// The light on a live turret's mast.
MeshPtr BeaconMesh(Assets& assets);
MeshPtr MissileMesh(Assets& assets, bool enemy);
MeshPtr BulletMesh(Assets& assets);
/// Floating crates: fuel, machine-gun rounds, missiles.
MeshPtr PickupMesh(Assets& assets, int kind);
MeshPtr RockMesh(Assets& assets, int kind);
/// A stack of toy blocks that a missile knocks over: one block.
MeshPtr ToyBlockMesh(Assets& assets, int colour);
