#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/frustum.h"
#include "platform/graphics/graphics.h"

/// What one camera can see in this frame, at this quality and in this weather.
struct View {
    View(const Camera& camera, const Graphics& graphics);

    /// From 0 where the air is clear to 1 where the haze hides everything.
    float HazeAt(float distance) const;
    /// The size on screen of a metre that lies at `point`.
    float PixelsPerMetre(Vec3 point) const;

    const Camera& camera;
    const Sky& sky;
    int quality;
    Vec3 eye, right, up, forward;
    glm::ivec2 corner, size;  // pixels
    float hazeStart, hazeEnd;
    /// What draw distances and the distances of simpler meshes are multiplied by.
    float reach, detail;
    Mat4 viewProjection;
    Frustum frustum;
};
