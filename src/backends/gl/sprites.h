#pragma once

#include <array>

#include "platform/graphics/material.h"
#include "platform/graphics/overlay.h"

/// Unlit, see-through triangles that are made anew for each frame and drawn in order: sky, effects and the overlay.
struct Sprites {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color8 color;  // premultiplied
    };

    /// A colour as a vertex holds it.
    static Color8 Ink(Color color, Blend blend = Blend::Alpha);

    /// For the shapes that follow. With no texture they are drawn in their vertex colours.
    void SetTexture(const TexturePtr& texture);
    /// The corners go round it.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// The whole texture, or a part of it, reaching `across` and `up` from the centre.
    void AddCard(Vec3 centre, Vec3 across, Vec3 up, Color8 ink, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Overlay::Batch> batches;
};

Sprites OverlaySprites(const Overlay& overlay);
