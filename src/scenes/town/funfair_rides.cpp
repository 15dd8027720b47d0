#include "art/town/funfair.h"
#include "frontend/panel_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "scenes/town/funfair.h"
#include "scenes/town/scenery.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/wiring/wiring.h"

using namespace Palette;
using namespace FunfairPlan;
using Slot::Middle;

namespace {

/// What the scene makes of one swing, for the world controller's fields.
struct SwingRig {
    Ref<Animator> ride;
    Ref<Object> camera, camPos0, camPos1, dollSeat, bearSeat, controls;
};

/// A seat, camera point or part of a ride whose moving part is scaled by `scale`: `pose` is in metres.
Transform InRide(const Transform& pose, float scale) {
    return {pose.position / scale, pose.rotation, pose.scale / scale};
}

/// The moving part's own model, at its true size.
void AddRideModel(Object& ride, const std::string& name, Model (*make)(), float scale) {
    AddModelObject(ride, name, make, At({}, 0, 1 / scale));
}

/// Two camera points that move with the ride; the camera starts at the second, so the first press shows the first.
void AddCameraPoints(SwingRig& rig, Object& ride, const std::string& name, const Transform& point0,
                     const Transform& point1, float scale) {
    rig.camPos0 = ride.AddChild(name + "CamPos0", InRide(point0, scale));
    rig.camPos1 = ride.AddChild(name + "CamPos1", InRide(point1, scale));
    rig.camera = AddActivityCamera(ride, name + "SwingCam", InRide(point1, scale), 60);
}

/// Faster, slower, the other camera, and the way off. The plate at the top shows the speed.
Object& AddSwingControls(World& world, const std::string& name, int swingno, Animator& ride,
                         void (Systemmanager::*faster)(), void (Systemmanager::*slower)(),
                         void (Systemmanager::*camera)()) {
    const Screen controls = AddVehicleHud(world, name + "UI");
    Systemmanager& system = world.system;
    AddExitButton(controls, fmt::format("SwingGameExit_{}", swingno))
        .OnClick(system, &Systemmanager::SwingGameExit, swingno);
    controls.AddButton(name + "SwingSpeedIncrease", Icon::Plus, Slot::Action4, Palette::lime).OnClick(system, faster);
    controls.AddButton(name + "SwingSpeedDecrease", Icon::Minus, Slot::Action2, Palette::orange)
        .OnClick(system, slower);
    controls.AddButton(name + "SwingCamPos", Icon::Camera, Slot::Action, Palette::sky).OnClick(system, camera);
    Text& speed =
        controls.AddPlate("SpeedPlate", Placement::At(Anchor::bottomLeft, {280, 130}, {430, 100}), Icon::Sprint)
            .AddLabel("Speed", "", Middle(30, 0, 380, 70), Type::Body(46));
    controls.GetObject().Add<Hooks>().afterFrame.Add(
        [&speed, &ride] { speed.text = fmt::format("Speed {} / 5", static_cast<int>(ride.speed)); });
    return controls.GetObject();
}

// The chair swing: the crown turns about the mast and the chairs fly out.

constexpr float skyScale = 1 / 75.0f;

Transform SkyChair(int chair) {
    const Quat heading = Yaw(chair * 45.0f);
    constexpr float tilt = 26;
    const Vec3 hook = heading * Vec3(0, -0.25f, Funfair::skySwingReach - 0.9f);
    const Vec3 seat = hook + heading * (Euler(-tilt, 0, 0) * Vec3(0, -Funfair::skySwingDrop, 0));
    return {seat, heading * Yaw(-90) * Euler(0, 0, tilt)};
}

SwingRig AddSkySwing(World& world) {
    SwingRig rig;
    Object& crown = world.town.AddChild("SkySwing", At(skySwing + Axis::up * Funfair::skySwingHeight, 0, skyScale));
    AddRideModel(crown, "SkySwingCrown", Funfair::SkySwingCrown, skyScale);
    rig.ride = AddRideMotion(crown, 14, [](Object& self, float phase) { self.SetLocalRotation(Yaw(-phase * 360)); });
    rig.dollSeat = crown.AddChild("SkySwingPos0", InRide(SkyChair(0), skyScale));
    rig.bearSeat = crown.AddChild("SkySwingPos1", InRide(SkyChair(1), skyScale));
    // One camera flies just ahead of the doll, on the inside of the ring; the other looks out from beside the mast.
    const Transform seat = SkyChair(0);
    const Vec3 doll = seat.position + Axis::up * 0.45f, inward = -Normalized(Flat(seat.position));
    const Vec3 ahead = Normalized(Flat(seat.rotation * Axis::forward));
    AddCameraPoints(rig, crown, "Sky", Looking(doll + ahead * 1.7f + inward * 1.3f + Axis::up * 0.7f, doll),
                    Looking(Yaw(22.5f) * Vec3(0, -2.2f, 1.1f), (doll + SkyChair(1).position) / 2.0f), skyScale);
    rig.controls = AddSwingControls(world, "Sky", 0, *rig.ride, &Systemmanager::SkySwingSpeedIncrease,
                                    &Systemmanager::SkySwingSpeedDecrease, &Systemmanager::SkySwingCamPos);
    return rig;
}

// The little wheel: the doll's gondola goes round with seven others, and all of them hang upright.

SwingRig AddRoundSwing(World& world) {
    SwingRig rig;
    Object& ride = world.town.AddChild("RoundSwingRide", wheel);
    const Vec3 hub = Axis::up * Funfair::wheelHub;
    AddModelObject(ride, "Wheel", Funfair::Wheel, At(hub));
    Object& gondola = ride.AddChild("RoundSwing", hub - Axis::up * Funfair::wheelRadius);
    AddModelObject(gondola, "GondolaModel", Funfair::Gondola, {});
    for (int i = 1; i < 8; ++i)
        AddModelObject(ride, "Gondola", Funfair::Gondola,
                       At(hub + Euler(i * 45.0f, 0, 0) * -Axis::up * Funfair::wheelRadius));
    rig.ride = AddRideMotion(gondola, 20, [hub](Object& self, float phase) {
        Object& ride = *self.Parent();
        const float turn = phase * 360;
        ride.FindChild("Wheel")->SetLocalRotation(Euler(turn, 0, 0));
        int place = 0;
        for (Object* car : ride.Children()) {
            if (car != &self && car->name != "Gondola") continue;
            const float angle = turn + (car == &self ? 0 : 45.0f * static_cast<float>(++place));
            car->SetLocalPosition(hub + Euler(angle, 0, 0) * -Axis::up * Funfair::wheelRadius);
            car->SetLocalRotation(Euler(6 * Sin(angle * 2), 0, 0));  // it rocks a little
        }
    });
    rig.dollSeat = gondola.AddChild("RoundSwingPos0", {{-0.25f, -1.16f, 0.14f}, Yaw(180)});
    rig.bearSeat = gondola.AddChild("RoundSwingPos1", {{0.27f, -1.16f, 0.14f}, Yaw(180)});
    AddCameraPoints(rig, gondola, "Round", Looking({0.5f, -0.3f, -2.1f}, {0, -0.85f, 0.05f}),
                    Looking({2.6f, 0.1f, -2.4f}, {0, -0.85f, 0}), 1);
    rig.controls = AddSwingControls(world, "Round", 1, *rig.ride, &Systemmanager::RoundSwingSpeedIncrease,
                                    &Systemmanager::RoundSwingSpeedDecrease, &Systemmanager::RoundSwingCamPos);
    return rig;
}

// The swing boat rocks back and forth under its beam.

constexpr float gollScale = 1.0f / 125;

SwingRig AddGollSwing(World& world) {
    SwingRig rig;
    Object& boatPart = world.town.AddChild("GollSwing", At(boat + Axis::up * Funfair::boatPivot, 0, gollScale));
    AddRideModel(boatPart, "SwingBoat", Funfair::SwingBoat, gollScale);
    rig.ride = AddRideMotion(
        boatPart, 6, [](Object& self, float phase) { self.SetLocalRotation(Euler(38 * Sin(phase * 360), 0, 0)); });
    const float bench = -Funfair::boatDrop + 0.32f;
    rig.dollSeat = boatPart.AddChild("GollSwingPos0", InRide({{-0.36f, bench, 0}, Yaw(180)}, gollScale));
    // The bear takes the bench behind her, where he looks no bigger than she does.
    rig.bearSeat = boatPart.AddChild("GollSwingPos1", InRide({{0.32f, bench, 1.2f}, Yaw(180)}, gollScale));
    AddCameraPoints(rig, boatPart, "Goll", Looking({0.55f, bench + 1.05f, -1.6f}, {-0.2f, bench + 0.45f, 0.4f}),
                    Looking({0, bench + 2.3f, -3.7f}, {0, bench + 0.4f, 0.5f}), gollScale);
    rig.controls = AddSwingControls(world, "Goll", 2, *rig.ride, &Systemmanager::GollSwingSpeedIncrease,
                                    &Systemmanager::GollSwingSpeedDecrease, &Systemmanager::GollSwingCamPos);
    return rig;
}

}  // namespace

void AddSwings(World& world, const Riders& riders) {
    Systemmanager& system = world.system;
    const SwingRig sky = AddSkySwing(world), round = AddRoundSwing(world), goll = AddGollSwing(world);
    system.SkySwing = sky.ride;
    system.SkySwingCam = sky.camera;
    system.SkyCamPos0 = sky.camPos0;
    system.SkyCamPos1 = sky.camPos1;
    system.SkySwingPos0 = sky.dollSeat;
    system.SkySwingPos1 = sky.bearSeat;
    system.SkyUI = sky.controls;
    system.RoundSwing = round.ride;
    system.RoundSwingCam = round.camera;
    system.RoundCamPos0 = round.camPos0;
    system.RoundCamPos1 = round.camPos1;
    system.RoundSwingPos0 = round.dollSeat;
    system.RoundSwingPos1 = round.bearSeat;
    system.RoundUI = round.controls;
    system.GollSwing = goll.ride;
    system.GollSwingCam = goll.camera;
    system.GollCamPos0 = goll.camPos0;
    system.GollCamPos1 = goll.camPos1;
    system.GollSwingPos0 = goll.dollSeat;
    system.GollSwingPos1 = goll.bearSeat;
    system.GollUI = goll.controls;

    AddActivityOffer(world, skySwing + Vec3(0, 0.8f, 4.6f), 1.8f, "SwingGameEnter_0", Icon::ChairSwing, "Chair swing")
        .OnClick(system, &Systemmanager::SwingGameEnter, 0);
    AddActivityOffer(world, wheel + Vec3(-3, 0.8f, 0), 1.8f, "SwingGameEnter_1", Icon::BigWheel, "Big wheel")
        .OnClick(system, &Systemmanager::SwingGameEnter, 1);
    // The wheel keeps the sizes they last had, and those depend on where they were before: its camera, which comes
    // on before they are seated, gives them the sizes that suit the gondola.
    round.camera->Add<Hooks>().enabled.Add([&doll = riders.doll, &bear = riders.bear] {
        doll.SetLocalScale(4);
        bear.SetLocalScale(1.8f);
    });
    AddActivityOffer(world, boat + Vec3(-3, 0.8f, 0), 1.8f, "SwingGameEnter_2", Icon::SwingBoat, "Swing boat")
        .OnClick(system, &Systemmanager::SwingGameEnter, 2);
}
