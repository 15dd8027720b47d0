#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color8 color;
    // For skinned meshes: two bones, and the share of the second.
    std::array<std::uint8_t, 2> bones{};
    std::uint8_t secondBoneShare = 0;  // of 255
    std::uint8_t gloss = 0;            // 0 is matt, 255 is glass
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    int revision = 0;

    std::size_t TriangleCount() const { return indices.size() / 3; }

    /// Call after changing the arrays: measures the bounds and has the renderer take the mesh anew.
    void Commit() {
        bounds = {};
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        ++revision;
    }
};

using MeshPtr = std::shared_ptr<Mesh>;
