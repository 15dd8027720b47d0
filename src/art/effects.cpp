/*
 * Describes each ready-made effect as a list of particle layers and attaches them to an object.
 * AddEffect asks LayersOf for the list, and LayersOf calls the builder for that effect; Twinkles,
 * Flash and FlyingStars make layers that several effects share. The order of a list matters twice:
 * later layers are drawn in front, and the first is the one that AddEffect returns. One-shot
 * effects emit bursts within a short duration, while the others loop.
 */
#include "art/effects.h"

#include "art/effect_pictures.h"
#include "art/palette.h"
#include "platform/core/scene.h"

namespace {

using Layers = std::vector<ParticleSettings>;
using enum ParticleSettings::Shape;
using namespace EffectPictures;

constexpr float instant = 0.05f;  // a round so short that the effect can be played again at once
constexpr Color faded = Color::white.WithAlpha(0);

// The curves pair a share of the particle's life with a share of its size. Here a coin that lives
// for 1 s is at full size from 0.1 s to 0.75 s and then shrinks to nothing.
const Curve popAndShrink{{{0, 0.2f}, {0.1f, 1}, {0.75f, 1}, {1, 0}}};
const Curve swellAndShrink{{{0, 0.35f}, {0.2f, 0.85f}, {0.5f, 1}, {0.8f, 0.7f}, {1, 0}}};
// Dips to 0.55 between two peaks, so a sparkle flashes twice. This is the size curve; Twinkle with
// a capital is the picture.
const Curve twinkle{{{0, 0}, {0.2f, 1}, {0.45f, 0.55f}, {0.7f, 1}, {1, 0}}};
// For particles that come and go in plain view; the four whites keep them solid through the middle
// of their lives.
const std::vector<Color> fadeInAndOut{faded, Color::white, Color::white, Color::white, Color::white, faded};

ParticleSettings Twinkles(Assets& assets, int count, Vec3 centre) {
    return {.duration = instant,
            .bursts = {{0, count}},
            .shape = Sphere,
            .offset = centre,
            .radius = 0.6f,
            .lifetime = {0.6f, 1.1f},
            .speed = {1.5f, 4},
            .drag = 3,
            .size = {0.2f, 0.42f},
            .sizeOverLife = twinkle,
            .colors = {Palette::white, Palette::butter},
            .texture = Twinkle(assets)};
}

/// A comic-book flash.
ParticleSettings Flash(Assets& assets, float size, float seconds) {
    // A single particle that stays where it is, turned at random so that repeated hits don't look
    // alike. The draw distance grows with the size: 1.1 is seen from 66 and 5.5 from 330.
    return {.duration = instant,
            .bursts = {{0, 1}},
            .lifetime = seconds,
            .speed = 0,
            .size = size,
            .sizeOverLife = {{{0, 0.3f}, {0.3f, 1}, {0.7f, 0.9f}, {1, 0.2f}}},
            .angle = {0, 360},
            .spin = 60,
            .texture = Bang(assets),
            .drawDistance = size * 60};
}

ParticleSettings FlyingStars(Assets& assets, int count, float scale) {
    // The scale multiplies speed, gravity, size and draw distance but not lifetime or drag, so the
    // burst keeps its shape and timing. A scale of 3 gives speeds of 10.5 to 16.5 and a gravity of
    // 15; scaling only some of these would change the arcs.
    return {.duration = instant,
            .bursts = {{0, count}},
            .spread = 100,
            .lifetime = {0.5f, 0.7f},
            .speed = {3.5f * scale, 5.5f * scale},
            .gravity = 5 * scale,
            .drag = 3,
            .size = {0.2f * scale, 0.32f * scale},
            .sizeOverLife = popAndShrink,
            .angle = {0, 360},
            .spin = {-400, 400},
            .texture = Star(assets),
            .drawDistance = 60 * scale};
}

Layers Confetti(Assets& assets) {
    using namespace Palette;
    // 150 pieces in three bursts. The duration has to outlast the last burst at 0.3 s; a piece
    // from that one lives until 3.1 s at the latest. They keep their full size for 85 % of their
    // lives.
    return {{.duration = 0.4f,
             .bursts = {{0, 80}, {0.15f, 40}, {0.3f, 30}},
             .radius = 0.2f,
             .spread = 42,
             .lifetime = {2, 2.8f},
             .speed = {6, 13},
             .gravity = 3.6f,
             .drag = 2.8f,
             .sway = 0.15f,
             .size = {0.12f, 0.2f},
             .sizeOverLife = {{{0.85f, 1}, {1, 0}}},
             .angle = {0, 360},
             .spin = {-260, 260},
             .flip = 520,
             .colors = {pink, gold, teal, blue, violet, coral, lime, white},
             .texture = Paper(assets)},
            Twinkles(assets, 12, {0, 1.6f, 0})};
}

Layers CoinBurst(Assets& assets) {
    // Ten coins at once and about 30 * 0.3 = 9 more while it lasts. The last can live until 0.3 +
    // 1.15 = 1.45 s. The small angles keep the star on the coin almost upright while the coin
    // flips.
    return {{.duration = 0.3f,
             .rate = 30,
             .bursts = {{0, 10}},
             .radius = 0.15f,
             .spread = 30,
             .lifetime = {0.9f, 1.15f},
             .speed = {4.5f, 6.5f},
             .gravity = 9,
             .size = {0.28f, 0.36f},
             .sizeOverLife = popAndShrink,
             .angle = {-20, 20},
             .flip = 480,
             .texture = Coin(assets)},
            Twinkles(assets, 10, {0, 1, 0})};
}

Layers DustPuff(Assets& assets) {
    // The negative gravity makes the puffs rise, and the strong drag stops their outward rush
    // early, so they billow close to where they started.
    return {{.duration = instant,
             .bursts = {{0, 12}},
             .shape = Ring,
             .offset = {0, 0.2f, 0},
             .radius = 0.2f,
             .spread = 20,
             .lifetime = {0.45f, 0.7f},
             .speed = {2.2f, 3.6f},
             .gravity = -1,
             .drag = 5,
             .size = {0.32f, 0.55f},
             .sizeOverLife = swellAndShrink,
             .angle = {-40, 40},
             .spin = {-70, 70},
             .colors = {Palette::white, Palette::cream},
             .texture = Puff(assets)}};
}

Layers ThrowWhoosh(Assets& assets) {
    // Streaks and two hoops. The second hoop starts at 0.07 s, which must stay below the layer's
    // duration of 0.1 s, and trails the first. Each grows from 0.2 * 1.5 = 0.3 to 1.5 while it
    // fades.
    return {{.duration = instant,
             .bursts = {{0, 12}},
             .radius = 0.3f,
             .direction = Axis::forward,
             .spread = 32,
             .lifetime = {0.25f, 0.45f},
             .speed = {6, 11},
             .drag = 4,
             .size = {0.06f, 0.1f},
             .stretch = 0.12f,
             .colors = {Palette::white, Palette::butter},
             .colorOverLife = {Color::white, Color::white, faded},
             .texture = Drop(assets)},
            {.duration = 0.1f,
             .bursts = {{0, 1}, {0.07f, 1}},
             .direction = Axis::forward,
             .lifetime = 0.3f,
             .speed = 5,
             .drag = 4,
             .size = 1.5f,
             .sizeOverLife = {{{0, 0.2f}, {0.4f, 0.75f}, {1, 1}}},
             .colorOverLife = {Color::white, faded},
             .texture = Hoop(assets)}};
}

Layers Explosion(Assets& assets) {
    using namespace Palette;
    // For the two cloud layers. The flash is drawn up to 330 and the stars up to 180, so from far
    // off only the clouds are left.
    constexpr float seenFrom = 400;
    // The pale smoke comes first to lie behind the fire, though it starts 0.1 s later. Its
    // duration must be longer than that delay or the burst would not happen. The last puff is gone
    // by 0.1 + 1.7 = 1.8 s. In the second layer the colours over life tint white puffs from cream
    // through gold to coral, which makes the fireball.
    return {{.duration = 0.15f,
             .bursts = {{0.1f, 11}},
             .shape = Sphere,
             .offset = {0, 0.6f, 0},
             .radius = 1,
             .lifetime = {1.1f, 1.7f},
             .speed = {4, 7},
             .gravity = -4,
             .drag = 3.5f,
             .size = {1.6f, 2.6f},
             .sizeOverLife = swellAndShrink,
             .angle = {-40, 40},
             .spin = {-35, 35},
             .colors = {white, Color::Hex(0xeee6fa), Color::Hex(0xd9cff0)},
             .texture = Puff(assets),
             .drawDistance = seenFrom},
            {.duration = instant,
             .bursts = {{0, 11}},
             .shape = Sphere,
             .offset = {0, 0.4f, 0},
             .radius = 0.6f,
             .lifetime = {0.45f, 0.75f},
             .speed = {6, 10},
             .gravity = -3,
             .drag = 6,
             .size = {1.5f, 2.4f},
             .sizeOverLife = swellAndShrink,
             .angle = {-40, 40},
             .spin = {-80, 80},
             .colors = {white, cream},
             .colorOverLife = {cream, butter, gold, orange, coral},
             .texture = Puff(assets),
             .drawDistance = seenFrom},
            Flash(assets, 5.5f, 0.24f),
            FlyingStars(assets, 10, 3)};
}

Layers DizzyStars(Assets& assets) {
    // Each star sets off from the same place, so they end up evenly spaced.
    return {{.loop = true,
             .prewarm = true,
             .rate = 2.5f,
             .offset = {0.36f, 0, 0},
             .local = true,
             .lifetime = 2,
             .speed = 0,
             .orbit = 360,
             .size = 0.22f,
             .sizeOverLife = {{{0, 0}, {0.08f, 1}, {0.92f, 1}, {1, 0}}},
             .angle = {0, 360},
             .spin = 160,
             .texture = Star(assets)}};
}

Layers SparkleMarker(Assets& assets) {
    // The sparkles have no speed of their own: the negative gravity lifts them and the orbit
    // carries them round. About 16 * 1.55 = 25 are alive at a time, and prewarming shows them all
    // from the first frame.
    return {{.loop = true,
             .prewarm = true,
             .rate = 16,
             .shape = Ring,
             .offset = {0, 0.1f, 0},
             .radius = 0.9f,
             .local = true,
             .lifetime = {1.2f, 1.9f},
             .speed = 0,
             .gravity = -2,
             .drag = 1.5f,
             .orbit = 70,
             .size = {0.22f, 0.42f},
             .sizeOverLife = twinkle,
             .colors = {Palette::white, Palette::gold, Palette::butter, Palette::pink},
             .texture = Twinkle(assets),
             .drawDistance = 50}};
}

Layers FountainSpray(Assets& assets) {
    const std::vector<Color> water{Palette::white, Color::Hex(0xc8efff), Palette::glass};
    // Speed, gravity and lifetime set the height together. A drop sent straight up at 6.2 climbs
    // 6.2 * 6.2 / (2 * 9.8) = 1.96 m, and after 1.4 s it is 0.92 m below the origin. A longer life
    // lets the water fall further down.
    return {{.loop = true,
             .prewarm = true,
             .rate = 170,
             .radius = 0.05f,
             .spread = 11,
             .lifetime = {1.2f, 1.4f},
             .speed = {5.4f, 6.2f},
             .gravity = 9.8f,
             .size = {0.05f, 0.1f},
             .stretch = 0.045f,
             .colors = water,
             .colorOverLife = {Color::white, Color::white, Color::white, Color::white.WithAlpha(0.5f)},
             .texture = Drop(assets)}};
}

Layers Smoke(Assets& assets) {
    // Not local, so the puffs stay in the world when the object moves on. They end at their full
    // size, so the fade to clear is what keeps them from vanishing abruptly. Without prewarming
    // the trail builds up from nothing.
    return {{.loop = true,
             .rate = 14,
             .radius = 0.08f,
             .spread = 18,
             .lifetime = {1.2f, 1.7f},
             .speed = {0.8f, 1.3f},
             .gravity = -0.5f,
             .drag = 0.5f,
             .sway = 0.08f,
             .size = {0.6f, 0.9f},
             .sizeOverLife = {{{0, 0.2f}, {0.5f, 0.85f}, {1, 1}}},
             .angle = {-40, 40},
             .spin = {-40, 40},
             .colorOverLife = {Color::white, Color::white.WithAlpha(0.85f), Color::white.WithAlpha(0.6f), faded},
             .texture = Puff(assets),
             .drawDistance = 150}};
}

Layers Flame(Assets& assets) {
    // Local, so the flame stays on a burner that moves. The last colour is a clear coral and not a
    // clear white, so that the tips stay reddish as they fade.
    return {{.loop = true,
             .rate = 40,
             .radius = 0.1f,
             .spread = 8,
             .local = true,
             .lifetime = {0.3f, 0.45f},
             .speed = {1.0f, 1.5f},
             .size = {0.5f, 0.8f},
             .sizeOverLife = {{{0, 0.6f}, {0.3f, 1}, {1, 0.15f}}},
             .angle = {0, 360},
             .spin = {-200, 200},
             .colors = {Palette::white, Palette::butter},
             .colorOverLife = {Palette::butter, Palette::gold, Palette::orange, Palette::coral.WithAlpha(0)},
             .texture = Puff(assets),
             .drawDistance = 120}};
}

Layers Whirl(Assets& assets) {
    // Full size from 20 % to 80 % of a puff's life and nothing at either end, so none pops into
    // view on the ring.
    const Curve grow{{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
    // At 320 degrees a second a puff that lives for 1.1 to 1.5 s goes round about once, from 352
    // to 480 degrees. The sparkles are faster, slightly further out and drawn in front. Both
    // layers are local and so follow the object.
    return {{.loop = true,
             .prewarm = true,
             .rate = 40,
             .shape = Ring,
             .offset = {0, -0.7f, 0},
             .radius = 2.0f,
             .local = true,
             .lifetime = {1.1f, 1.5f},
             .speed = 0.2f,
             .gravity = -2.2f,
             .orbit = 320,
             .size = {0.5f, 0.85f},
             .sizeOverLife = grow,
             .angle = {0, 360},
             .spin = {-90, 90},
             .colors = {Palette::white, Palette::sky, Palette::blush},
             .colorOverLife = {Color::white.WithAlpha(0.8f), Color::white.WithAlpha(0.6f), faded},
             .texture = Puff(assets)},
            {.loop = true,
             .prewarm = true,
             .rate = 14,
             .shape = Ring,
             .radius = 2.1f,
             .local = true,
             .lifetime = {0.8f, 1.2f},
             .speed = 0.3f,
             .gravity = -1,
             .orbit = 380,
             .size = {0.18f, 0.3f},
             .sizeOverLife = twinkle,
             .colors = {Palette::white, Palette::gold, Palette::pink},
             .texture = Twinkle(assets)}};
}

Layers Rain(Assets& assets) {
    // With a lifetime of 1 s the rate is also the number of drops alive, 1200. They fall 11 to 14
    // m in that time, about the height of the box. A larger box needs a higher rate to look as
    // dense.
    return {{.loop = true,
             .prewarm = true,
             .rate = 1200,
             .shape = Box,
             .boxSize = {20, 12, 20},
             .direction = {0.12f, -1, 0},
             .aroundCamera = true,
             .lifetime = 1,
             .speed = {11, 14},
             .size = {0.018f, 0.03f},
             .stretch = 0.05f,
             .colors = {Color::Hex(0xe4f2ff, 0.8f)},
             .texture = Drop(assets)}};
}

Layers Snow(Assets& assets) {
    // 280 a second for 5 s keeps 1400 flakes in the air. A flake sinks only 4 to 7.5 m in its
    // life, so it can appear and end in mid-air, which the fade hides. Angles up to 60 degrees are
    // enough because the six-armed picture repeats after that.
    return {{.loop = true,
             .prewarm = true,
             .rate = 280,
             .shape = Box,
             .boxSize = {22, 12, 22},
             .direction = {0.2f, -1, 0},
             .spread = 15,
             .aroundCamera = true,
             .lifetime = 5,
             .speed = {0.8f, 1.5f},
             .sway = 0.2f,
             .size = {0.08f, 0.17f},
             .angle = {0, 60},
             .spin = {-70, 70},
             .colorOverLife = fadeInAndOut,
             .texture = Snowflake(assets)}};
}

/// From the back to the front.
Layers LayersOf(Effect effect, Assets& assets) {
    // Snow leaves the switch for the return below it, so that the function returns on every path.
    // An effect that is added without a case here would also turn into snow.
    switch (effect) {
        case Effect::Confetti: return Confetti(assets);
        case Effect::CoinBurst: return CoinBurst(assets);
        // The same two layers that finish the explosion, at a smaller size and with the stars in
        // front of the flash.
        case Effect::HitStars: return {Flash(assets, 1.1f, 0.22f), FlyingStars(assets, 8, 1)};
        case Effect::DustPuff: return DustPuff(assets);
        case Effect::ThrowWhoosh: return ThrowWhoosh(assets);
        case Effect::Explosion: return Explosion(assets);
        case Effect::DizzyStars: return DizzyStars(assets);
        case Effect::SparkleMarker: return SparkleMarker(assets);
        case Effect::FountainSpray: return FountainSpray(assets);
        case Effect::Smoke: return Smoke(assets);
        case Effect::Flame: return Flame(assets);
        case Effect::Whirl: return Whirl(assets);
        case Effect::Rain: return Rain(assets);
        case Effect::Snow: break;
    }
    return Snow(assets);
}

}  // namespace

ParticleEffect& AddEffect(Object& object, Effect effect) {
    std::vector<ParticleEffect*> added;
    // The list is a temporary that lives until the loop ends, so its settings can be moved out.
    // The object must already belong to a scene, which supplies the assets.
    for (ParticleSettings& layer : LayersOf(effect, object.GetScene().GetAssets()))
        added.push_back(&object.Add<ParticleEffect>(std::move(layer)));
    // Relies on there being at least one layer, which holds for all the builders above.
    return *added.front();
}
