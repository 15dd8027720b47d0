#pragma once

#include "platform/core/assets.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"

/// The flying rides of the airfield beside the planes.
enum class RideLook { Balloon, Drone, Helicopter, FlyingCar, Teacup };

/// A flying ride in pieces. Like a plane it faces +z, and its middle is the point that flies.
struct RideArt {
    /// A part that turns about its own hub: a rotor, a propeller, the teacup's cup.
    struct Spinner {
        MeshPtr mesh;
        Vec3 at;
        Vec3 axis;
        float rate;  // degrees a physics step for each unit of speed; negative turns the other way
    };

    MeshPtr shell;  // the paintwork, white where its skin gives it a colour
    MeshPtr frame;  // everything else, in its own colours
    std::vector<Spinner> spinners;
    MeshPtr blur;           // rings that stand in for the first spinner when it turns too fast to see; none for most
    Vec3 seat;              // where the doll sits; on the first spinner for the teacup
    Vec3 eye;               // the view from the seat
    Vec3 flame;             // the balloon's burner
    Vec3 size;              // of the box that bumps into things
    float wheelHeight = 0;  // from the lowest point to the middle
};

const RideArt& RideArtOf(Assets& assets, RideLook look);

/// The pad that a ride stands on at the airfield, flat on the ground about its middle.
MeshPtr RidePadMesh(Assets& assets);

/// The paint jobs for a ride's shell, the first being the one it has until another is stored.
std::vector<TexturePtr> RideSkins(Assets& assets, RideLook look);
