#include "art/vehicles/cars.h"
#include "art/effects.h"
#include "gameplay/rides/vehicle_entry_manager.h"
#include "gameplay/rides/vehicle_zones.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/motion/path_follower.h"
#include "platform/vehicles/car_drive.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/ground_vehicles.h"
#include "vehicles/cars/camera_follow.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/skidmarks/wheel_skidmarks.h"

using namespace Palette;

namespace {

struct CarStyle {
    CarLook look;
    Color paint;
};

constexpr CarStyle playerCars[] = {{CarLook::Hatchback, cherry}, {CarLook::Van, teal}};
constexpr CarStyle traffic[] = {{CarLook::Taxi, gold}, {CarLook::Hatchback, blue}, {CarLook::Van, lilac}};
constexpr float carMass = 1200;    // kilograms
constexpr float trafficSpeed = 8;  // metres a second, a gentle town pace
constexpr float laneFromMiddle = 2.2f;

/// The engine's note rises with the revs and swells with the throttle.
class EngineNote : public Component {
public:
    Ref<CarDrive> drive;
    Ref<AudioSource> source;

private:
    void OnFrame() override {
        const float revs = InverseLerp(drive->idleRpm, drive->redlineRpm, drive->EngineRpm());
        source->pitch = 0.7f + 1.5f * revs;
        source->volume = 0.35f + 0.45f * std::abs(drive->Throttle());
    }
};

/// Rolls the wheels of a car that is carried along rather than driven.
class RollingWheels : public Component {
public:
    std::vector<Ref<Object>> wheels;
    float radius = 0.33f;

private:
    void OnFrame() override {
        const Vec3 at = GetObject().Position();
        const float travelled = glm::distance(at, last);
        last = at;
        if (travelled > 5) return;  // it was put somewhere new
        spin = std::fmod(spin + glm::degrees(travelled / radius), 360.0f);
        for (const Ref<Object>& wheel : wheels) wheel->SetLocalRotation(Euler(spin, 0, 0));
    }
    Vec3 last{0};
    float spin = 0;
};

/// A wrecked car comes back along the road a while later, as good as new.
class ComesBack : public Component {
public:
    float after = 25;  // seconds

private:
    void OnDisable() override {
        if (!GetObject().IsDestroyed()) After(after, [this] { GetObject().SetActive(true); });
    }
};

Vec3 WheelCorner(const CarShape& shape, int i) {
    return {(i % 2 ? 1 : -1) * shape.track / 2, 0, i < 2 ? shape.frontAxle : shape.backAxle};
}

MeshRenderer& AddLook(Object& car, const CarStyle& style) {
    MeshRenderer& body =
        car.AddChild("Body").Add<MeshRenderer>(CarMesh(car.GetScene().GetAssets(), style.look, style.paint));
    body.blobRadius = 1.6f;
    return body;
}

Object& AddWheelLook(Object& car, const CarShape& shape, int i, Vec3 at) {
    Object& wheel = car.AddChild(i < 2 ? "FrontWheel" : "BackWheel", at);
    wheel.Add<MeshRenderer>(CarWheelMesh(car.GetScene().GetAssets(), shape.wheelRadius)).castsShadow = false;
    return wheel;
}

void AddBodyCollider(Object& car, const CarShape& shape) {
    car.Add<Collider>(Shape::Box(shape.size), Vec3(0, shape.floor + shape.size.y / 2, 0));
}

Template Wreck(CarLook look) {
    return {"Wreck", [look](Object& wreck) {
                const CarShape shape = ShapeOf(look);
                wreck.Add<MeshRenderer>(WreckMesh(wreck.GetScene().GetAssets(), look)).blobRadius = 1.6f;
                AddBodyCollider(wreck, shape);
                AddEffect(wreck.AddChild("Smoke", Vec3(0, 1.2f, 0.8f)), Effect::Smoke);
                AddEffect(wreck.AddChild("Bang", Vec3(0, 0.8f, 0)), Effect::Explosion);
                wreck.Add<CarDestroyer>();
            }};
}

Object& AddParkedCar(World& world, int index, const CarStyle& style, Vec3 place, Ref<Object> offer) {
    const CarShape shape = ShapeOf(style.look);
    Object& dummy = world.town.AddChild("dummyCar_" + std::to_string(index), At(place, TownPlan::parkingHeading))
                        .SetLayer(Layer::Vehicle);
    AddLook(dummy, style);
    for (int i = 0; i < 4; ++i) AddWheelLook(dummy, shape, i, WheelCorner(shape, i) + Axis::up * shape.wheelRadius);
    AddBodyCollider(dummy, shape);
    CarEntryTrigger& zone = AddEntryZone(dummy, 3.2f, {0, 1, 0}).Add<CarEntryTrigger>();
    zone.carIndex = index;
    zone.entryButtonUI = offer;
    return dummy;
}

CarDrive& AddDrive(Object& car, const CarShape& shape) {
    CarDrive& drive = car.Add<CarDrive>();
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner = WheelCorner(shape, i);
        Object& mount = car.AddChild("WheelCollider", corner + Axis::up * (shape.wheelRadius + 0.19f));
        WheelCollider& wheel = mount.Add<WheelCollider>();
        wheel.radius = shape.wheelRadius;
        wheel.suspensionDistance = 0.25f;
        wheel.suspensionSpring = {.spring = 40 * carMass, .damper = 4 * carMass};
        wheel.gripHeight = 0.3f;
        mount.Add<WheelSkidmarks>();  // the car is off when the marks look for wheels
        drive.wheels.push_back({.collider = wheel,
                                .steers = i < 2,
                                .drives = i >= 2,
                                .handBrake = i >= 2,
                                .visual = AddWheelLook(car, shape, i, corner + Axis::up * shape.wheelRadius)});
    }
    return drive;
}

Object& AddDrivableCar(World& world, int index, const CarStyle& style) {
    const CarShape shape = ShapeOf(style.look);
    Object& car = world.scene.Add("rccCar_" + std::to_string(index)).SetTag("Car").SetLayer(Layer::Vehicle);
    car.SetActive(false);
    AddLook(car, style);
    AddBodyCollider(car, shape);
    // What traffic feels when it is rammed; it is no walker, so it sets off no zone.
    car.AddChild("Bumper")
        .SetTag("Player")
        .SetLayer(Layer::Bumper)
        .Add<Collider>(Shape::Box(shape.size + Vec3(0.08f, -0.2f, 0.12f)),
                       Vec3(0, shape.floor + 0.05f + shape.size.y / 2, 0));
    RigidBody& body = car.Add<RigidBody>();
    body.mass = carMass;
    body.SetCentreOfMass({0, 0.5f, 0.1f});
    CarDrive& drive = AddDrive(car, shape);

    AudioSource& engine = car.AddChild("Engine").Add<AudioSource>();
    engine.clip = SoundClip(world.assets, Sound::CarEngine);
    engine.loop = engine.playOnEnable = engine.positional = true;
    EngineNote& note = car.Add<EngineNote>();
    note.drive = drive;
    note.source = engine;
    return car;
}

Object& AddTrafficCar(World& world, int index, const CarStyle& style, const std::vector<Vec3>& lane) {
    const CarShape shape = ShapeOf(style.look);
    Object& car = world.scene.Add("TrafficCar_" + std::to_string(index)).SetLayer(Layer::Vehicle);
    AddLook(car, style);
    RollingWheels& rolling = car.Add<RollingWheels>();
    rolling.radius = shape.wheelRadius;
    for (int i = 0; i < 4; ++i)
        rolling.wheels.push_back(AddWheelLook(car, shape, i, WheelCorner(shape, i) + Axis::up * shape.wheelRadius));
    AddBodyCollider(car, shape);
    car.Add<RigidBody>().SetKinematic();

    // Each starts its round a third of the way on from the one before.
    PathFollower& route = car.Add<PathFollower>();
    const auto start = std::ssize(lane) * index / std::ssize(traffic);
    std::rotate_copy(lane.begin(), lane.begin() + start, lane.end(), std::back_inserter(route.points));
    route.loop = true;
    route.speed = trafficSpeed;

    CarHealth& health = car.Add<CarHealth>();
    health.typeofcar = CarHealth::Typeofcar::TrafficCars;
    health.RootObject = car;
    health.Destroyobject = Wreck(style.look);
    car.Add<ComesBack>();

    AudioSource& engine = car.AddChild("Engine").Add<AudioSource>();
    engine.clip = SoundClip(world.assets, Sound::CarEngine);
    engine.loop = engine.playOnEnable = engine.positional = true;
    engine.volume = 0.5f;
    engine.farDistance = 30;
    return car;
}

Screen AddCarControls(World& world) {
    Systemmanager& system = world.system;
    const Screen hud = AddVehicleHud(world, "carCanvas");
    AddSteering(hud);
    AddPedals(hud);
    AddExitButton(hud, "ExitCar").OnClick(system, &Systemmanager::ExitCar);
    return hud;
}

Object& AddCarCamera(World& world) { return AddFollowCamera(world, "carCamera", 58, {0, 2.7f, -6.8f}); }

/// Gets into the car on offer, with the camera already behind it.
void TakeCar(Systemmanager& system, VehicleEntryManager& hook) {
    const int index = system.currentCarIndex;
    system.EnterCar();
    if (index < 0 || index >= std::ssize(system.rccCars) || !system.rccCars[index]->IsOn()) return;
    Object& car = *system.rccCars[index];
    CameraFollow& follow = *system.carCamera->Get<CameraFollow>();
    follow.target = car;
    system.carCamera->SetPose(car.Position() + car.Rotation() * follow.offset, car.Rotation());
    system.carCamera->LookAt(car.Position());
    hook.PlayerEnteredVehicle(car);
}

}  // namespace

Text& AddCars(World& world) {
    Systemmanager& system = world.system;
    VehicleEntryManager& hook = system.GetObject().Add<VehicleEntryManager>();
    system.carCamera = AddCarCamera(world);
    const Screen controls = AddCarControls(world);
    system.carCanvas = controls;

    for (int i = 0; i < std::ssize(playerCars); ++i) {
        // A pill for each car, in the same place: with two cars left side by side, leaving one's zone keeps the
        // other's offer. Either takes the car of the zone entered last.
        Button& offer = AddRideOffer(world, "EnterCar", Icon::Car, "Drive");
        offer.OnClick([&system, &hook] { TakeCar(system, hook); });
        system.dummyCars.push_back(AddParkedCar(world, i, playerCars[i], TownPlan::carPlaces[i], offer.GetObject()));
        system.rccCars.push_back(AddDrivableCar(world, i, playerCars[i]));
    }

    const std::vector<Vec3> lane = RingRoadLane(laneFromMiddle);
    for (int i = 0; i < std::ssize(traffic); ++i) AddTrafficCar(world, i, traffic[i], lane);
    return controls.AddCounter("carCollected", Icon::Coin, Slot::Balance, "0 / 10");
}
