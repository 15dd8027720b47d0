#pragma once

#include "platform/core/assets.h"
#include "platform/graphics/mesh.h"

/// A doll-sized bicycle with a basket, facing +z with its wheels on y = 0.
namespace BicycleArt {

inline constexpr float wheelRadius = 0.33f, axle = 0.5f;  // metres; the axles at ±`axle` along z
inline constexpr Vec3 head{0, 0.86f, 0.4f};               // where the handlebars turn
inline constexpr Vec3 crank{0, 0.34f, 0.02f};
inline constexpr Vec3 seat{0, 0.82f, -0.2f};
inline constexpr Vec3 grip{0.22f, 0.12f, -0.1f};  // from `head`; the left mirrors it
inline constexpr float crankLength = 0.14f;

MeshPtr FrameMesh(Assets& assets);
/// The bars, fork and basket, about `head`.
MeshPtr HandlebarMesh(Assets& assets);
MeshPtr WheelMesh(Assets& assets);
/// The crank and its pedals, about the crank's axle.
MeshPtr CrankMesh(Assets& assets);

}  // namespace BicycleArt
