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
MeshPtr CarMesh(Assets& assets, CarLook look, Color paint);
/// One wheel of that radius, centred on its hub, its tyre facing ±x.
MeshPtr CarWheelMesh(Assets& assets, float radius);
/// What is left of a car after too many knocks: crumpled, sooty, without glass or wheels on their axles.
MeshPtr WreckMesh(Assets& assets, CarLook look);
