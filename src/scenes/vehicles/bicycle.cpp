#include "art/vehicles/bicycle.h"
#include "art/characters/figure.h"
#include "art/vehicles/motorbike.h"
#include "gameplay/world/systemmanager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/ground_vehicles.h"
#include "scenes/wiring/wiring.h"
#include "vehicles/bicycle/bicycle.h"
#include "vehicles/bicycle/ik_handler.h"
#include "vehicles/cars/camera_follow.h"

using namespace Palette;
using namespace BicycleArt;
using Tarnwick::BicycleController::Bicycle;
using Tarnwick::BicycleController::IKHandler;
using Tarnwick::BicycleController::WheelController;

namespace {

constexpr float bicycleMass = 45;        // kilograms, with the doll
constexpr float springLength = 0.3f;     // metres of suspension at rest, below each wheel's object
constexpr float restHeight = 0.24f;      // where a wheel's object rides, the springs pressed a little
constexpr float bumpStopRadius = 0.25f;  // metres round a wheel's object: clear of the ground and a kerb at rest
constexpr float targetUnit = 0.005f;     // metres of hip shift for one unit of the pose targets

/// The cyclist's body follows the pose targets, her hands hold the bars and her feet stay on the pedals.
class CyclistRig : public Component {
public:
    Ref<Bicycle> bicycle;
    Ref<Object> spine, head;
    Ref<Object> leftGrip, rightGrip, leftPedal, rightPedal;

private:
    void OnCreate() override {
        Animator& animator = *GetObject().Get<Animator>();
        animator.adjustPose = [this](Pose& pose) {
            const Vec3 shift = spine->LocalPosition() * targetUnit;
            pose.Shift(Bone::Hips, {shift.x, shift.y, 0});
            const Vec3 lean = EulerAngles(spine->LocalRotation()), look = EulerAngles(head->LocalRotation());
            pose.Turn(Bone::Spine, 0, 0, Signed(lean.z));
            pose.Turn(Bone::Head, 0, Signed(look.y), -head->LocalPosition().x * 3);
        };
    }
    void OnFrame() override {
        Animator& animator = *GetObject().Get<Animator>();
        const Vec3 velocity = bicycle->GetObject().Get<RigidBody>()->Velocity();
        animator.SetFloat("speed", glm::length(velocity) * 3.6f);
        animator.SetFloat("right", bicycle->HorizontalInput());
        animator.SetBool("grounded", true);
    }
    void OnAnimatorIK() override {
        Animator& animator = *GetObject().Get<Animator>();
        const auto hold = [&](Limb limb, const Ref<Object>& goal) {
            animator.SetIKPositionWeight(limb, 1);
            animator.SetIKPosition(limb, goal->Position());
        };
        hold(Limb::LeftHand, leftGrip);
        hold(Limb::RightHand, rightGrip);
        hold(Limb::LeftFoot, leftPedal);
        hold(Limb::RightFoot, rightPedal);
    }
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
};

/// Where the bicycle's camera looks: at the rider's middle, turning with the bicycle but not leaning with it, so that
/// a lean into a bend neither tips the view nor drops the rider's head out of it.
class RiderMark : public Component {
public:
    static constexpr float height = 0.9f;  // metres over the ground

    /// From now on it follows this bicycle, starting from the way it faces.
    void Track(Object& ridden) {
        bicycle = ridden;
        heading.reset();
    }

private:
    void OnAfterFrame() override { Follow(); }
    void OnFrame() override { Follow(); }
    void Follow() {
        if (!bicycle) return;
        // While it tumbles after a hard hop, its heading spins and means nothing: the view waits until it is back on
        // its wheels, and then swings round behind it.
        const bool upright = glm::dot(bicycle->Up(), Axis::up) > uprightCosine;
        if (upright || !heading) heading = Heading(Flat(bicycle->Forward()));
        GetObject().SetPose(bicycle->Position() + Axis::up * height, Yaw(*heading));
    }

    static constexpr float uprightCosine = 0.7f;  // leaning less than about 45 degrees
    Ref<Object> bicycle;
    std::optional<float> heading;  // degrees
};

/// What getting on and off the bicycle switches.
struct BicycleRide {
    Systemmanager& system;
    Object& bicycle;
    Object& camera;
    Object& mark;
    Object& controls;
    Object& offer;

    void GetOn() const {
        if (bicycle.Get<Bicycle>()->IsEnabled()) return;
        system.ShowWalker(false);
        offer.SetActive(false);
        bicycle.Get<IKHandler>()->SetEnabled(true);
        bicycle.Get<Bicycle>()->SetEnabled(true);
        mark.Get<RiderMark>()->Track(bicycle);
        mark.SetPose(bicycle.Position() + Axis::up * RiderMark::height, bicycle.Rotation());
        camera.Get<CameraFollow>()->target = mark;
        camera.SetPose(mark.Position() + mark.Rotation() * camera.Get<CameraFollow>()->offset, mark.Rotation());
        camera.LookAt(mark.Position());
        camera.SetActive(true);
        controls.SetActive(true);
    }
    void GetOff() const {
        if (!bicycle.Get<Bicycle>()->IsEnabled()) return;
        bicycle.Get<Bicycle>()->SetEnabled(false);
        IKHandler& pose = *bicycle.Get<IKHandler>();
        pose.SetActivePlayer(-1);
        pose.SetEnabled(false);
        system.ShowWalker(true);
        system.StandBeside(bicycle);
        camera.SetActive(false);
        controls.SetActive(false);
    }
};

WheelController& AddWheel(Object& holder, Vec3 at, const std::string& name) {
    Object& wheel = holder.AddChild(name, at);
    // A stop for the springs: a hard landing rests on it, and never sinks the wheels' casts into the ground.
    wheel.SetLayer(Layer::Vehicle).Add<Collider>(Shape::Sphere(bumpStopRadius));
    Object& visual = wheel.AddChild(name + "Visual", Vec3(0, wheelRadius - restHeight, 0));
    visual.Add<MeshRenderer>(WheelMesh(holder.GetScene().GetAssets()));
    WheelController& controller = wheel.Add<WheelController>();
    controller.groundLayer = {Layer::Default};
    controller.wheelVisual = visual;
    controller.wheelRadius = wheelRadius;
    controller.suspensionRestDistance = springLength;
    controller.suspensionTravel = 0.14f;
    // The written springs would carry 30 kilograms at most.
    controller.suspensionStiffness = 3600;
    controller.suspensionDamper = 180;
    return controller;
}

Object& AddCyclist(Object& bicycle, Object& handle, Object& crank, Bicycle& bike) {
    Assets& assets = bicycle.GetScene().GetAssets();
    Object& model = bicycle.AddChild("Cyclist");
    Object& rider = model.AddChild("Rider", seat - Vec3(0, FigurePhysique(Figure::Doll).hip - 0.02f, 0.02f));
    rider.SetActive(false);
    Animator& animator = AddFigure(rider, Figure::Doll);
    animator.SetController(RiderController(assets, true));
    CyclistRig& rig = rider.Add<CyclistRig>();
    rig.bicycle = bike;
    rig.spine = bicycle.AddChild("SpineTarget");
    rig.head = bicycle.AddChild("HeadTarget");
    rig.rightGrip = handle.AddChild("RightGrip", grip);
    rig.leftGrip = handle.AddChild("LeftGrip", grip * Vec3(-1, 1, 1));
    rig.rightPedal = crank.AddChild("RightPedal", {0.14f, -crankLength, 0});
    rig.leftPedal = crank.AddChild("LeftPedal", {-0.14f, crankLength, 0});

    IKHandler& pose = bicycle.Add<IKHandler>();
    pose.characterModel = model;
    pose.players = {rider};
    pose.spineTargets = {rig.spine};
    pose.headTargets = {rig.head};
    return rider;
}

Object& AddBicycleObject(World& world, Ref<Object> offer) {
    Assets& assets = world.assets;
    Object& bicycle = world.town.AddChild("Bicycle", At(TownPlan::bicyclePlace, TownPlan::parkingHeading));
    bicycle.SetActive(false).SetLayer(Layer::Vehicle);
    RigidBody& body = bicycle.Add<RigidBody>();
    body.mass = bicycleMass;
    body.SetKinematic();
    bicycle.AddChild("Frame")
        .SetTag("Bikes")
        .SetLayer(Layer::Vehicle)
        .Add<Collider>(Shape::Box({0.3f, 0.4f, 1.0f}), Vec3(0, 0.7f, -0.05f));
    bicycle.Add<MeshRenderer>(FrameMesh(assets)).blobRadius = 0.6f;
    Object& handle = bicycle.AddChild("Handle", head);
    handle.Add<MeshRenderer>(HandlebarMesh(assets));
    Object& crank = bicycle.AddChild("Crank", BicycleArt::crank);
    crank.Add<MeshRenderer>(CrankMesh(assets));

    Bicycle& bike = bicycle.Add<Bicycle>();
    bike.mainPedal = crank;
    bike.handle = handle;
    bike.initialHandleRotationX = 0;  // the fork stands upright over its wheel
    bike.centerOfMassTransform = bicycle.AddChild("CentreOfMass", Vec3(0, 0.5f, 0));
    bike.stuntCenterOfMassTransform = bicycle.AddChild("StuntCentreOfMass", Vec3(0, 0.75f, 0));
    bike.steeringCurve.keys = {{0, 0}, {0.5f, 0.35f}, {1, 1}};
    bike.maxSpeedMph = 18;
    bike.pedalTorque = 60;
    bike.sprintTorque = 80;
    bike.brakeTorque = 45;
    bike.reverseTorque = 20;
    bike.wheelieTorque = 60;
    bike.maxHopForce = 260;
    bike.hopChargeRate = 200;
    // Any rocking of the frame with the pedals walks so light a bicycle off its line; the cyclist sways instead.
    bike.swayAmount = 0;
    bike.sprintSwayAmount = 0;
    bike.forwardStuntTorque = 40;
    bike.rightStuntTorque = 25;
    bike.frontWheel = AddWheel(handle, Vec3(0, restHeight, axle) - head, "FrontWheel");
    bike.rearWheel = AddWheel(bicycle, Vec3(0, restHeight, -axle), "RearWheel");
    AddCyclist(bicycle, handle, crank, bike);
    bike.SetEnabled(false);
    bicycle.Get<IKHandler>()->SetEnabled(false);

    AddEntryZone(bicycle, 1.8f, {0, 0.8f, 0}).Add<OfferZone>().offer = offer;
    bicycle.SetActive(true);
    return bicycle;
}

}  // namespace

void AddBicycle(World& world) {
    Button& offer = AddRideOffer(world, "EnterBicycle", Icon::Bicycle, "Cycle");
    Object& bicycle = AddBicycleObject(world, offer.GetObject());

    Object& camera = AddFollowCamera(world, "BicycleCamera", 60, {0, 0.8f, -3.8f});
    Object& mark = world.scene.Add("BicycleCameraTarget");
    mark.Add<RiderMark>();

    const Screen hud = AddVehicleHud(world, "BicycleControls");
    AddSteering(hud);
    hud.AddButton("Pedal", Icon::Up, Slot::Action, lime).HoldsAxis("Vertical", 1);
    hud.AddButton("Back", Icon::Down, Slot::Action2, coral).HoldsAxis("Vertical", -1);
    hud.AddButton("Brake", Icon::Brake, Slot::Action3, violet).HoldsKey("space");
    hud.AddButton("Hop", Icon::Jump, Slot::Action4, blue).HoldsKey("f");
    hud.AddButton("Sprint", Icon::Sprint, Slot::Action5, orange).HoldsKey("left shift");
    hud.AddButton("Wheelie", Icon::Upright, Slot::Action6, gold).HoldsKey("c");

    const BicycleRide ride{world.system, bicycle, camera, mark, hud.GetObject(), offer.GetObject()};
    offer.OnClick([ride] { ride.GetOn(); });
    AddExitButton(hud, "ExitBicycle").OnClick([ride] { ride.GetOff(); });
}
