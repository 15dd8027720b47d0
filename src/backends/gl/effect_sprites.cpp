/*
 * Builds camera-facing and ground-lying cards for blob shadows, trails, lamp glows, particles and
 * gizmo lines. Each builder walks the scene's lists, skips what is too far, faint or out of view,
 * and adds quads to a Sprites that the caller draws. Most share one soft white dot, tinted by the
 * ink of each vertex. Quads are added in the order they should be laid over each other, so the
 * order of calls matters.
 */
#include "backends/gl/effect_sprites.h"

#include "platform/core/object.h"
#include "platform/graphics/gizmos.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_effect.h"
#include "platform/graphics/trail_renderer.h"

namespace {

// Opaque to 12 pixels from the middle and clear from 31, so the border is clear and a card shows
// no hard edge.
Bitmap PaintDot() {
    Bitmap bitmap(64, 64);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y) = Color::white.WithAlpha(SmoothStep(31, 12, glm::length(Vec2(x, y) - 31.5f)));
    return bitmap;
}

/// The way across a line, as it is seen from the eye.
Vec3 Across(const View& view, Vec3 place, Vec3 along) { return Normalized(glm::cross(along, place - view.eye)); }

void AddBlob(Sprites& sprites, const View& view, const Lighting& lighting, Vec3 centre, float radius, float strength) {
    constexpr Color shade = Color::Hex(0x2c3068);
    constexpr float lift = 0.045f;  // clears road markings
    if (!view.frustum.Touches({centre - radius, centre + radius})) return;

    // Fades out as its radius shrinks from 8 to 3 pixels on screen, and with the haze, so it does
    // not vanish at a stroke.
    strength *=
        SmoothStep(3, 8, radius * view.PixelsPerMetre(centre)) * (1 - view.HazeAt(glm::distance(centre, view.eye)));
    // Gives way where the shadow map is at work, or the ground would be darkened twice.
    if (lighting.shadows) strength *= 1 - lighting.shadows->StrengthAt(centre);
    if (strength < 0.05f) return;
    // The dot is 32 pixels from middle to side, so the radius lies about 24 pixels out, between
    // the full core and the clear rim.
    const float reach = radius * 1.35f;  // the dot's soft edge straddles the radius
    sprites.AddCard(centre + Axis::up * lift, Axis::right * reach, Axis::forward * reach,
                    Sprites::Ink(shade.WithAlpha(0.3f * strength)));
}

/// It stays on the ground, and pales as its owner rises.
void AddOwnBlob(Sprites& sprites, const View& view, const Lighting& lighting, const MeshRenderer& owner, float radius) {
    const Vec3 origin = owner.GetObject().Position();
    // The box reaches 12 down because the blob lies on the ground below, and at that height it has
    // faded out. At 6 it has half its strength.
    if (!view.frustum.Touches({origin - radius - Axis::up * 12.0f, origin + radius})) return;
    const Vec3 ground = owner.GroundBelow();
    AddBlob(sprites, view, lighting, ground, radius, SmoothStep(12, 0, std::abs(origin.y - ground.y)));
}

// Lays a ribbon of quads from the first point, the head, to the last. A single point gives no
// ribbon but still its head.
void AddTrail(Sprites& sprites, const View& view, const TrailRenderer& trail) {
    const auto& points = trail.Points();
    if (points.empty()) return;
    const Blend blend = trail.glows ? Blend::Additive : Blend::Alpha;
    std::array<Sprites::Vertex, 2> last;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 place = points[i].position;
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float life = InverseLerp(0, trail.time, points[i].age);
        // Half the ribbon is 0.7 widths, so the whole is 1.4: the surplus goes to the dot's faded
        // rims.
        const Vec3 side = Across(view, place, along) * Lerp(trail.startWidth, trail.endWidth, life) * 0.7f;
        const Color8 ink = Sprites::Ink(Lerp(trail.startColor, trail.endColor, life), blend);

        // A slice through the middle of the dot gives the ribbon soft edges.
        const std::array<Sprites::Vertex, 2> edge{{{place - side, {0, 0.5f}, ink}, {place + side, {1, 0.5f}, ink}}};
        // The corners go round the quad; swapping the last two would cross its sides.
        if (i > 0) sprites.AddQuad({last[0], last[1], edge[1], edge[0]});
        last = edge;
    }
    if (trail.headSize <= 0) return;
    const Vec3 head = points.front().position;
    const float reach = trail.headSize / 2;
    const Color halo = trail.headColor;
    // A rim laid over what is behind keeps the dot clear of a pale sky or lawn; the core glows.
    sprites.AddCard(head, view.right * reach, view.up * reach, Sprites::Ink(halo, blend));
    // Laid over the rim at under half its size, and additive whatever the trail's own blend.
    sprites.AddCard(head, view.right * (reach * 0.45f), view.up * (reach * 0.45f),
                    Sprites::Ink(Lerp(halo, Color::white, 0.6f), Blend::Additive));
}

void AddGlow(Sprites& sprites, const View& view, const Light& lamp) {
    // An intensity of 4 gives 0.5, and the square root below lifts that to 0.71 of the alpha, so
    // weak lamps still show.
    const float brightness = Clamp01(lamp.intensity / 8);
    if (brightness < 0.01f) return;
    const float size = std::min(lamp.range * 0.07f, 0.4f);
    // Drawn nearer the eye by its own size, so that the depth test does not cut it off at the
    // lamp's surroundings.
    const Vec3 place = MoveTowards(lamp.GetObject().Position(), view.eye, size);
    const auto glow = [&](float radius, Color color, Blend blend) {
        sprites.AddCard(place, view.right * radius, view.up * radius,
                        Sprites::Ink(color.WithAlpha(color.a * std::sqrt(brightness)), blend));
    };
    // The covering halo comes first; laid last, it would dull the light added by the two smaller
    // cards.
    glow(size, lamp.color.WithAlpha(0.3f), Blend::Alpha);
    glow(size * 0.65f, lamp.color.WithAlpha(0.5f), Blend::Additive);
    glow(size * 0.35f, Color::white.WithAlpha(0.6f), Blend::Additive);
}

void AddParticle(Sprites& sprites, const View& view, const ParticleSprite& particle, Blend blend) {
    const Vec2 half = particle.size / 2.0f;
    // Half the height plus the whole streak bounds the card whichever way it points.
    const float reach = half.y + glm::length(particle.streak);
    if (!view.frustum.Touches({particle.position - reach, particle.position + reach})) return;

    // One that would fill the screen fades away instead.
    const float distance = glm::distance(particle.position, view.eye);
    // With a reach of 0.5, a particle is gone at 0.8 from the eye and full from 2.2, before haze.
    const float clearness = SmoothStep(0.3f, 1.2f + reach, distance - reach) * (1 - view.HazeAt(distance));
    const Color8 ink = Sprites::Ink(particle.color.WithAlpha(particle.color.a * clearness), blend);
    if (ink == Color::clear) return;

    if (IsZero(particle.streak)) {
        // Turns the view's own axes by the particle's angle, so the card faces the camera while it
        // spins.
        const float cos = Cos(particle.angle), sin = Sin(particle.angle);
        sprites.AddCard(particle.position, (view.right * cos + view.up * sin) * half.x,
                        (view.up * cos - view.right * sin) * half.y, ink);
    } else {
        const Vec3 across = Across(view, particle.position, particle.streak);
        // This is the streak's direction as seen from the eye. A streak of 1 across the view and a
        // height of 0.2 give a half length of 0.6, so the card is 1.2 long.
        const Vec3 along = Normalized(glm::cross(particle.position - view.eye, across));
        sprites.AddCard(particle.position, across * half.x, along * half.y + particle.streak / 2.0f, ink);
    }
}

/// The farthest first.
std::vector<const ParticleEffect*> EffectsInReach(const View& view, const Graphics& graphics) {
    // Effects around the camera count as distance 0: they are in reach unless their draw distance
    // is negative, and are drawn last.
    const auto distance = [&](const ParticleEffect* effect) {
        return effect->settings.aroundCamera ? 0 : glm::distance(effect->GetObject().Position(), view.eye);
    };
    std::vector<const ParticleEffect*> effects;
    for (const ParticleEffect* effect : graphics.effects)
        if (distance(effect) <= effect->settings.drawDistance * view.reach &&
            view.camera.layers.Has(effect->GetObject().GetLayer()))
            effects.push_back(effect);
    // The layers on one object keep the order that they were added in.
    std::ranges::sort(effects, {}, [&](const ParticleEffect* effect) {
        const auto& siblings = effect->GetObject().Components();
        // Negated, the greatest distance sorts first; the place among the object's components
        // settles ties.
        return std::pair(-distance(effect),
                         std::ranges::find(siblings, effect, &std::unique_ptr<Component>::get) - siblings.begin());
    });
    return effects;
}

}  // namespace

EffectSprites::EffectSprites() : dot(std::make_shared<Texture>(PaintDot())) { dot->mipmaps = false; }

Sprites EffectSprites::Blobs(const View& view, const Lighting& lighting, const Graphics& graphics) const {
    Sprites sprites;
    sprites.SetTexture(dot);
    for (const MeshRenderer* renderer : graphics.renderers) {
        if (renderer->blobRadius <= 0 && renderer->blobs.empty()) continue;
        const Transform& world = renderer->GetObject().World();
        // Measured to the nearest part of the bounds, with the same distance limit as the mesh
        // itself.
        if (Distance(renderer->WorldBounds(), view.eye) > renderer->drawDistance * view.reach) continue;

        // Only the x scale counts, and its sign is dropped so that a mirrored object keeps a
        // positive radius.
        const float scale = std::abs(world.scale.x);
        if (renderer->blobRadius > 0) AddOwnBlob(sprites, view, lighting, *renderer, renderer->blobRadius * scale);
        // These are placed by the object's transform alone, with no search for the ground and no
        // fading by height.
        for (const MeshRenderer::Blob& blob : renderer->blobs)
            AddBlob(sprites, view, lighting, world.Point(blob.centre), blob.radius * scale, 1);
    }
    return sprites;
}

Sprites EffectSprites::Airborne(const View& view, const Graphics& graphics) const {
    Sprites sprites;
    sprites.SetTexture(dot);
    // Trails and glows are added before the particles, so particles are laid over them whatever
    // their distance.
    for (const TrailRenderer* trail : graphics.trails) AddTrail(sprites, view, *trail);
    for (const Light* lamp : graphics.lights) AddGlow(sprites, view, *lamp);

    std::vector<ParticleSprite> particles;
    for (const ParticleEffect* effect : EffectsInReach(view, graphics)) {
        // The list is emptied for each effect but keeps its memory.
        particles.clear();
        effect->CollectSprites(view.eye, particles);
        sprites.SetTexture(effect->settings.texture ? effect->settings.texture : dot);
        for (const ParticleSprite& particle : particles) AddParticle(sprites, view, particle, effect->settings.blend);
    }
    return sprites;
}

Sprites GizmoSprites(const View& view, const Graphics& graphics) {
    Gizmos gizmos;
    // Components of the selected object record their lines here; with nothing selected the result
    // is empty.
    if (graphics.selected) graphics.selected->Notify([&](Component& component) { component.OnDrawGizmos(gizmos); });

    Sprites sprites;
    sprites.SetTexture({});
    for (const auto& [from, to, color] : gizmos.Segments()) {
        const Vec3 across = Across(view, from, to - from);
        // One pixel to each side at both ends keeps a line two pixels thick at any distance: at 50
        // pixels per metre the offset is 0.02.
        const Vec3 atFrom = across / view.PixelsPerMetre(from), atTo = across / view.PixelsPerMetre(to);
        const Color8 ink = Sprites::Ink(color);
        sprites.AddQuad(
            {{{from - atFrom, {}, ink}, {from + atFrom, {}, ink}, {to + atTo, {}, ink}, {to - atTo, {}, ink}}});
    }
    return sprites;
}
