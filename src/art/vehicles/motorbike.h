#pragma once

#include "art/characters/figure.h"
#include "platform/core/assets.h"
#include "platform/graphics/mesh.h"

/// A small, round motorbike for the doll. The bike faces +z with its wheels on y = 0.
namespace MotorbikeArt {

inline constexpr float wheelRadius = 0.3f, axle = 0.72f;  // metres; the axles lie at ±`axle` along z
inline constexpr Vec3 head{0, 0.92f, 0.5f};               // where the fork turns
inline constexpr Vec3 seat{0, 0.78f, -0.16f};             // where the rider's hips sit
inline constexpr Vec3 grip{0.2f, 0.96f, 0.12f};           // the right grip; the left mirrors it
inline constexpr Vec3 peg{0.15f, 0.4f, 0.02f};            // the right foot peg

/// The frame, engine, seat and lamps, which do not take a skin.
MeshPtr FrameMesh(Assets& assets);
/// The tank and fairings, in white for a skin to colour.
MeshPtr PaintMesh(Assets& assets);
/// The fork, bars and headlamp, about `head`.
MeshPtr ForkMesh(Assets& assets);
MeshPtr WheelMesh(Assets& assets);
/// A bar of two lamps across the back, red on the left and blue on the right, about its middle.
MeshPtr LightBarMesh(Assets& assets);
/// A glowing lens for a lamp of that colour.
MeshPtr LampGlowMesh(Assets& assets, Color color);
/// The skins that a bike may be given.
std::vector<TexturePtr> Skins(Assets& assets);

}  // namespace MotorbikeArt

/// Sits a figure astride a motorbike or a bicycle: "speed" (negative in reverse) puts a foot down when slow, "right"
/// leans into the turn, "grounded" false stands on the pegs; on a bicycle the legs pedal round with "pedal".
AnimatorControllerPtr RiderController(Assets& assets, bool pedals);
