#pragma once

#include <vector>

#include "platform/graphics/material.h"

/// What a particle effect throws out and how that moves. Each particle draws its own value from every `Range`.
struct ParticleSettings {
    struct Range {
        Range(float value = 0) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}

        float min, max;
    };
    struct Burst {
        float time = 0;  // seconds into each round
        int count = 0;
    };
    /// Cone: from a disc, along `direction`. Sphere: outwards. Ring: outwards from a level circle.
    /// Box: from anywhere inside, along `direction`.
    enum class Shape { Cone, Sphere, Ring, Box };

    // When

    float duration = 1;  // seconds in a round
    bool loop = false;
    bool playOnEnable = true;
    /// Starts as if it had been playing for a while.
    bool prewarm = false;
    float rate = 0;  // particles a second
    std::vector<Burst> bursts;

    // From where, in the object's space

    Shape shape = Shape::Cone;
    Vec3 offset{0};
    float radius = 0;
    Vec3 boxSize{1};
    Vec3 direction = Axis::up;
    float spread = 0;  // degrees off the direction, at most
    /// True when particles move on with the object, false when they are left behind in the world.
    bool local = false;
    /// Weather: the particles fill `boxSize` around whichever camera draws them, wherever the object is.
    bool aroundCamera = false;

    // How they move

    Range lifetime = 1;  // seconds
    Range speed = 1;
    float gravity = 0;  // m/s² downwards
    float drag = 0;     // per second
    float orbit = 0;    // degrees a second about the object's upright axis; for local effects
    float sway = 0;     // metres of drifting to and fro

    // How they look

    Range size = 0.2f;  // metres across
    Curve sizeOverLife{{{0, 1}}};
    Range angle = 0;
    Range spin = 0;     // degrees a second
    float flip = 0;     // degrees a second of turning edge-on, like a coin
    float stretch = 0;  // seconds of its own motion that a particle is drawn out over
    /// Each particle takes one of these.
    std::vector<Color> colors{Color::white};
    /// Tints at even steps through a particle's life.
    std::vector<Color> colorOverLife{Color::white};
    /// With none, a soft round dot.
    TexturePtr texture;
    Blend blend = Blend::Alpha;
    float drawDistance = 80;  // metres
};
