#pragma once

#include <memory>

#include "platform/core/maths.h"

struct Mesh;

/// The form of a collider: a box with a rounded skin, or a mesh. A sphere is all skin, a capsule has a line inside.
struct Shape {
    enum class Along { X, Y, Z };

    static Shape Box(Vec3 size) { return {.core = size * 0.5f}; }
    static Shape Sphere(float radius) { return {.radius = radius}; }
    /// `height` is from tip to tip.
    static Shape Capsule(float radius, float height, Along axis = Along::Y);
    /// For hills and ramps; never part of a dynamic body. The search tree is kept for as long as the mesh lives.
    static Shape Triangles(std::shared_ptr<const Mesh> mesh) { return {.mesh = std::move(mesh)}; }

    Vec3 core{0};  // half sizes
    float radius = 0;
    std::shared_ptr<const Mesh> mesh;
    Vec3 meshScale{1};

    bool operator==(const Shape&) const = default;

    bool IsBox() const { return !mesh && radius == 0; }
    Vec3 Extents() const { return core + radius; }
    /// The axis that a capsule lies along: 0, 1 or 2.
    int LongAxis() const { return core.x > 0 ? 0 : core.z > 0 ? 2 : 1; }
    /// The radius of the largest ball inside.
    float InnerRadius() const { return std::min({core.x, core.y, core.z}) + radius; }
    /// Round shapes stay round, and take the larger scale.
    Shape Scaled(Vec3 scale) const;
    Bounds BoundsAt(const Transform& pose) const;
};
