/*
 * Builds capsules, scales shapes and finds their bounds, treating all but meshes as a core box
 * grown by a radius.
 */
#include "platform/physics/shape.h"

#include "platform/graphics/mesh.h"

Shape Shape::Capsule(float radius, float height, Along axis) {
    Shape capsule = Sphere(radius);
    // A height of 1.8 with radius 0.3 leaves a half line of 0.6; a height below the diameter gives
    // a ball.
    capsule.core[static_cast<int>(axis)] = std::max(height / 2 - radius, 0.0f);
    return capsule;
}

Shape Shape::Scaled(Vec3 scale) const {
    if (mesh) return {.mesh = mesh, .meshScale = meshScale * scale};
    scale = glm::abs(scale);
    if (IsBox()) return {.core = core * scale};
    if (core == Vec3(0)) return Sphere(radius * std::max({scale.x, scale.y, scale.z}));

    const int axis = LongAxis();
    // The round section takes the larger of the two scales across it.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return Capsule(radius * across, 2 * Extents()[axis] * scale[axis], static_cast<Along>(axis));
}

Bounds Shape::BoundsAt(const Transform& pose) const {
    if (mesh) return mesh->bounds.Transformed({pose.position, pose.rotation, meshScale});
    const Bounds inner = Bounds{-core, core}.Transformed(pose);
    return {inner.min - radius, inner.max + radius};
}
