#pragma once

// Left-handed space: x right, y up, z forward. A unit is a metre and every angle is in degrees.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
}

inline float Sin(float degrees) { return std::sin(glm::radians(degrees)); }
inline float Cos(float degrees) { return std::cos(glm::radians(degrees)); }
inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
/// Wraps into [0, length).
float Repeat(float x, float length);
/// Rises from 0 to `length` and falls back, for ever.
inline float PingPong(float x, float length) { return length - std::abs(Repeat(x, 2 * length) - length); }
/// The signed shortest turn between two angles.
float DeltaAngle(float from, float to);
/// A sum that stops at the ends of the integer range.
int SaturatingAdd(int a, long long b);

// Every interpolation clamps its fraction to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }
inline float SmoothStep(float a, float b, float x) { return glm::smoothstep(0.0f, 1.0f, InverseLerp(a, b, x)); }
Quat Nlerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Critically damped smoothing that never passes its target; `velocity` is its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsZero(Vec3 v) { return glm::dot(v, v) < 1e-10f; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
/// The heading of a direction: 0 along z, 90 along x.
inline float Heading(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }
/// Applied about z, then x, then y. Positive x pitches the nose down, positive y turns right.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
inline Quat Yaw(float degrees) { return AngleAxis(degrees, Axis::up); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);

/// A position, rotation and scale.
struct Transform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 Point(Vec3 local) const { return position + rotation * (scale * local); }
    Vec3 InversePoint(Vec3 world) const { return glm::conjugate(rotation) * (world - position) / scale; }
    Transform operator*(const Transform& child) const {
        return {Point(child.position), rotation * child.rotation, scale * child.scale};
    }
    Mat4 Matrix() const;
};

/// Something standing at `position`, turned by `yaw`.
inline Transform At(Vec3 position, float yaw = 0, float scale = 1) { return {position, Yaw(yaw), Vec3(scale)}; }

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// An axis-aligned box, empty until it includes something.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool Empty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    Bounds Transformed(const Transform& transform) const;
};

/// Straight lines through (x, y) keys in rising x; level beyond the ends.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float x) const;
};
