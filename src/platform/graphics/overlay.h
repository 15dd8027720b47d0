#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/texture.h"

/// Flat triangles drawn over the finished picture, in order. The UI fills it every frame that is drawn.
struct Overlay {
    struct Vertex {
        Vec2 position;  // pixels from the screen's lower left corner
        Vec2 uv;
        Color8 color;
    };
    /// The next `indexCount` indices, drawn with one texture; with none, in their vertex colours.
    struct Batch {
        TexturePtr texture;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};
