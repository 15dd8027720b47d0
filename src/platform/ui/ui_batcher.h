#pragma once

#include "platform/graphics/overlay.h"
#include "platform/ui/atlas.h"

/// Turns sprites and glyphs into the overlay's triangles.
class UiBatcher {
public:
    UiBatcher(Overlay& overlay, Atlas& atlas, float pixelsPerUnit)
        : overlay(overlay), atlas(atlas), pixelsPerUnit(pixelsPerUnit) {}

    Transform toScreen;  // from the space of whatever is being drawn
    Color tint = Color::white;

    /// `shown` is the part of the width that is filled.
    void AddSprite(const SpritePtr& sprite, const Rect& rectangle, Color color, float shown = 1);
    /// The part of a sprite that a clock's hand sweeps in `turns`.
    void AddSector(const SpritePtr& sprite, const Rect& rectangle, Color color, float turns);
    void AddGlyph(char32_t character, float size, float spread, Vec2 pen, Color color);

private:
    struct Source {
        TexturePtr texture;
        Rect region;

        /// Textures run from the top, rectangles from the bottom.
        Vec2 Uv(Vec2 fraction) const { return region.PointAt({fraction.x, 1 - fraction.y}); }
    };

    Source Resolve(const SpritePtr& sprite, Vec2 size);
    void AddSliced(const SpritePtr& sprite, const Rect& rectangle, Color color, float shown);
    void AddQuad(const Source& source, const Rect& rectangle, const Rect& part, Color color, Vec2 nudge = Vec2(0));
    void AddVertex(Vec2 position, Vec2 uv, Color color, Vec2 nudge = Vec2(0));
    /// Joins the vertices from `first` on.
    void CloseFan(const TexturePtr& texture, std::uint32_t first);

    Overlay& overlay;
    Atlas& atlas;
    float pixelsPerUnit;
};
