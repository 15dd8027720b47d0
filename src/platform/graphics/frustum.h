#pragma once

#include <array>

#include "platform/core/maths.h"

/// The part of the world that a view takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 centre = box.Centre(), extents = box.Extents();
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 normal(plane);
            return glm::dot(normal, centre) + plane.w + glm::dot(glm::abs(normal), extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

/// Zero for a point inside the box.
inline float Distance(const Bounds& box, Vec3 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}
