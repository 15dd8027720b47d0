/*
 * Builds the yard that playtest scripts run in, and plays scripts there or in other scenes.
 * BuildYard lays the ground, the course and the room, then adds the player and gives her Walker
 * its camera, panel and follower, which it uses without checking. On frames the Walker turns the
 * camera and calls the follower; on physics steps it moves the body by the direction last looked
 * in. Play reads the text, opens a session and turns a failure into its message.
 */
#include "playtest/yard.h"

#include <sstream>

#include "art/characters/figure.h"
#include "art/mesh_builder.h"
#include "platform/graphics/camera.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_area.h"
#include "platform/physics/physics_world.h"
#include "playtest/script.h"
#include "scenes/ui/ad_art.h"
#include "scenes/ui/screen.h"

namespace {

/// Walks by the stick, relative to a camera that the look pad turns about its head.
class Walker : public Component {
public:
    Ref<Object> camera, panel;
    Ref<NavAgent> follower;

private:
    void OnFrame() override {
        look += Vec2(Input().Axis("Mouse X"), Input().Axis("Mouse Y")) * 6.0f;
        const Quat aim = Euler(-look.y, look.x, 0);
        // The camera hangs 5 m behind and 0.4 m above a point at head height, and both turn
        // together. At the starting pitch of 15 degrees down it sits about 3.2 m up and 4.7 m
        // back.
        camera->SetPose(GetObject().Position() + Vec3(0, 1.5f, 0) + aim * Vec3(0, 0.4f, -5), aim);
        follower->SetDestination(GetObject().Position());
    }
    void OnStep() override {
        // Takes the yaw alone, so that looking down does not steer her into the ground.
        const Vec3 way = Yaw(look.x) * Vec3(Input().Axis("Horizontal"), 0, Input().Axis("Vertical"));
        RigidBody& body = *Get<RigidBody>();
        // The vertical speed is kept, or gravity and the ramp would be cancelled on each step.
        body.SetVelocity(way * 4.0f + Axis::up * body.Velocity().y);
        // A zero vector has no direction to face; when the stick is let go she keeps her last
        // heading.
        if (!IsZero(way)) body.MoveRotation(LookRotation(way));
        Get<Animator>()->SetFloat("Speed", glm::length(way));
    }
    void OnTriggerEnter(Collider&) override { panel->SetActive(true); }

    Vec2 look{0, -15};
};

// Slides along +x at 2 m/s whatever the frame rate, as a target that has moved on by the time
// someone reaches it.
class Stroller : public Component {
    void OnFrame() override { GetObject().SetPosition(GetObject().Position() + Axis::right * 2.0f * Time().Delta()); }
};

Object& AddBlock(Scene& scene, std::string name, const Transform& pose, Vec3 size, Color color) {
    MeshBuilder mesh;
    mesh.Box(size, 0.04f).Paint(color);
    Object& block = scene.Add(std::move(name), pose);
    block.Add<MeshRenderer>(std::make_shared<Mesh>(mesh.Build()));
    block.Add<Collider>(Shape::Box(size));
    return block;
}

void AddCourse(Scene& scene) {
    // Two slabs lean against each other at z = 7. Their upper ends reach 0.4 + 2 * sin 15° + 0.1,
    // about 1 m, where the Summit is; their lower ends dip just under the ground, which leaves no
    // step.
    for (const float side : {-1.0f, 1.0f})
        AddBlock(scene, "Ramp", {{0, 0.4f, 7 + 1.9f * side}, Euler(15 * side, 0, 0)}, {3, 0.2f, 4}, Palette::wood);
    scene.Add("Summit", Vec3(0, 1, 7));
    // Stays where the crate began, so scripts can measure how far it was pushed.
    scene.Add("CrateMark", Vec3(0, 0.5f, 13));
    AddBlock(scene, "Crate", At({0, 0.5f, 13}), {1.6f, 1, 1}, Palette::coral).SetLayer(Layer::Prop).Add<RigidBody>();
    scene.Add("Zone", Vec3(0, 1, 18)).SetLayer(Layer::Zone).Add<Collider>(Shape::Box({6, 2, 2})).SetTrigger();
}

void AddRoom(Scene& scene) {
    const auto add = [&](const char* name, Vec3 at, Vec3 size, Color color = Palette::blush) {
        AddBlock(scene, name, At(at + Vec3(12, 0, 0)), size, color);
    };
    add("Front", {0, 1.5f, 10}, {10, 3, 0.2f});
    // The two back pieces span 0.7 to 5 m on either side of the middle, which leaves a door 1.4 m
    // wide.
    for (const float side : {-1.0f, 1.0f}) {
        add("Side", {5 * side, 1.5f, 14}, {0.2f, 3, 8});
        add("Back", {2.85f * side, 1.5f, 18}, {4.3f, 3, 0.2f});
    }
    add("Table", {0, 0.4f, 11.3f}, {3, 0.8f, 2.4f}, Palette::wood);
    add("apple", {0, 0.9f, 11}, Vec3(0.2f), Palette::cherry);
}

Object& AddHud(Scene& scene) {
    const Screen hud(scene, "Hud", {});
    hud.AddStick();
    hud.AddLookPad();
    Button& open = hud.AddButton("Open", Icon::Pause, Slot::TopRight);
    // Calls through an empty reference on purpose: scripts use it to see a fault in a handler
    // reported.
    hud.AddButton("Broken", Icon::Close, Slot::Action).OnClick([] { Ref<Object>()->SetActive(true); });
    Object& panel = hud.AddPanel("Panel", "Paused", {900, 600}).GetObject();
    open.OnClick(panel, &Object::SetActive, true);
    return panel;
}

NavAgent& AddFollower(Scene& scene) {
    Object& bear = scene.Add("Follower", Vec3(-3, 0, 0));
    AddFigure(bear, Figure::Bear);
    auto& agent = bear.Add<NavAgent>();
    agent.stoppingDistance = 1.5f;
    return agent;
}

}  // namespace

void BuildYard(Scene& scene) {
    Object& ground = AddBlock(scene, "Ground", At({0, -0.5f, 0}), {200, 1, 200}, Palette::grass);
    ground.Get<MeshRenderer>()->castsShadow = false;
    ground.Add<NavArea>("yard", Bounds{{-10, -1, -10}, {25, 4, 25}});
    AddCourse(scene);
    AddRoom(scene);
    scene.Add("Stroller", Vec3(-30, 0, -10)).Add<Stroller>();

    Object& player = scene.Add("Player").SetTag("Player").SetLayer(Layer::Player);
    // The speed is set on every step, so friction is not needed and would make her stick to walls.
    // Half the capsule's height as offset puts her feet at the object's origin.
    player.Add<Collider>(Shape::Capsule(0.3f, 1.5f), Vec3(0, 0.75f, 0)).SetFriction(0);
    auto& body = player.Add<RigidBody>();
    body.mass = 20;
    body.frozenRotation = RigidBody::allAxes;
    AddFigure(player, Figure::Doll);
    auto& walker = player.Add<Walker>();
    walker.camera = scene.Add("Camera").Add<Camera>().GetObject();
    walker.panel = AddHud(scene);
    walker.follower = AddFollower(scene);
}

std::string PlayInYard(const std::string& commands) { return Play("start\n" + commands, {{"Yard", BuildYard}}); }

std::string Play(const std::string& commands, std::vector<SceneEntry> scenes) {
    std::istringstream text(commands);
    Script script;
    // Reading stands outside the try block, so a ScriptError reaches the caller as an exception,
    // before a session is opened.
    script.Read(text, "test");
    Session session({.scenes = std::move(scenes), .prepare = [](Engine& engine) {
                         engine.GetServices().GetAds().art = GameAdArt(engine.GetAssets());
                     }});
    try {
        script.Play(session);
        return "";
    } catch (const Failure& failure) {
        return failure.what();
    }
}
