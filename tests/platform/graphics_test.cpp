/*
 * Checks the graphics layer by its numbers rather than by drawn pictures: where cameras project
 * points, which camera counts as the main one, who owns a material, and how particles and trails
 * live and die. The camera tests send a point out along a view ray and bring it back both through
 * WorldToScreen and through the matrices, so the two paths have to agree. The effect tests rely on
 * the renderer and effect lists that the graphics object keeps, and on the engine's scaled time.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_effect.h"
#include "platform/graphics/trail_renderer.h"
#include "support/engine_test.h"

namespace {

class GraphicsTest : public EngineTest {
protected:
    // Gives the engine one empty scene, so that a test can load index 0.
    GraphicsTest() : EngineTest({{"Empty", [](Scene&) {}}}) {}

    Graphics& graphics = engine.GetGraphics();
};

TEST_F(GraphicsTest, ARayThroughAPointOfTheViewProjectsBackOntoIt) {
    Camera& camera = scene.Add("Camera", {{3, 4, 5}, Euler(20, 130, 10)}).Add<Camera>();
    camera.viewport = {0.5f, 0, 0.25f, 0.5f};
    for (const float orthographicSize : {0.0f, 6.0f}) {
        camera.orthographicSize = orthographicSize;
        const Ray ray = camera.ViewportRay({0.25f, 0.9f});
        const Vec3 point = ray.origin + ray.direction * 7.0f;

        const Vec3 onScreen = camera.WorldToScreen(point);
        // On a screen 1280 by 720 the viewport begins at x = 640 and is 320 wide, a quarter of
        // which is 80. Its height is 360, and 0.9 of that is 324.
        EXPECT_TRUE(Near({Vec2(onScreen), 0}, {640 + 80, 324, 0}, 0.01f));
        EXPECT_GT(onScreen.z, 0);
        const Vec4 drawn = camera.Projection(0.2f, 100) * camera.View() * Vec4(point, 1);
        // Clip space runs from -1 to 1 within the viewport: 0.25 becomes -0.5 and 0.9 becomes 0.8.
        // The division by w matters for the perspective case.
        EXPECT_TRUE(Near({Vec2(drawn) / drawn.w, 0}, {-0.5f, 0.8f, 0}));
    }
    // A point behind the camera must have a negative z, which lets callers tell it from one in
    // front.
    EXPECT_LT(camera.WorldToScreen(Vec3(3, 4, 5) - camera.GetObject().Forward()).z, 0);
}

TEST_F(GraphicsTest, ALensShiftMovesThePictureOnTheScreenButNotWhatLiesAhead) {
    Camera& camera = scene.Add("Camera", {{3, 4, 5}, Euler(20, 130, 10)}).Add<Camera>();
    camera.lensShift = {0.05f, 0.1f};
    const Ray ahead = camera.ViewportRay({0.5f, 0.5f});
    EXPECT_TRUE(Near(ahead.direction, camera.GetObject().Forward()));

    const Vec3 point = ahead.origin + ahead.direction * 7.0f;
    const Vec2 screen = graphics.screenSize;
    // A shift is a fraction of the picture, so 0.05 moves the middle from 0.5 to 0.55. Clip space
    // is two units wide, hence 0.1 below.
    EXPECT_TRUE(Near({Vec2(camera.WorldToScreen(point)), 0}, {screen.x * 0.55f, screen.y * 0.6f, 0}, 0.01f));
    const Vec4 drawn = camera.Projection(0.2f, 100) * camera.View() * Vec4(point, 1);
    EXPECT_TRUE(Near({Vec2(drawn) / drawn.w, 0}, {0.1f, 0.2f, 0}));
}

TEST_F(GraphicsTest, TheMainCameraIsTheTopmostThatFillsTheScreen) {
    Camera& walker = scene.Add("Walker").Add<Camera>();
    Camera& ride = scene.Add("Ride").Add<Camera>();
    // The mirror does not fill the screen and the radar does not draw, so neither may win although
    // both were added later.
    scene.Add("Mirror").Add<Camera>().viewport.width = 0.3f;
    scene.Add("Radar").Add<Camera>().draws = false;
    EXPECT_EQ(graphics.MainCamera().Get(), &ride);

    // At equal depth the camera switched on last is on top; a greater depth then outranks that
    // order.
    walker.GetObject().SetActive(false).SetActive(true);
    EXPECT_EQ(graphics.MainCamera().Get(), &walker);
    ride.depth = 1;
    EXPECT_EQ(graphics.MainCamera().Get(), &ride);
}

TEST_F(GraphicsTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = std::make_shared<Material>(Material{.color = Color::blue});
    MeshRenderer& renderer = scene.Add("Chef").Add<MeshRenderer>(nullptr, shared);
    renderer.OwnMaterial().color = Color::red;
    // Asking a second time must return the same copy, not a fresh one from the shared material.
    EXPECT_EQ(renderer.OwnMaterial().color, Color::red);
    EXPECT_EQ(shared->color, Color::blue);
}

TEST_F(GraphicsTest, ANewSceneStartsSunnyWithNothingLeftToDraw) {
    Object& object = scene.Add("Everything");
    object.Add<Camera>();
    object.Add<MeshRenderer>();
    object.Add<ParticleEffect>(ParticleSettings{.loop = true});
    graphics.SetSky(std::make_shared<Sky>(Sky{.visibility = 0.5f}));
    scene.Load(0);
    // The load takes effect in a frame, not in the call.
    RunFrames();

    EXPECT_EQ(graphics.GetSky().visibility, 1);
    EXPECT_FALSE(graphics.MainCamera());
    EXPECT_TRUE(graphics.renderers.Members().empty() && graphics.effects.Members().empty());
}

TEST_F(GraphicsTest, ABurstPlaysOnceEachTimeItIsSwitchedOnAndThenCostsNothing) {
    // A copy of the generator. If both give the same next value at the end, the effect drew no
    // numbers from the engine's own, so particles cannot disturb a seeded run.
    Random untouched = engine.Chance();
    Object& object = scene.Add("Burst");
    const auto& effect = object.Add<ParticleEffect>(ParticleSettings{.duration = 0.5f, .bursts = {{0, 9}, {0.2f, 3}}});
    for (int round = 0; round < 2; ++round) {
        RunFor(0.9f);
        // After 0.9 s both bursts, 9 and 3, are still alive; by 1.4 s even the later one has died
        // out and the effect has left the list.
        EXPECT_EQ(effect.ParticleCount(), 12u);
        RunFor(0.5f);
        EXPECT_TRUE(graphics.effects.Members().empty());
        object.SetActive(false).SetActive(true);
    }
    EXPECT_EQ(engine.Chance().Value(), untouched.Value());
}

TEST_F(GraphicsTest, AStreamKeepsItsRateFreezesInAPauseAndDiesAwayWhenStopped) {
    auto& effect = scene.Add("Stream").Add<ParticleEffect>(ParticleSettings{.loop = true, .rate = 40});
    RunFor(3);
    // At 40 a second, a steady 40 means that a particle lives for one second.
    EXPECT_NEAR(effect.ParticleCount(), 40, 1);

    effect.Stop();
    engine.Time().SetScale(0);
    RunFor(2);
    // The pause lasts twice a particle's life, yet none may die in it; half a second of running
    // time then removes half of them.
    EXPECT_NEAR(effect.ParticleCount(), 40, 1);
    engine.Time().SetScale(1);
    RunFor(0.5f);
    EXPECT_NEAR(effect.ParticleCount(), 20, 1);
}

TEST_F(GraphicsTest, ATrailReachesBackAsFarAsItsTime) {
    Object& plane = scene.Add("Plane");
    const TrailRenderer& trail = plane.Add<TrailRenderer>();
    for (int frame = 1; frame <= 180; ++frame) {
        plane.SetPosition({0, 0, frame * frameTime * 10});
        RunFrames();
    }
    // At 10 a second for 3 seconds the plane ends at z = 30. The newest point comes first, and the
    // oldest lies one second back, at about 20.
    EXPECT_TRUE(Near(trail.Points().front().position, {0, 0, 30}));
    EXPECT_TRUE(Near(trail.Points().back().position, {0, 0, 20}, 0.7f));
}

}  // namespace
