#pragma once

#include "backends/gl/device.h"
#include "backends/gl/draw_list.h"
#include "backends/gl/program.h"

/// Draws batches of meshes, into the shadow map or into the picture.
class MeshPainter {
public:
    explicit MeshPainter(Device& device);

    /// Holds for all the drawing that follows.
    void SetSurroundings(const View& view, const Lighting& lighting);
    /// Leaves the shadow map's own framebuffer bound.
    void DrawShadowMap(const ShadowArea& area, std::span<const Batch> casters);
    void DrawOpaque(std::span<const Batch> batches);
    void DrawTransparent(std::span<const Batch> batches);

private:
    struct ShadowMap {
        explicit ShadowMap(int resolution);

        int resolution;
        GlTexture depth;
        GlFramebuffer framebuffer;
    };

    void DrawSurfaces(std::span<const Batch> batches);
    void Submit(const Batch& batch, const Program& program);

    Device& device;
    Shader caster, surface;
    GlBuffer surroundings, placements;
    std::optional<ShadowMap> shadowMap;
};
