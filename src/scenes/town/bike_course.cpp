#include "gameplay/rides/bike_course.h"
#include "art/town/funfair.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "art/vehicles/motorbike.h"
#include "frontend/panel_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "scenes/town/funfair.h"
#include "scenes/town/scenery.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/ground_vehicles.h"
#include "scenes/wiring/funfair_wiring.h"
#include "scenes/wiring/wiring.h"
#include "vehicles/motorbike/bike_camera.h"
#include "vehicles/motorbike/bike_control.h"

using namespace Palette;
using Slot::Middle;

namespace {

// The lane runs west along z = 84, from the start by the lane from town to the finish, and on into the run-out.
constexpr float lane = 84, start = 25, finish = -94, runOutEnd = -108;
constexpr float coins[] = {4, -18, -24, -46, -70, -76};  // the first six things on the course, shown every run
// Far enough apart for the jump button to be ready again, and the first far enough on for a new rider to see it
// coming after Go.
constexpr float hurdles[] = {-8, -34, -60, -86};
constexpr float bikeScale = 1.25f;  // the motorbike at the size of the doll as the course seats her

Vec3 OnLane(float x, float height = 0) { return {x, height, lane}; }

Object& AddCourseItem(Object& holder, const std::string& name, const std::string& tag, Vec3 at, Vec3 size) {
    Object& item = holder.AddChild(name, at).SetTag(tag).SetLayer(Layer::Zone);
    item.Add<Collider>(Shape::Box(size), Axis::up * (size.y / 2)).SetTrigger();
    return item;
}

Object& AddCourse(World& world) {
    Object& holder = world.town.AddChild("BikeHurdle").SetActive(false);
    for (const float x : coins) {
        Object& coin = AddCourseItem(holder, "CourseCoin", "coin", OnLane(x), {1.2f, 2.4f, 5});
        AddModelObject(coin, "CoinModel", Funfair::CourseCoin, At({0, 1.1f, 0}, 90));
        Animator& spin = AddRideMotion(
            coin, 1.4f, [](Object& self, float phase) { self.Child(0).SetLocalRotation(Yaw(phase * 360)); });
        spin.SetEnabled(true);
    }
    for (const float x : hurdles) {
        Object& hurdle = AddCourseItem(holder, "Hurdle", "hurdle", OnLane(x), {0.5f, 0.7f, 5.4f});
        Topple& topple = hurdle.Add<Topple>();
        topple.bar = AddModelObject(hurdle, "HurdleModel", Funfair::Hurdle, {});
        AudioSource& thud = hurdle.Add<AudioSource>();
        thud.clip = SoundClip(world.assets, Sound::Crash);
        thud.bus = AudioBus::Effects;
        topple.thud = thud;
    }
    AddCourseItem(holder, "Finish", "complete", OnLane(finish), {0.6f, 3, 7});
    AddCourseItem(holder, "RunOutEnd", "", OnLane(runOutEnd + 4), {0.6f, 3, 7}).Add<BikeBrake>();
    return holder;
}

/// The town's motorbike at the doll's ride size, so light and so loosely sprung that it stands on its frame and its
/// wheels only feel the road: the course's push carries it, a jump hops it over a bar, and its wheels never leave the
/// ground long enough to be pulled down hard.
Object& AddCourseBike(World& world, Button& jump) {
    Object& bike = BuildMotorbike(world.town, "DollBike", {});
    BikeControl& control = *bike.Get<BikeControl>();
    Object& looks = *control.bikeSetting.MainBody;
    looks.SetLocalScale(bikeScale);
    bike.Get<RigidBody>()->mass = 45;
    bike.Add<Collider>(Shape::Box({0.5f, 1.1f, 1.9f}), Axis::up * 0.55f);
    control.bikeSetting.springs = control.bikeSetting.dampers = 0;
    control.bikeWheels.setting.Radius = MotorbikeArt::wheelRadius * bikeScale;
    control.bikeWheels.setting.Distance = 2.4f;  // more than a hop
    // The wheels seen stay in their forks and roll as far as the bike goes; what feels for the road, and would spin
    // with it, is a stand-in for each.
    RollingWheels& rolling = bike.Add<RollingWheels>();
    rolling.radius = control.bikeWheels.setting.Radius;
    for (BikeControl::WheelComponent& wheel : control.wheels) {
        rolling.wheels.push_back(wheel.wheel);
        Object& travel = wheel.collider->GetObject().AddChild("Travel");
        wheel.axle = travel;
        wheel.wheel = travel.AddChild("Spin");
    }
    control.bikeSetting.cameraSwitchView.clear();
    // It waits at the start, not in a parking place.
    control._partic->SetActive(false);
    control._partic = {};
    MyBikeControl& rider = bike.Add<MyBikeControl>();
    rider.Jumpbtn = jump;
    rider.SetEnabled(false);
    bike.Add<Wobble>();
    // Where the doll's hips and the bear's sit, with their feet at the dummies' origins.
    const float hips = FigurePhysique(Figure::Doll).hip * bikeScale;
    world.system.DollBikePos = bike.AddChild("DollBikePos", MotorbikeArt::seat * bikeScale - Vec3(0, hips, 0));
    world.system.BearBikePos = bike.AddChild("BearBikePos", MotorbikeArt::seat * bikeScale + Vec3(0, 0.1f, -0.5f));
    return bike;
}

/// Behind the course bike.
Object& AddCourseCamera(World& world, Object& bike) {
    Object& camera = world.scene.Add("BikeCourseCamera").SetActive(false);
    camera.Add<Camera>().fieldOfView = 60;
    BikeCamera& follow = camera.Add<BikeCamera>();
    follow.target = bike;
    follow.distance = 6;
    follow.height = 1.6f;
    follow.Angle = 20;
    follow.lineOfSightMask = {Layer::Default, Layer::Barrier, Layer::Foliage};
    return camera;
}

struct CourseControls {
    Button& jump;
    Object& exit;
    std::function<void()> leftCourse;  // puts back the fail panel's usual words
};

/// What the fail panel says.
struct FailWords {
    std::string title, advice;
    SpritePtr runner;

    static FailWords Of(const Object& panel) {
        return {panel.FindChild("Title")->Get<Text>()->text, panel.FindChild("Advice")->Get<Text>()->text,
                panel.FindChild("Runner")->Get<Image>()->sprite};
    }
    void Show(const Object& panel) const {
        panel.FindChild("Title")->Get<Text>()->text = title;
        panel.FindChild("Advice")->Get<Text>()->text = advice;
        panel.FindChild("Runner")->Get<Image>()->sprite = runner;
    }
};

/// Go and jump, the picture of a crash, and the way out, which stays when the run is over.
CourseControls AddCourseControls(World& world) {
    const Screen screen(world.scene, "BikeCourseHud", world.panels.ClickSource);
    const Screen controls = screen.AddGroup("BikeUI");
    controls.GetObject().SetActive(false);
    Button& jump = controls.AddButton("Jump", Icon::Jump, Slot::Action, Palette::blue);
    Button& go = controls.AddPill("BikeGamenter", Icon::Play, "Go!", Slot::Prompt, Palette::lime);
    Object &goObject = go.GetObject(), &jumpObject = jump.GetObject();
    go.OnClick(world.system, &Systemmanager::BikeGamenter)
        .OnClick(goObject, &Object::SetActive, false)
        .OnClick(jumpObject, &Object::SetActive, true);
    controls.GetObject().Add<Hooks>().enabled.Add([&goObject, &jumpObject] {
        goObject.SetActive(true);
        jumpObject.SetActive(false);
    });
    world.system.BikeUI = controls;

    const Screen hit = screen.AddGroup("HitImage");
    hit.AddIcon("Stars", Icon::Star, Middle(0, 60, 300));
    hit.AddLabel("Bump", "Bump!", Middle(0, -140, 700, 160), Type::Headline(120, Palette::coral));
    hit.GetObject().SetActive(false);
    world.system.HitImage = hit;
    // A bump rocks the bike. The fail panel that follows it speaks of the bike, not of being caught; the scene starts
    // again after it, with the usual words, and so does leaving the course before it.
    const auto usual = std::make_shared<std::optional<FailWords>>();
    hit.GetObject().Add<Hooks>().enabled.Add([&panels = world.panels, &system = world.system, usual] {
        system.DollBike->Get<Wobble>()->Start();
        const Object& failed = *panels.FailPanel;
        if (!*usual) *usual = FailWords::Of(failed);
        FailWords{"Bump!", "Jump just before\neach red bar!",
                  IconSprite(failed.GetScene().GetAssets(), Icon::Motorbike)}
            .Show(failed);
    });
    const auto leftCourse = [&panels = world.panels, usual] {
        if (*usual) (*usual)->Show(*panels.FailPanel);
    };

    const Screen way = screen.AddGroup("BikeExit");
    way.GetObject().SetActive(false);
    AddExitButton(way, "BikeGameExit").OnClick(world.system, &Systemmanager::BikeGameExit);
    return {jump, way.GetObject(), leftCourse};
}

}  // namespace

void LayOutBikeCourse(Scenery& scenery) {
    scenery.PaveStrip({OnLane(start + 8), OnLane(runOutEnd)}, 7, road, 2);
    for (const float side : {-3.2f, 3.2f})
        scenery.PaveStrip({OnLane(start + 8, 0) + Vec3(0, 0, side), OnLane(runOutEnd) + Vec3(0, 0, side)}, 0.25f, white,
                          3);
    for (float x = finish; x < finish + 1.2f; x += 0.6f)
        for (int row = 0; row < 12; ++row)
            scenery.Pave(Outline::Rectangle({0.6f, 0.58f}), OnLane(x, 0) + Vec3(0, 0, -3.2f + row * 0.58f + 0.29f),
                         (row + static_cast<int>((x - finish) / 0.6f)) % 2 ? white : ink, 4);
    for (const float side : {-4.6f, 4.6f}) {
        scenery.Run(Street::PicketFence, OnLane(start - 2) + Vec3(0, 0, side), OnLane(runOutEnd) + Vec3(0, 0, side));
        for (float x = start - 10; x > runOutEnd; x -= 18)
            scenery.Place(Street::Lamp(), OnLane(x) + Vec3(0, 0, side * 1.15f));
    }
    scenery.Run(Street::PicketFence, OnLane(runOutEnd) + Vec3(0, 0, -4.6f), OnLane(runOutEnd) + Vec3(0, 0, 4.6f));
    scenery.Place(Funfair::StartGate(), OnLane(start));
    scenery.Place(Funfair::FinishArch(), OnLane(finish));
    scenery.AddSign("Bike course", At(OnLane(start - 1, 4.4f), 90), {3.6f, 0.9f}, lime);
    scenery.AddSign("Finish", At(OnLane(finish, 5.4f), 90), {2.8f, 0.9f}, cherry);
    for (float x = start; x > finish; x -= 26)
        scenery.Place(Street::Bunting(OnLane(x, 3) + Vec3(0, 0, -4.6f), OnLane(x, 3) + Vec3(0, 0, 4.6f)), Transform{});
    for (float x = start - 5; x > runOutEnd; x -= 14) {
        scenery.Place(Plants::FlowerBed(0.8f, gold, white), OnLane(x) + Vec3(0, 0, -6));
        scenery.Place(Plants::FlowerBed(0.8f, coral, white), OnLane(x - 7) + Vec3(0, 0, 6));
    }
}

void PopulateBikeCourse(World& world) {
    Systemmanager& system = world.system;
    const auto [jump, exit, leftCourse] = AddCourseControls(world);
    jump.OnClick([&system] {
        if (const Ref<MyBikeControl> rider = system.DollBike->Get<MyBikeControl>()) rider->Jump();
    });
    system.DollBike = AddCourseBike(world, jump);
    system.BikeHurdle = AddCourse(world);
    system.BikeStartPos =
        world.town.AddChild("BikeStartPos", At(OnLane(start - 8), -90));  // the camera clear of the gate
    // The camera and the way out are there while the bike is out.
    Hooks& hooks = system.DollBike->Add<Hooks>();
    for (Object& shown : {std::ref(exit), std::ref(AddCourseCamera(world, *system.DollBike))}) {
        hooks.enabled.Add(shown, &Object::SetActive, true);
        hooks.disabled.Add(shown, &Object::SetActive, false);
    }
    hooks.disabled.Add(leftCourse);
    AddActivityOffer(world, {20, 0.8f, 77}, 2, "BikeGameStart", Icon::Motorbike, "Bike course")
        .OnClick(system, &Systemmanager::BikeGameStart);
}
