/*
 * Supplies the wrapping, smoothing, rotation and box arithmetic behind the header's conventions.
 * Angles go in and out in degrees and turn to radians just around the trigonometry. Directions
 * pass through `Normalized`, which yields zero for a vector too short to use, and the rotation
 * builders test for that zero instead of dividing by it.
 */
#include "platform/core/maths.h"

float Repeat(float x, float length) {
    // The floor makes negatives wrap upwards: -30 in a length of 360 gives 330.
    const float wrapped = x - std::floor(x / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;  // rounding can land just outside
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int SaturatingAdd(int a, long long b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(a + b, Limits::min(), Limits::max()));
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `b` to
    // take the shorter way.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test keeps a negative `maxStep` from dividing by zero when both points coincide.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float z = omega * deltaTime;
    // Approximates exp(-z) without calling it: for z = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + z + 0.48f * z * z + 0.235f * z * z * z);
    const float offset = from - to;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const float result = to + (offset + drift) * decay;
    // Still short of the target, the result stands. Once it has reached or crossed it, the value
    // snaps there and the velocity is cleared, so no overshoot carries into the next call.
    if ((to > from) != (result > to)) return result;
    velocity = 0;
    return to;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The target is moved to within half a turn of `from`: going from 350 to 10 aims at 370, so
    // the result may leave [0, 360).
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

float AngleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

// Expects unit quaternions; rounding can push their dot product just past 1, where the arc cosine
// is not a number.
float AngleBetween(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Axis::up) * AngleAxis(x, Axis::right) * AngleAxis(z, Axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = glm::length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {  // looking straight up or down, yaw and roll are the same turn
        // Roll stays 0 and the whole turn goes into yaw, read from the right axis because forward
        // has no heading here.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (IsZero(forward)) return {1, 0, 0, 0};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `forward` lies along `up`, which leaves no sideways axis, so the shortest turn from z is
    // used.
    if (IsZero(right)) return FromToRotation(Axis::forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from), to = Normalized(to);
    return IsZero(from) || IsZero(to) ? Quat(1, 0, 0, 0) : Quat(from, to);
}

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Transform& transform) const {
    // An empty box holds infinities, whose centre would not be a number.
    if (Empty()) return {};
    const glm::mat3 axes = glm::mat3_cast(transform.rotation);
    const Vec3 half = Extents() * transform.scale;
    // Absolute values give the furthest reach along each world axis without visiting eight
    // corners. A unit cube yawed by 45 degrees reaches about 0.707 in x and z.
    const Vec3 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y) + glm::abs(axes[2] * half.z);
    const Vec3 centre = transform.Point(Centre());
    return {centre - reach, centre + reach};
}

float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    // The first key strictly beyond `x`, so where two keys share an x the later one counts from
    // there on.
    const auto next = std::ranges::find_if(keys, [x](Vec2 key) { return key.x > x; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = next[-1];
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, x));
}
