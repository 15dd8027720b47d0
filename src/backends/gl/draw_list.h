#pragma once

#include "backends/gl/lighting.h"
#include "platform/graphics/mesh_renderer.h"

/// Copies of one mesh that are drawn with one call.
struct Batch {
    MeshPtr mesh;
    const Material* material = nullptr;
    unsigned features = 0;
    bool mirrored = false;
    std::span<const Mat4> skin;
    /// The lowest is drawn first.
    float rank = 0;
    /// The top three rows of each copy's world matrix.
    std::vector<glm::mat3x4> placements;
};

/// The meshes that one view shows, culled, batched and in the order to draw them.
struct DrawList {
    DrawList(const View& view, const Lighting& lighting, const Graphics& graphics);

    std::vector<Batch> casters, opaque, transparent;
};
