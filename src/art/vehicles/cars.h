#pragma once

#include "platform/core/assets.h"
#include "platform/core/color.h"
#include "platform/graphics/mesh.h"

/// The town's cars. Each faces +z and stands with its wheels' bottoms at y = 0; its wheels are drawn apart.
enum class CarLook { Hatchback, Van, Taxi };

/// What the physics of a car needs to know of its looks.
struct CarShape {
    float wheelRadius, track, frontAxle, backAxle;  // metres; the axles along z
    Vec3 size;                                      // of the body, for its collider
    float floor;                                    // height of the body's underside
};

CarShape ShapeOf(CarLook look);

/// Where a roof rack's guns open, in the car's own space.
struct CarGunMounts {
    Vec3 muzzle;        // the machine gun's twin barrels, pointing along +z
    Vec3 launchers[2];  // the mouths of the missile pods, right then left
};

CarGunMounts GunMountsOf(CarLook look);
/// A toy roof rack: a little turret with twin barrels between two missile pods.
MeshPtr CarGunMesh(Assets& assets, CarLook look);
MeshPtr CarMesh(Assets& assets, CarLook look, Color paint);
/// One wheel of that radius, centred on its hub, its tyre facing ±x.
MeshPtr CarWheelMesh(Assets& assets, float radius);
/// What is left of a car after too many knocks: crumpled, sooty, without glass or wheels on their axles.
MeshPtr WreckMesh(Assets& assets, CarLook look);
