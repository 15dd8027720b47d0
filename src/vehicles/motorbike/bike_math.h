#pragma once

#include <cmath>

#include "platform/core/maths.h"

/// The small steps of motion that the bikes' tuning is written in.
namespace BikeMath {

/// `to` once within `most` of it, else `most` closer.
inline float Toward(float from, float to, float most) {
    return std::abs(to - from) <= most ? to : from + most * (to > from ? 1.0f : -1.0f);
}
inline float Mix(float a, float b, float k) { return a + (b - a) * k; }
/// Along the shorter way round, by a share clamped to [0, 1].
inline float BlendAngle(float from, float to, float k) {
    float d = std::fmod(to - from, 360.0f);
    if (d < 0) d += 360;
    if (d > 180) d -= 360;
    return from + d * Clamp01(k);
}

}  // namespace BikeMath
