// What a frame pays for things that merely exist. The aim is under 0.2 ms.

#include <chrono>

#include "app/backends.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/physics_world.h"

namespace {

constexpr int idleObjects = 10'000, staticColliders = 1'000, frames = 2'000;

// Overrides nothing, so whatever it costs is the price of merely existing.
class Idler : public Component {};

// Does real work on the moving balls, while the copies on switched-off objects should add next to
// nothing.
class Spinner : public Component {
    void OnFrame() override { GetObject().Rotate(Yaw(90 * Time().Delta())); }
};

/// A few balls that never come to rest, so that every system has work to do.
void AddMovingThings(Scene& scene) {
    scene.Add("Ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({400, 1, 400}));
    for (int i = 0; i < 10; ++i) {
        Object& ball = scene.Add("Ball", Vec3(2 * i, 3, -5));
        // Full bounciness keeps the balls from settling.
        ball.Add<Collider>(Shape::Sphere(0.3f)).SetBounciness(1);
        ball.Add<RigidBody>();
        ball.AddChild("Pattern").Add<Spinner>();
    }
}

void AddIdleThings(Scene& scene) {
    // Each turn adds two objects, one on and one off, hence half the count: 5,000 of each.
    for (int i = 0; i < idleObjects / 2; ++i) {
        Object& idle = scene.Add("Idle");
        idle.Add<Idler>();
        idle.Add<MeshRenderer>();
        scene.Add("Off").SetActive(false).Add<Spinner>();
    }
    // Lays the posts in rows of 40, 3 m apart, so that none touch: post 41 stands at x 3, z 3.
    for (int i = 0; i < staticColliders; ++i)
        scene.Add("Post", Vec3(i % 40 * 3, 0.5f, i / 40 * 3)).Add<Collider>(Shape::Box(Vec3(1)));
}

double MillisecondsPerFrame(bool crowded) {
    // Each measurement gets its own engine, so nothing carries over from the one before.
    Engine engine(MakeBackends({}), {}, 1);
    engine.GetScene().Build(AddMovingThings);
    if (crowded) engine.GetScene().Build(AddIdleThings);
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1 / 60.0f);
    };
    // Ten frames run before the clock starts, which keeps first-frame work out of the average.
    run(10);

    const auto began = std::chrono::steady_clock::now();
    run(frames);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count() / frames;
}

}  // namespace

int main() {
    // The bare scene is measured first; the difference between the two is what the idle things
    // add.
    const double bare = MillisecondsPerFrame(false), crowded = MillisecondsPerFrame(true);
    fmt::print(R"({{"label": "idle_objects", "bare_ms": {:.4f}, "crowded_ms": {:.4f}, "added_ms": {:.4f}}})"
               "\n",
               bare, crowded, crowded - bare);
}
