#pragma once

#include <functional>
#include <initializer_list>

#include "platform/animation/pose.h"

class Object;

/// One motion. Its functions are given the phase, which runs from 0 to 1 over `length`.
struct Clip {
    float length = 1;  // seconds
    bool loops = true;
    /// Starts from the rest pose, or in the overlay from what the body is doing.
    std::function<void(Pose&, float)> pose;
    /// For things without a skeleton: moves the animator's object, or whatever else it likes.
    std::function<void(Object&, float)> drive;
    /// Root motion, in the figure's axes; also the ground speed that the feet are made for.
    Vec3 velocity{0};
    /// The upward speed that root motion gives the body as the clip begins.
    float lift = 0;
};

/// A value at some phase of a clip.
struct KeyFrame {
    float phase, value;
};

/// Eases from key to key, in rising phase; level beyond the ends.
float Keys(float phase, std::initializer_list<KeyFrame> keys);
/// Eases from 0 up to 1 over the first `in` of a clip, and back over the last `out`.
inline float Envelope(float phase, float in, float out) {
    return SmoothStep(0, in, phase) * SmoothStep(1, 1 - out, phase);
}
/// A sine that makes `times` whole waves in a clip, `lag` waves late.
inline float Wave(float phase, float times = 1, float lag = 0) { return Sin(360 * (phase * times - lag)); }
/// Bounces from 0 to 1 and back, `times` in a clip.
inline float Hop(float phase, float times = 1) { return std::abs(Sin(180 * phase * times)); }
