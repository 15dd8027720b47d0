/*
 * Turns rectangles, clock sectors and glyphs into textured triangles for the overlay. Resolve
 * picks the texture and region to sample, each shape pushes its corners through AddVertex, and
 * CloseFan joins them and extends the last batch or starts a new one. Triangles keep the order of
 * the calls. The public transform and tint are applied to each vertex as it is added, so the
 * caller sets them before adding a shape.
 */
#include "platform/ui/ui_batcher.h"

#include <bit>

namespace {

constexpr float largestPainting = 640;  // pixels; bigger sprites are stretched
constexpr Rect whole{{0, 0}, {1, 1}};

/// Rounds up in steps of about a twelfth, so that a changing size is not painted anew in every frame.
int PaintedLength(float pixels) {
    // The step is a power of two that grows with the length: 100 gives bit_floor(9) = 8 and rounds
    // up to 104. The limit of 640 is a multiple of its own step, 32, so rounding never passes it.
    const int length = static_cast<int>(std::clamp(std::round(pixels), 2.0f, largestPainting));
    const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(length / 12 + 1)));
    return (length + step - 1) / step * step;  // NOLINT(clang-analyzer-core.DivideZero): length >= 2, so step >= 1
}

/// How much the corners are scaled to suit a rectangle.
float CornerScale(const Sprite& sprite, Vec2 size) {
    // With no border above and below, the whole height is fitted. Otherwise corners only ever
    // shrink: a border of 40 in a height of 60 gives 60 / 80 = 0.75.
    if (sprite.border.y == 0) return size.y / sprite.size.y;
    return std::min({1.0f, size.x / (2 * sprite.border.x), size.y / (2 * sprite.border.y)});
}

}  // namespace

UiBatcher::Source UiBatcher::Resolve(const SpritePtr& sprite, Vec2 size) {
    if (!sprite) return {};
    if (!sprite->paint) return {sprite->texture, sprite->region};
    const Vec2 pixels = size * pixelsPerUnit;
    return {atlas.GetTexture(), atlas.Find(sprite, {PaintedLength(pixels.x), PaintedLength(pixels.y)}).region};
}

void UiBatcher::AddSprite(const SpritePtr& sprite, const Rect& rectangle, Color color, float shown) {
    if (rectangle.Width() <= 0 || rectangle.Height() <= 0) return;
    if (sprite && sprite->border.x > 0) return AddSliced(sprite, rectangle, color, shown);
    // Rectangle and picture are cut at the same fraction, so the sprite is cropped rather than
    // squeezed.
    AddQuad(Resolve(sprite, rectangle.Size()), {rectangle.min, rectangle.PointAt({shown, 1})}, {{0, 0}, {shown, 1}},
            color);
}

void UiBatcher::AddSliced(const SpritePtr& sprite, const Rect& rectangle, Color color, float shown) {
    const float scale = CornerScale(*sprite, rectangle.Size());
    // Asks for the sprite's own size, scaled, so that rectangles of different widths can share one
    // painted picture.
    const Source source = Resolve(sprite, sprite->size * scale);
    // A part-filled bar keeps its rounded end.
    const Vec2 corner = glm::min(sprite->border * scale, rectangle.Size() / 2.0f);
    // The width runs from two corners to the full rectangle: with corners of 20, a width of 200
    // and half shown, it is 120.
    const Vec2 far = rectangle.min + glm::mix(2.0f * corner, rectangle.Size(), Vec2(shown, 1));

    const Vec2 cut = sprite->border / sprite->size;
    const Vec2 edges[] = {rectangle.min, rectangle.min + corner, far - corner, far};
    const Vec2 cuts[] = {Vec2(0), cut, 1.0f - cut, Vec2(1)};
    // Rows and columns without extent, such as the outer rows when border.y is 0, are dropped by
    // AddQuad.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddQuad(source, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color);
}

void UiBatcher::AddSector(const SpritePtr& sprite, const Rect& rectangle, Color color, float turns) {
    const Source source = Resolve(sprite, rectangle.Size());
    const auto add = [&](Vec2 fraction) { AddVertex(rectangle.PointAt(fraction), source.Uv(fraction), color); };
    const auto addOnEdge = [&](float angle) {
        const Vec2 direction{Sin(angle), Cos(angle)};
        // Dividing by the larger component pushes the point out to the edge: 45 degrees gives (1,
        // 1), the top right corner.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
    add(Anchor::centre);
    // Steps of 45 degrees, clockwise from the top, catch each corner that is passed. For 0.3 turns
    // the points lie at 0, 45, 90 and 108 degrees.
    for (float angle = 0; angle < turns * 360; angle += 45) addOnEdge(angle);
    addOnEdge(turns * 360);
    CloseFan(source.texture, first);
}

void UiBatcher::AddGlyph(char32_t character, float size, float spread, Vec2 pen, Color color) {
    const int em = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    const Atlas::Entry& glyph = atlas.Find(character, em, spread);
    const Vec2 corner = pen + (glyph.offset - Vec2(0, glyph.size.y)) / pixelsPerUnit;
    // With the pen on a whole pixel, the glyph's pixels fall on the screen's.
    const Vec2 penOnScreen = toScreen.Point({pen, 0});
    AddQuad({atlas.GetTexture(), glyph.region}, {corner, corner + glyph.size / pixelsPerUnit}, whole, color,
            glm::round(penOnScreen) - penOnScreen);
}

void UiBatcher::AddQuad(const Source& source, const Rect& rectangle, const Rect& part, Color color, Vec2 nudge) {
    if (rectangle.Width() <= 0 || rectangle.Height() <= 0) return;
    const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
    for (const Vec2& corner : {Anchor::bottomLeft, Anchor::topLeft, Anchor::topRight, Anchor::bottomRight})
        AddVertex(rectangle.PointAt(corner), source.Uv(part.PointAt(corner)), color, nudge);
    CloseFan(source.texture, first);
}

void UiBatcher::AddVertex(Vec2 position, Vec2 uv, Color color, Vec2 nudge) {
    // The nudge is added after the transform, so it is in pixels.
    overlay.vertices.push_back({Vec2(toScreen.Point({position, 0})) + nudge, uv, color * tint});
}

void UiBatcher::CloseFan(const TexturePtr& texture, std::uint32_t first) {
    if (overlay.batches.empty() || overlay.batches.back().texture != texture) overlay.batches.push_back({texture});
    // Takes every vertex from `first` to the end, so it must run before another shape is begun.
    // Four vertices give two triangles, fewer than three give none.
    for (std::uint32_t i = first + 2; i < overlay.vertices.size(); ++i) {
        overlay.indices.insert(overlay.indices.end(), {first, i - 1, i});
        overlay.batches.back().indexCount += 3;
    }
}
