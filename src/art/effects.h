#pragma once

#include "platform/core/object.h"
#include "platform/graphics/particle_effect.h"

/// The ready-made particle effects. Scale the object to scale one.
enum class Effect {
    // Once, each time that the object is switched on or the effect is played.
    Confetti,     // shoots up from the origin and flutters down for 3 s
    CoinBurst,    // 1.5 s
    HitStars,     // a flash and flying stars, 0.7 s
    DustPuff,     // along the ground, 0.7 s
    ThrowWhoosh,  // along the object's forward axis, 0.5 s
    Explosion,    // 6 m across, 1.8 s

    // For as long as the object is on.
    DizzyStars,     // circle the origin: put it just above a head
    SparkleMarker,  // rises from a circle 2 m across on the ground
    FountainSpray,  // 2 m high, and falls to a metre below the origin
    Smoke,          // left behind by whatever moves
    Flame,          // a burner's, upwards; its emission rate sets how high it roars
    Whirl,          // puffs and sparkles that spin round the object's upright axis, 4 m across
    Rain,           // round the camera, wherever the object is
    Snow,
};

/// Adds the effect's layers to `object` and returns the main one. Playing or stopping that reaches them all.
ParticleEffect& AddEffect(Object& object, Effect effect);
