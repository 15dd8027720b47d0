/*
 * Draws small scenes with the OpenGL renderer and compares single pixels of the picture read back.
 * The fixture sets up a window, a renderer, a camera looking straight down and an unlit material,
 * so a coloured tile shows its exact colour. Tests place tiles, call Draw, which also refreshes
 * the picture, and then look up a world point through the camera or a pixel directly. Seen and
 * Pixel show the last picture drawn, so a change needs another Draw first.
 */
#include "backends/gl/gl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

constexpr glm::ivec2 screen{320, 180};

/// A level square, facing up.
MeshPtr Tile(float size, Color color) {
    // Both triangles run the same way round: for corners at 1, the first two edges (0, 0, 2) and
    // (2, 0, 2) have the cross product (0, 4, 0), which points up.
    auto mesh = std::make_shared<Mesh>(Mesh{.indices = {0, 1, 2, 0, 2, 3}});
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        mesh->vertices.push_back({.position = corner * size / 2.0f, .color = color});
    mesh->Commit();
    return mesh;
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// Looks down on the origin from 10 m.
class RendererTest : public EngineTest {
protected:
    RendererTest() { graphics.screenSize = screen; }

    MeshRenderer& Add(Vec3 position, MeshPtr mesh) {
        return scene.Add("Tile", position).Add<MeshRenderer>(std::move(mesh), unlit);
    }
    DrawStatistics Draw() {
        const DrawStatistics statistics = renderer->Draw(graphics, overlay, 0);
        picture = renderer->ReadPixels();
        return statistics;
    }
    // Rows of the picture run against the y of `place`: y 0 reads row 179 and y 179 reads row 0.
    Vec3 Pixel(glm::ivec2 place) const { return Rgb(picture.At(place.x, screen.y - 1 - place.y).Unpacked()); }
    Vec3 Seen(Vec3 point) const { return Pixel(camera.WorldToScreen(point)); }

    // Declared before the renderer, as OpenGL needs the window's context, and so destroyed after
    // it.
    std::unique_ptr<Window> window = MakeSdlWindow({screen, true});
    std::unique_ptr<Renderer> renderer = MakeGlRenderer();
    Graphics& graphics = engine.GetGraphics();
    Camera& camera = scene.Add("Camera", {{0, 10, 0}, Euler(90, 0, 0)}).Add<Camera>();
    MaterialPtr unlit = std::make_shared<Material>(Material{.lit = false});
    const Vec3 background = Rgb(Sky{}.horizon);
    Overlay overlay;
    Bitmap picture;
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysAndOnlyFromTheFront) {
    Add({3, 0, 2}, Tile(2, Color::red));
    // A negative scale turns the winding round, yet the tile must still show its front.
    Add({-3, 0, 2}, Tile(2, Color::green)).GetObject().SetLocalScale({-1, 1, 1});
    // Turned over, it shows the camera its back, so the background is expected there.
    Add({0, 0, -3}, Tile(2, Color::blue)).GetObject().SetRotation(Euler(180, 0, 0));
    auto& figure = scene.Add("Figure").Add<SkinnedMeshRenderer>(Tile(1, Color::cyan), unlit);
    // The one skin matrix moves the tile from the origin to z 1, so it is only seen there if this
    // runs before the skin is read.
    figure.beforeDraw = [&] { figure.skin = {At({0, 0, 1}).Matrix()}; };

    for (const int quality : {0, 1, 2}) {
        graphics.SetQuality(quality);
        Draw();
        EXPECT_TRUE(Near(Seen({3, 0, 2}), {1, 0, 0}, 0.02f));
        EXPECT_TRUE(Near(Seen({-3, 0, 2}), {0, 1, 0}, 0.02f));
        EXPECT_TRUE(Near(Seen({0, 0, -3}), background, 0.02f));
        EXPECT_TRUE(Near(Seen({0, 0, 1}), {0, 1, 1}, 0.02f));
    }
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatCannotBeSeenIsNotDrawn) {
    graphics.SetQuality(0);
    const DrawStatistics empty = Draw();
    const MeshPtr tile = Tile(1, Color::red);
    for (float x = -4; x <= 4; x += 2) Add({x, 0, 0}, tile);
    Add({50, 0, 0}, tile);
    // The camera is about 10.2 m away, beyond the 5 m allowed.
    Add({0, 0, 2}, tile).drawDistance = 5;
    Add({0, 0, 4}, tile).GetObject().SetActive(false);

    const DrawStatistics full = Draw();
    EXPECT_EQ(full.drawCalls - empty.drawCalls, 1);
    // Only the five tiles from x -4 to 4 count, at two triangles each; the one at x 50 is out of
    // view and the last is switched off.
    EXPECT_EQ(full.triangles - empty.triangles, 5 * 2);
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunOrAsBlobsAtTheLowestQuality) {
    Add({}, Tile(40, Color::white)).material = nullptr;
    Add({0, 4, 0}, Tile(2, Color::red));
    Add({-5, 1, 0}, Tile(0.3f, Color::red)).blobRadius = 1.5f;
    const Vec3 towardsSun = Sky{}.towardsSun;
    // Follows the sun's ray from the tile at height 4 down to the floor: with towardsSun (0.6,
    // 0.8, 0) that gives (-3, 0, 0). The blob point lies within the radius of 1.5 but beside the
    // small tile, which would hide its centre.
    const Vec3 inShadow = Flat(towardsSun) * (-4 / towardsSun.y), inBlob{-5, 0, 0.5f};

    for (const int quality : {0, 1, 2}) {
        graphics.SetQuality(quality);
        Draw();
        const Vec3 sunlit = Seen({5, 0, -4}), shaded = Seen(quality == 0 ? inBlob : inShadow);
        EXPECT_LT(shaded.r, sunlit.r - 0.15f) << quality;
        EXPECT_GT(shaded.b, shaded.r) << quality;
        // The other kind of shadow must be absent, so its place is as bright as the open floor.
        EXPECT_TRUE(Near(Seen(quality == 0 ? inShadow : inBlob), sunlit, 0.03f)) << quality;
    }
}

TEST_F(RendererTest, ChangedAndReplacedAssetsAreTakenAnew) {
    MeshRenderer& tile = Add({}, Tile(4, Color::red));
    // Draws once first, so that the changes below meet assets the renderer has already used.
    Draw();
    for (Vertex& vertex : tile.mesh->vertices) vertex.color = Color::green;
    tile.mesh->Commit();
    Draw();
    EXPECT_TRUE(Near(Seen({}), {0, 1, 0}, 0.02f));

    // White lets the texture's colour through unchanged.
    tile.mesh = Tile(4, Color::white);
    unlit->mainTexture = std::make_shared<Texture>(Bitmap(1, 2, Color::blue));
    Draw();
    EXPECT_TRUE(Near(Seen({}), {0, 0, 1}, 0.02f));
    unlit->mainTexture->Edit(0, 1).At(0, 0) = Color::cyan;
    Draw();
    EXPECT_TRUE(Near(Seen({}), {0, 1, 1}, 0.02f));
}

TEST_F(RendererTest, AnInsetCameraKeepsToItsViewport) {
    Add({}, Tile(40, Color::red));
    Add({100, 0, 0}, Tile(40, Color::blue));
    // Covers 80 by 90 pixels of the screen. Of the points below, (70, 80) lies inside, (90, 80)
    // beside it and (70, 100) beyond its height.
    scene.Add("Inset", {{100, 10, 0}, Euler(90, 0, 0)}).Add<Camera>().viewport = {0, 0, 0.25f, 0.5f};
    Draw();
    EXPECT_TRUE(Near(Pixel({70, 80}), {0, 0, 1}, 0.02f));
    EXPECT_TRUE(Near(Pixel({90, 80}), {1, 0, 0}, 0.02f));
    EXPECT_TRUE(Near(Pixel({70, 100}), {1, 0, 0}, 0.02f));
}

TEST_F(RendererTest, TheOverlayBlendsWithoutDarkFringes) {
    Add({}, Tile(40, Color::red));
    Bitmap halfClear(2, 1, Color::clear);
    halfClear.At(0, 0) = Color::white;
    overlay = {.vertices = {{{0, 0}, {0, 0}}, {{200, 0}, {1, 0}}, {{0, 200}, {0, 0}}},
               .indices = {0, 1, 2},
               .batches = {{std::make_shared<Texture>(halfClear), 3}}};
    Draw();
    EXPECT_TRUE(Near(Pixel({10, 10}), {1, 1, 1}, 0.02f));
    // Halfway between the white and the clear texel, half white over red gives (1, 0.5, 0.5). Were
    // clear black and its colour mixed in before blending, the result would be a darker (0.75,
    // 0.25, 0.25).
    EXPECT_TRUE(Near(Pixel({100, 10}), {1, 0.5f, 0.5f}, 0.02f));
}

TEST_F(RendererTest, OnlyWebAddressesAreOpened) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "httpx://localhost"})
        EXPECT_FALSE(window->OpenPage(address)) << address;
}

}  // namespace
