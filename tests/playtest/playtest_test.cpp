#include <gmock/gmock.h>

#include <sstream>

#include "platform/graphics/camera.h"
#include "platform/physics/physics_world.h"
#include "playtest/script.h"
#include "scenes/ui/screen.h"

namespace {

/// Walks by the stick, relative to a camera that the look pad turns about its head.
class Walker : public Component {
public:
    Ref<Object> camera;

private:
    void OnFrame() override {
        look += Vec2(Input().Axis("Mouse X"), Input().Axis("Mouse Y")) * 6.0f;
        const Quat aim = Euler(-look.y, look.x, 0);
        camera->SetPose(GetObject().Position() + Vec3(0, 1.5f, 0) + aim * Vec3(0, 0.4f, -3), aim);
        const Vec3 stick{Input().Axis("Horizontal"), 0, Input().Axis("Vertical")};
        Get<RigidBody>()->SetVelocity(Yaw(look.x) * stick * 5.0f + Axis::up * Get<RigidBody>()->Velocity().y);
    }

    Vec2 look;
};

class Stroller : public Component {
    void OnFrame() override { GetObject().SetPosition(GetObject().Position() + Axis::right * 2.0f * Time().Delta()); }
};

/// A room whose door is on the far side from the player, with an apple on a table in it.
void BuildYard(Scene& scene) {
    const auto block = [&](const char* name, Vec3 at, Vec3 size) {
        scene.Add(name, at).Add<Collider>(Shape::Box(size));
    };
    block("Ground", {0, -0.5f, 0}, {200, 1, 200});
    block("Front", {0, 1.5f, 10}, {10, 3, 0.2f});
    for (const float side : {-1.0f, 1.0f}) {
        block("Side", {5 * side, 1.5f, 14}, {0.2f, 3, 8});
        block("Back", {2.85f * side, 1.5f, 18}, {4.3f, 3, 0.2f});
    }
    block("Table", {0, 0.4f, 11.3f}, {3, 0.8f, 2.4f});
    block("apple", {0, 0.9f, 11}, Vec3(0.2f));
    scene.Add("Stroller", Vec3(-20, 0, -20)).Add<Stroller>();

    Object& player = scene.Add("Player").SetTag("Player");
    player.Add<Collider>(Shape::Capsule(0.3f, 1.5f), Vec3(0, 0.75f, 0)).SetFriction(0);
    player.Add<RigidBody>().frozenRotation = RigidBody::allAxes;
    (player.Add<Walker>().camera = scene.Add("Camera"))->Add<Camera>();

    const Screen hud(scene, "Hud", {});
    hud.AddStick();
    hud.AddLookPad();
    Button& open = hud.AddButton("Open", Icon::Pause, Slot::TopRight);
    hud.AddButton("Broken", Icon::Close, Slot::Action).OnClick([] { Ref<Object>()->SetActive(true); });
    open.OnClick(hud.AddPanel("Panel", "Paused", {900, 600}).GetObject(), &Object::SetActive, true);
}

/// What went wrong; empty when all held.
std::string Play(const std::string& commands) {
    std::istringstream text(commands);
    Script script;
    script.Read(text, "test");
    Session session({.scenes = {{"Yard", BuildYard}}});
    try {
        script.Play(session);
        return "";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(Playtest, WalksThroughDoorsAndAfterMovingTargets) {
    EXPECT_EQ(Play("start\n go apple\n expect near Player apple 2.6\n expect not near Player Front 2\n aim apple\n"
                   "go Stroller 1\n expect near Player Stroller 2"),
              "");
}

TEST(Playtest, SaysWhatItFoundInstead) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Open\n expect text Panel \"Go on\"", "test:3:  expect text Panel \"Go on\"\n  the text is \"Paused\""},
        {"tap Open\n tap Open", "covered by \"Hud/Panel\""},
        {"switch Hud/Open off\n tap Open", "hidden"},
        {"expect within 1 off Pannel", "no such object"},
        {"store Coins 5\n expect store Coins 6 # five", "the value is 5"},
        {"tap Broken", "missing reference"},
    };
    for (const auto& [commands, message] : cases)
        EXPECT_THAT(Play(std::string("start\n") + commands), testing::HasSubstr(message)) << commands;
}

TEST(Playtest, RefusesScriptsItCannotRead) {
    for (const char* line : {"dance", "wait", "wait soon", "tap A B", "expect sunny", "tap \"A", "include nowhere"})
        EXPECT_THROW(Play(line), ScriptError) << line;
}

}  // namespace
