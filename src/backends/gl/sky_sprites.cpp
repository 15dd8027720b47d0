/*
 * Paints the sun and cloud textures on the CPU and lays out the sky as sprites around the eye.
 * Build adds the gradient first, then the sun, then the clouds, and since sprites blend in that
 * order, clouds pass in front of the sun. The cloud texture is kept between calls and painted
 * again only when the sky's cloud colours change. Projection goes with these sprites, as their
 * positions are directions and not places in the world.
 */
#include "backends/gl/sky_sprites.h"

#include "platform/core/random.h"

namespace {

constexpr int cloudShapes = 4;  // one above the other in their texture
constexpr glm::ivec2 cloudSize{256, 128};

struct Puff {
    Vec2 centre;  // from the middle of the cloud's base, in cloud heights
    float radius;
};

/// Each cloud's puffs, from the back to the front.
const std::array<std::vector<Puff>, cloudShapes> cloudPuffs{{
    {{{-0.05f, 0.46f}, 0.36f},
     {{0.34f, 0.32f}, 0.27f},
     {{-0.44f, 0.25f}, 0.25f},
     {{0.66f, 0.15f}, 0.19f},
     {{-0.73f, 0.12f}, 0.15f},
     {{-0.12f, 0.14f}, 0.22f},
     {{0.26f, 0.1f}, 0.18f}},
    {{{0.2f, 0.38f}, 0.3f},
     {{-0.22f, 0.32f}, 0.24f},
     {{0.55f, 0.2f}, 0.2f},
     {{-0.54f, 0.17f}, 0.18f},
     {{-0.78f, 0.1f}, 0.11f},
     {{0.79f, 0.1f}, 0.12f},
     {{0.22f, 0.1f}, 0.19f},
     {{-0.16f, 0.1f}, 0.2f}},
    {{{-0.18f, 0.55f}, 0.28f},
     {{0.18f, 0.44f}, 0.25f},
     {{-0.44f, 0.27f}, 0.27f},
     {{0.46f, 0.2f}, 0.24f},
     {{0.0f, 0.18f}, 0.29f},
     {{0.74f, 0.1f}, 0.13f}},
    {{{-0.25f, 0.27f}, 0.25f},
     {{0.14f, 0.22f}, 0.2f},
     {{-0.58f, 0.13f}, 0.16f},
     {{0.44f, 0.14f}, 0.16f},
     {{0.68f, 0.08f}, 0.11f},
     {{-0.05f, 0.07f}, 0.14f}},
}};

Color CloudPixel(const std::vector<Puff>& puffs, Vec2 point, Color top, Color base) {
    constexpr float softness = 0.02f, bellyRadius = 0.11f, bellyReach = 0.62f;
    // The belly joins the puffs up and gives the cloud its flat base.
    float depth = bellyRadius - glm::distance(point, {std::clamp(point.x, -bellyReach, bellyReach), bellyRadius});
    float roundness = -0.6f;
    for (const Puff& puff : puffs) {
        const float inside = puff.radius - glm::distance(point, puff.centre);
        // A later puff replaces the shading of those before it, which is what puts it in front.
        roundness = Lerp(roundness, (point.y - puff.centre.y) / puff.radius, SmoothStep(-0.03f, 0.07f, inside));
        depth = std::max(depth, inside);
    }
    const float light = 0.3f + roundness * 0.3f + point.y * 1.3f;
    // Taking the lesser of depth and height cuts everything off at y = 0, with a soft edge.
    return Lerp(base, top, light).WithAlpha(SmoothStep(0, softness, std::min(depth, point.y)));
}

Bitmap PaintClouds(Color top, Color base) {
    Bitmap bitmap(cloudSize.x, cloudSize.y * cloudShapes);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            // Heights count from a base eight rows above the bottom of each shape: row 0 is at
            // 0.94 and row 120 at 0. The clear rows below keep neighbouring shapes apart.
            const Vec2 point = Vec2(x - cloudSize.x / 2, cloudSize.y - 8 - y % cloudSize.y) / float{cloudSize.y};
            bitmap.At(x, y) = CloudPixel(cloudPuffs[y / cloudSize.y], point, top, base);
        }
    return bitmap;
}

Bitmap PaintSun() {
    Bitmap bitmap(128, 128);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const float out = glm::length(Vec2(x, y) - 63.5f) / 63;
            const float halo = std::pow(Clamp01(1 - out), 2.0f);
            // The disc is solid out to 0.24 of the radius. The halo falls to 0 at the rim, 0.25
            // halfway, so the square card does not show.
            bitmap.At(x, y) = Color::white.WithAlpha(std::max(SmoothStep(0.27f, 0.24f, out), halo));
        }
    return bitmap;
}

Vec3 Direction(float heading, float elevation) { return Euler(-elevation, heading, 0) * Axis::forward; }

void AddGradient(Sprites& sprites, const Sky& sky) {
    constexpr float slice = 22.5f;
    // Elevation in degrees, and how far the colour has gone from horizon to zenith: a quarter at 6
    // degrees, all of it from 50.
    constexpr std::array<Vec2, 6> bands{{{1, 0}, {6, 0.25f}, {14, 0.53f}, {28, 0.82f}, {50, 1}, {90, 1}}};
    const auto corner = [&](float heading, Vec2 band) {
        return Sprites::Vertex{Direction(heading, band.x), {}, Lerp(sky.horizon, sky.zenith, band.y)};
    };
    sprites.SetTexture({});
    for (std::size_t i = 1; i < bands.size(); ++i)
        for (float heading = 0; heading < 360; heading += slice)
            sprites.AddQuad({corner(heading, bands[i - 1]), corner(heading + slice, bands[i - 1]),
                             corner(heading + slice, bands[i]), corner(heading, bands[i])});
}

}  // namespace

SkySprites::SkySprites() : sun(std::make_shared<Texture>(PaintSun())) { sun->mipmaps = false; }

Sprites SkySprites::Build(const View& view, double seconds) {
    const Sky& sky = view.sky;
    Sprites sprites;
    AddGradient(sprites, sky);

    if (sky.sunDisc.a > 0) {
        // Half the card's width at distance 1, so the card spans about 28 degrees and the disc
        // about 7.
        constexpr float size = 0.25f;
        const Quat facing = LookRotation(sky.towardsSun);
        sprites.SetTexture(sun);
        sprites.AddCard(sky.towardsSun, facing * Axis::right * size, facing * Axis::up * size,
                        Sprites::Ink(sky.sunDisc));
    }
    AddClouds(sprites, sky, seconds);
    return sprites;
}

void SkySprites::AddClouds(Sprites& sprites, const Sky& sky, double seconds) {
    if (!clouds || cloudTop != sky.cloudTop || cloudBase != sky.cloudBase) {
        cloudTop = sky.cloudTop;
        cloudBase = sky.cloudBase;
        clouds = std::make_shared<Texture>(PaintClouds(cloudTop, cloudBase));
        clouds->mipmaps = false;
    }
    sprites.SetTexture(clouds);

    // From the horizon up: higher clouds are nearer, so they are larger, faster and less hazy.
    constexpr float goldenAngle = 137.5f;
    const int count = static_cast<int>(sky.cloudCover * 48);
    // The fixed seed gives each cloud the same size and width on every call. Drawing another
    // number in the loop would change the clouds after it.
    Random chance(7);
    for (int i = 0; i < count; ++i) {
        const float nearness = static_cast<float>(i) / static_cast<float>(count);
        // The remainder is taken in double, so that drift stays smooth after a long time.
        const auto drift = static_cast<float>(std::fmod(seconds * (0.1 + 0.25 * nearness), 360));
        // Elevation climbs from 6 degrees towards 36, at 13.5 halfway. Steps of the golden angle
        // spread the clouds around without visible rows.
        const Quat facing = Euler(-(6 + 30 * nearness * nearness), static_cast<float>(i) * goldenAngle + drift, 0);
        const float size = Lerp(0.05f, 0.1f, nearness) * chance.Range(0.8f, 1.25f) * (0.6f + 0.8f * sky.cloudCover);
        // A negative width mirrors the cloud; SpritePainter draws without culling, so it still
        // shows.
        const float width = chance.Range(2, 2.5f) * (chance.Value() < 0.5f ? -1 : 1);
        const auto shape = static_cast<float>(i % cloudShapes);
        // Each shape is a quarter of the texture: shape 2 runs from 0.5 to 0.75.
        sprites.AddCard(facing * Axis::forward, facing * Axis::right * size * width, facing * Axis::up * size,
                        Sprites::Ink(Color::white.WithAlpha(Lerp(0.7f, 1, nearness * 2))), {0, shape / cloudShapes},
                        {1, (shape + 1) / cloudShapes});
    }
}

Mat4 SkySprites::Projection(const View& view) {
    constexpr float almostFarthest = 0.999999f;
    // Cutting the view down to its rotation keeps the sky centred on the eye.
    Mat4 rows = glm::transpose(view.camera.Projection(0.1f, 2) * Mat4(glm::mat3(view.camera.View())));
    // Depth becomes w times almost 1, so after the division every point lies just inside the far
    // plane and is not clipped.
    rows[2] = rows[3] * almostFarthest;
    return glm::transpose(rows);
}
