/*
 * Decides what one view draws, and in which order. Each renderer is culled by layer, frustum,
 * distance and size, then goes to the shadow casters, the opaque or the transparent draws, or to
 * casters and one of the others. Draws alike in all but placement are merged into one instanced
 * batch, and the batches are sorted by rank. Batches point at materials and skins without owning
 * them, so a list must not outlive the frame's renderers.
 */
#include "backends/gl/draw_list.h"

#include <map>
#include <tuple>

#include "backends/gl/program.h"
#include "platform/core/object.h"

namespace {

// Stands in where a renderer has no material. Its single address also lets shadow casters of
// different materials merge.
const Material plain;

/// Merges the draws that differ in nothing but their placement.
class Batcher {
public:
    void Add(Batch draw, const Transform& placement) {
        // An odd number of negative scales turns the triangles' winding round: (-1, 1, 1) is
        // mirrored, (-1, -1, 1) is not.
        draw.mirrored = placement.scale.x * placement.scale.y * placement.scale.z < 0;
        const Key key{draw.mesh.get(), draw.material, draw.features, draw.mirrored, draw.skin.data()};
        // An index is kept, not a pointer, because the vector moves its batches as it grows.
        const auto [place, isNew] = places.try_emplace(key, batches.size());
        const float rank = draw.rank;
        if (isNew) batches.push_back(std::move(draw));

        Batch& batch = batches[place->second];
        // The lowest rank wins: the nearest copy of an opaque batch, the farthest of a transparent
        // one.
        batch.rank = std::min(batch.rank, rank);
        // Transposing turns rows into columns, and the conversion drops the last, which is 0, 0,
        // 0, 1 for any placement.
        batch.placements.emplace_back(glm::transpose(placement.Matrix()));
    }

    std::vector<Batch> InOrder() {
        // Casters all have rank 0 and so stay in the order they were added. The batches are moved
        // out, so this is called once.
        std::ranges::stable_sort(batches, {}, &Batch::rank);
        return std::move(batches);
    }

private:
    using Key = std::tuple<const Mesh*, const Material*, unsigned, bool, const Mat4*>;

    std::vector<Batch> batches;
    std::map<Key, std::size_t> places;
};

bool IsTransparent(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

bool IsWorthDrawing(const MeshRenderer& renderer, const Bounds& box, float distance, const View& view) {
    constexpr float smallest = 2;  // pixels from the middle to a corner
    // With detail 1, a box 0.1 m from middle to corner is kept at 30 pixels per metre (3 pixels)
    // and dropped at 15 (1.5).
    return distance <= renderer.drawDistance * view.reach &&
           glm::length(box.Extents()) * view.PixelsPerMetre(box.Centre()) * view.detail >= smallest;
}

bool ShadowFallsInView(Bounds box, const View& view) {
    // Slides the box along the light until its top is a metre below height 0. With a top of 4 and
    // a sun height of 0.5 the factor is -10, so it falls 5. The floor of 0.2 keeps a low sun from
    // stretching this without end.
    const Vec3 fall = view.sky.towardsSun * -(std::max(box.max.y, 0.0f) + 1) / std::max(view.sky.towardsSun.y, 0.2f);
    const Vec3 low = box.min + fall, high = box.max + fall;
    box.Include(low);
    box.Include(high);
    return view.frustum.Touches(box);
}

unsigned SurfaceFeatures(const Material& material, const Bounds& box, const Lighting& lighting) {
    unsigned features = material.DrawnTexture() ? Feature::textured : 0;
    if (material.blend == Blend::Cutout) features |= Feature::cutout;
    if (IsTransparent(material)) features |= Feature::blended;
    // Unlit surfaces leave here, so they never split into batches by lamp or shadow.
    if (!material.lit) return features;

    const auto reaches = [&](const Light* lamp) { return Distance(box, lamp->GetObject().Position()) < lamp->range; };
    if (std::ranges::any_of(lighting.lamps, reaches)) features |= Feature::lamps;
    if (lighting.shadows && lighting.shadows->frustum.Touches(box))
        features |= Feature::shadowed | (lighting.shadows->soft ? Feature::softShadows : 0);
    return features | Feature::lit;
}

/// Near before far, so that hidden pixels are never shaded. What casts no shadow is ground: it goes after everything
/// that stands on it, top layer first.
float OpaqueRank(const MeshRenderer& renderer, const Bounds& box, float distance) {
    constexpr float afterTheRest = 4000;
    return renderer.castsShadow ? distance : afterTheRest - box.Centre().y;
}

}  // namespace

DrawList::DrawList(const View& view, const Lighting& lighting, const Graphics& graphics) {
    Batcher casting, solid, clear;
    for (MeshRenderer* renderer : graphics.renderers) {
        const Object& object = renderer->GetObject();
        const Bounds box = renderer->WorldBounds();
        if (box.Empty() || !view.camera.layers.Has(object.GetLayer())) continue;

        const Material& material = renderer->material ? *renderer->material : plain;
        const bool seen = view.frustum.Touches(box);
        // Something out of view may still throw a shadow into it, so casting is judged apart from
        // being seen.
        const bool casts = lighting.shadows && renderer->castsShadow && !IsTransparent(material) &&
                           lighting.shadows->frustum.Touches(box) && ShadowFallsInView(box, view);
        const float distance = Distance(box, view.eye);
        if (!(seen || casts) || !IsWorthDrawing(*renderer, box, distance, view)) continue;

        // Lower detail brings the change nearer: a far distance of 60 at detail 0.5 switches
        // beyond 30.
        const bool isFar = renderer->farMesh && distance > renderer->farDistance * view.detail;
        const MeshPtr& mesh = isFar ? renderer->farMesh : renderer->mesh;
        const std::span<const Mat4> skin = renderer->CurrentSkin();
        const unsigned skinning = skin.empty() ? 0 : Feature::skinned;

        // Casters share the plain material so that more of them merge; a double-sided one keeps
        // its own.
        if (casts)
            casting.Add({.mesh = renderer->shadowMesh ? renderer->shadowMesh : mesh,
                         .material = material.doubleSided ? &material : &plain,
                         .features = skinning,
                         .skin = skin},
                        object.World());
        // Transparent ranks are negative distances, so 10 m away (-10) is drawn before 3 m (-3).
        if (seen)
            (IsTransparent(material) ? clear : solid)
                .Add({.mesh = mesh,
                      .material = &material,
                      .features = SurfaceFeatures(material, box, lighting) | skinning,
                      .skin = skin,
                      .rank = IsTransparent(material) ? -glm::distance(box.Centre(), view.eye)
                                                      : OpaqueRank(*renderer, box, distance)},
                     object.World());
    }
    casters = casting.InOrder();
    opaque = solid.InOrder();
    transparent = clear.InOrder();
}
