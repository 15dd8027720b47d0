/*
 * Collects textured quads into shared vertex and index lists, split into batches wherever the
 * texture changes. SetTexture has to come before the first AddQuad or AddCard, because quads are
 * counted in the last batch.
 */
#include "backends/gl/sprites.h"

// Colour is multiplied by alpha beforehand; an alpha of 0 then adds light without covering.
Color8 Sprites::Ink(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return color.Shaded(alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha);
}

void Sprites::SetTexture(const TexturePtr& texture) {
    // A batch that never got a quad is dropped, so going back to the previous texture continues
    // its batch.
    if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture});
}

void Sprites::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Two triangles share the diagonal: the second quad gives 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    batches.back().indexCount += 6;
}

void Sprites::AddCard(Vec3 centre, Vec3 across, Vec3 up, Color8 ink, Vec2 uvMin, Vec2 uvMax) {
    AddQuad({{{centre - across + up, uvMin, ink},
              {centre + across + up, {uvMax.x, uvMin.y}, ink},
              {centre + across - up, uvMax, ink},
              {centre - across - up, {uvMin.x, uvMax.y}, ink}}});
}

Sprites OverlaySprites(const Overlay& overlay) {
    Sprites sprites{.indices = overlay.indices, .batches = overlay.batches};
    sprites.vertices.reserve(overlay.vertices.size());
    for (const Overlay::Vertex& vertex : overlay.vertices)
        sprites.vertices.push_back({{vertex.position, 0}, vertex.uv, Sprites::Ink(vertex.color.Unpacked())});
    return sprites;
}
