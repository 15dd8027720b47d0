/*
 * Builds the town's cars. A player's car is a pair: a parked one with an entry zone, and a
 * drivable twin with engine, guns and wheels that starts switched off. The zone shows an offer,
 * whose click runs `TakeCar`; that calls `EnterCar`, then fills the racks and sets the camera
 * behind the car. The pairs share one canvas and one camera, and are matched by their index in
 * `dummyCars` and `rccCars`. Traffic cars are simpler: they follow a closed lane, can be wrecked,
 * and come back after a while.
 */
#include "art/vehicles/cars.h"
#include "aircraft/combat/gun_controller.h"
#include "art/effects.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/rides/dummy_car_setting.h"
#include "gameplay/rides/vehicle_entry_manager.h"
#include "gameplay/rides/vehicle_zones.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/motion/path_follower.h"
#include "platform/vehicles/car_drive.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/ground_vehicles.h"
#include "scenes/vehicles/munitions.h"
#include "scenes/wiring/wiring.h"
#include "vehicles/cars/camera_follow.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/skidmarks/wheel_skidmarks.h"

using namespace Palette;
using Aerovant::GunController;

namespace {

struct CarStyle {
    CarLook look;
    Color paint;
};

// The position in this list is the car's index everywhere: in its zone, in `dummyCars` and
// `rccCars`, and in `TownPlan::carPlaces`, which needs a place for each entry.
constexpr CarStyle playerCars[] = {{CarLook::Hatchback, cherry}, {CarLook::Van, teal}};
// The number of entries also sets how far apart the cars start on the lane.
constexpr CarStyle traffic[] = {{CarLook::Taxi, gold}, {CarLook::Hatchback, blue}, {CarLook::Van, lilac}};
// The springs are scaled by this, so a heavier car keeps its ride height.
constexpr float carMass = 1200;    // kilograms
constexpr float trafficSpeed = 8;  // metres a second, a gentle town pace
constexpr float laneFromMiddle = 2.2f;
// A car's rounds fly at about 45 m/s: well ahead of the car at full speed, and armed 4.5 m out.
constexpr float carBulletMass = 0.45f, carMissileMass = 0.55f;  // kilograms
constexpr int carBullets = 240, carMissiles = 20;

/// The racks' counts on the fire buttons.
class GunReadout : public Component {
public:
    // Set in `AddCars` and not with the guns, because the labels belong to the canvas that the
    // cars share. A car that is switched off gets no frames, so it does not write over the driven
    // car's counts.
    Ref<GunController> gun;
    Ref<Text> bullets, missiles;

    /// Whoever takes the car finds its racks full.
    void Reload() {
        gun->Ammo_Machinegun = carBullets;
        gun->Ammo_Missile = carMissiles;
    }

private:
    void OnFrame() override {
        bullets->text = std::to_string(gun->Ammo_Machinegun);
        missiles->text = std::to_string(gun->Ammo_Missile);
    }
};

/// Plays the muzzle flash each time the machine gun takes a round.
class MuzzleFlash : public Component {
public:
    Ref<GunController> gun;
    Ref<ParticleEffect> flash;

private:
    // Counting starts from what the gun holds now, not from the end of the last ride. `gun` has to
    // be set before the car is first switched on, which is why the car is built while off.
    void OnEnable() override { rounds = gun->Ammo_Machinegun; }
    void OnStep() override {
        // A fall in the count means a shot: 240 to 239 flashes, while a refill from 12 to 240 does
        // not. Two rounds within one step give one flash.
        if (gun->Ammo_Machinegun < rounds) flash->Play();
        rounds = gun->Ammo_Machinegun;
    }
    int rounds = 0;
};

/// The engine's note rises with the revs and swells with the throttle.
class EngineNote : public Component {
public:
    Ref<CarDrive> drive;
    Ref<AudioSource> source;

private:
    void OnFrame() override {
        // 0 at idle and 1 at the redline, so the pitch runs from 0.7 to 2.2 and is 1.45 halfway.
        const float revs = InverseLerp(drive->idleRpm, drive->redlineRpm, drive->EngineRpm());
        source->pitch = 0.7f + 1.5f * revs;
        // The throttle's sign is dropped, so reversing is as loud as driving forward: 0.35 when
        // coasting, 0.8 at full throttle.
        source->volume = 0.35f + 0.45f * std::abs(drive->Throttle());
    }
};

/// A wrecked car comes back along the road a while later, as good as new.
class ComesBack : public Component {
public:
    float after = 25;  // seconds

private:
    void OnDisable() override {
        // Being destroyed switches the object off as well, and then there is nothing to bring
        // back. Any other switching off starts the wait, whatever caused it.
        if (!GetObject().IsDestroyed()) After(after, [this] { GetObject().SetActive(true); });
    }
};

/// A car left out on the town's roads goes back to its bay a little while later, with a puff of dust.
class ReturnsToBay : public Component {
public:
    Ref<Object> car;  // the drivable twin: while it is on, the parked one is off because it is being driven
    Ref<DummyCarSetting> setting;
    Ref<ParticleEffect> puff;
    Transform bay;
    float outOfBay = 2.5f;  // metres

private:
    // Before the setting's own enabling, which reads the flag.
    void OnEnable() override { setting->_outofcar = glm::distance(GetObject().Position(), bay.position) > outOfBay; }
    void OnDisable() override {
        // Three cases need no return: the car is being destroyed, it is being driven, or it was
        // standing in its bay.
        if (GetObject().IsDestroyed() || car->IsOn() || !setting->_outofcar) return;
        // Put off until this switching off is over. The drivable twin may be turned on just after
        // the parked one goes off, so it is checked once more.
        After(0, [this] {
            if (car->IsOn()) return;
            // Moved before it is switched on, because `OnEnable` measures the distance from the
            // bay. In the other order the car would still count as left out, and would be brought
            // back again the next time it went off.
            GetObject().SetPose(bay.position, bay.rotation);
            GetObject().SetActive(true);
            puff->Play();
        });
    }
};

Vec3 WheelCorner(const CarShape& shape, int i) {
    // Even numbers are on the left and odd ones on the right; 0 and 1 are in front, 2 and 3 at the
    // back. With a track of 1.6 the wheels stand at x = -0.8 and 0.8. The height is 0, and callers
    // add their own.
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
    // A car's origin is on the ground. The box starts at `floor` and its centre is half its height
    // above that: a floor of 0.3 and a height of 1.2 put the centre at 0.9.
    car.Add<Collider>(Shape::Box(shape.size), Vec3(0, shape.floor + shape.size.y / 2, 0));
}

Template Wreck(CarLook look) {
    // The look is copied, because the wreck is built long after this function has returned.
    return {"Wreck", [look](Object& wreck) {
                const CarShape shape = ShapeOf(look);
                wreck.Add<MeshRenderer>(WreckMesh(wreck.GetScene().GetAssets(), look)).blobRadius = 1.6f;
                AddBodyCollider(wreck, shape);
                AddEffect(wreck.AddChild("Smoke", Vec3(0, 1.2f, 0.8f)), Effect::Smoke);
                AddEffect(wreck.AddChild("Bang", Vec3(0, 0.8f, 0)), Effect::Explosion);
                wreck.Add<CarDestroyer>();
            }};
}

/// A bullet that leaves a bright streak, so that the player sees where the gun points. Seen from the car's own
/// camera, straight behind, the streak is short however long it is, so the bullet glows as well.
Template Tracer(Template bullet) {
    return {std::move(bullet.name), [build = std::move(bullet.build)](Object& shot) {
                // The wrapped template builds its own bullet first, and the streak is added to the
                // result, so any bullet template can be given one.
                build(shot);
                TrailRenderer& streak = shot.Add<TrailRenderer>();
                // At 45 m/s, 0.2 seconds make a streak of about 9 m, with a point every 0.4 m.
                streak.time = 0.2f;
                streak.startWidth = 0.2f;
                streak.pointSpacing = 0.4f;
                streak.startColor = Palette::gold;
                streak.endColor = Palette::orange.WithAlpha(0);
                streak.headSize = 0.7f;
                streak.headColor = Palette::orange.WithAlpha(0.9f);
            }};
}

void AddRackLook(Object& car, CarLook look) {
    car.AddChild("GunRack").Add<MeshRenderer>(CarGunMesh(car.GetScene().GetAssets(), look)).castsShadow = false;
}

Object& AddParkedCar(World& world, int index, const CarStyle& style, Vec3 place, Ref<Object> offer) {
    const CarShape shape = ShapeOf(style.look);
    Object& dummy = world.town.AddChild("dummyCar_" + std::to_string(index), At(place, TownPlan::parkingHeading))
                        .SetLayer(Layer::Vehicle);
    AddLook(dummy, style);
    AddRackLook(dummy, style.look);
    // The on-foot camera keeps out of the racks on the roof, which nothing else meets.
    const Bounds rack = CarGunMesh(world.assets, style.look)->bounds;
    dummy.AddChild("RackGuard", rack.Centre())
        .SetLayer(Layer::Foliage)
        .Add<Collider>(Shape::Box(rack.Extents() * 2.0f));
    // Raised by the radius, the wheels touch the ground that the car's origin stands on.
    for (int i = 0; i < 4; ++i) AddWheelLook(dummy, shape, i, WheelCorner(shape, i) + Axis::up * shape.wheelRadius);
    AddBodyCollider(dummy, shape);
    // Goes on before the setting, which is the order that its `OnEnable` counts on.
    ReturnsToBay& keeper = dummy.Add<ReturnsToBay>();
    keeper.setting = dummy.Add<DummyCarSetting>();
    // The bay is wherever the car stands now, so this has to be read before anything moves it.
    keeper.bay = dummy.World();
    Object& puff = dummy.AddChild("Puff");
    puff.SetLocalScale(Vec3(2.4f));
    keeper.puff = AddEffect(puff, Effect::DustPuff);
    CarEntryTrigger& zone = AddEntryZone(dummy, 3.2f, {0, 1, 0}).Add<CarEntryTrigger>();
    // Has to match the car's position in `dummyCars` and `rccCars`.
    zone.carIndex = index;
    zone.entryButtonUI = offer;
    return dummy;
}

/// Machine gun and missiles on the roof. It answers the car's fire buttons while the car is driven.
GunController& AddGuns(World& world, Object& car, CarLook look) {
    Assets& assets = world.assets;
    AddRackLook(car, look);
    const CarGunMounts mounts = GunMountsOf(look);

    GunController& gun = car.Add<GunController>();
    gun.SetEnabled(false);
    gun.Bullet_Machinegun = Tracer(BulletTemplate(assets, carBulletMass));
    Object& muzzle = car.AddChild("FiringPoint_Machinegun", mounts.muzzle);
    gun.FiringPoint_Machinegun = muzzle;
    gun.Machinegun_Firing_Interval = 0.14f;
    gun.AudioClip_Machinegun_Fire = SoundClip(assets, Sound::Gun);
    gun.Damage_Machinegun = 10;
    gun.Bullet_Missile = MissileTemplate(assets, false, carMissileMass);
    gun.Missile_Firing_Interval = 0.9f;
    gun.AudioClip_Missile_Fire = SoundClip(assets, Sound::Missile);
    gun.Damage_Missile = 50;
    // Launchers and their flashes are added in the same turn, so that entry i of one list belongs
    // to entry i of the other.
    for (int i = 0; i < 2; ++i) {
        Object& launcher = car.AddChild("FiringPoint_Missile_" + std::to_string(i), mounts.launchers[i]);
        gun.FiringPoints_Missiles.push_back(launcher);
        Object& flash = launcher.AddChild("Flash");
        flash.SetLocalScale(Vec3(0.45f));
        gun.Particle_Missile_Firing_Explosion.push_back(AddEffect(flash, Effect::HitStars));
    }
    // On a child of its own, apart from the engine's source, whose pitch and volume change with
    // the revs and the throttle.
    AudioSource& voice = car.AddChild("AudioSource_Gun").Add<AudioSource>();
    voice.bus = AudioBus::Effects;
    gun.AudioSource_Gun = voice;
    gun.Ammo_Machinegun = carBullets;
    gun.Ammo_Missile = carMissiles;

    Object& flash = muzzle.AddChild("Flash");
    flash.SetLocalScale(Vec3(0.3f));
    MuzzleFlash& flasher = car.Add<MuzzleFlash>();
    flasher.gun = gun;
    flasher.flash = AddEffect(flash, Effect::HitStars);
    return gun;
}

CarDrive& AddDrive(Object& car, const CarShape& shape) {
    CarDrive& drive = car.Add<CarDrive>();
    // The front pair steers; the back pair drives and takes the hand brake.
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner = WheelCorner(shape, i);
        // The mount sits 0.19 above the wheel's centre to suit the spring. A quarter of the car
        // weighs about 1200 * 9.81 / 4 = 2943 N, which presses a spring of 48000 in by 0.06, and
        // 0.25 - 0.06 = 0.19. Changing the spring or its travel calls for a new height here, or
        // the car settles higher or lower than its wheels are drawn.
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
    // Off before anything is added, so that the components find their references set when they are
    // first enabled, and the engine stays silent until the car is taken.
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
    // Half a metre above the ground, which is low for a car's box and makes it harder to roll over
    // in a bend.
    body.SetCentreOfMass({0, 0.5f, 0.1f});
    CarDrive& drive = AddDrive(car, shape);
    AddGuns(world, car, style.look);

    AudioSource& engine = car.AddChild("Engine").Add<AudioSource>();
    engine.clip = SoundClip(world.assets, Sound::CarEngine);
    // With `playOnEnable` the engine starts when the car is switched on, and no other code has to
    // start it.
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
    // The route moves the car, not forces, so a ram does not push it off its lane.
    car.Add<RigidBody>().SetKinematic();

    // Each starts its round a third of the way on from the one before.
    PathFollower& route = car.Add<PathFollower>();
    // A whole-number division: on a lane of 40 points the three cars start at points 0, 13 and 26.
    // The index stays below the number of cars, so the start is inside the lane.
    const auto start = std::ssize(lane) * index / std::ssize(traffic);
    // Keeps the whole loop and changes just where it begins: from 13 it runs to 39 and then from 0
    // to 12. The cars all go the same way round and at the same speed, so they keep their gaps.
    std::rotate_copy(lane.begin(), lane.begin() + start, lane.end(), std::back_inserter(route.points));
    route.loop = true;
    route.speed = trafficSpeed;

    CarHealth& health = car.Add<CarHealth>();
    health.typeofcar = CarHealth::Typeofcar::TrafficCars;
    health.RootObject = car;
    // The wreck takes the look but not the paint, so cars of one shape leave the same wreck.
    health.Destroyobject = Wreck(style.look);
    car.Add<ComesBack>();

    AudioSource& engine = car.AddChild("Engine").Add<AudioSource>();
    engine.clip = SoundClip(world.assets, Sound::CarEngine);
    engine.loop = engine.playOnEnable = engine.positional = true;
    engine.volume = 0.5f;
    engine.farDistance = 30;
    return car;
}

Text& AddFireButton(World& world, const Screen& hud, const std::string& name, IconArt icon, const Placement& place,
                    Color color, void (MissionHandler::*press)()) {
    // Both fire buttons share one release handler, so letting go of either calls
    // `Click_Button_Guns_Up`.
    Button& button = hud.AddButton(name, icon, place, color)
                         .OnPress(world.missions, press)
                         .OnRelease(world.missions, &MissionHandler::Click_Button_Guns_Up);
    // The count is placed inside the button's own face and moves with it. Its "0" stands until
    // `GunReadout` writes the first real number.
    return hud.Inside(button.GetObject())
        .AddLabel(name + "_Ammo", "0", Placement::At(Anchor::bottom, {0, 22}, {place.size.x, 50}), Type::Headline(36));
}

struct CarControls {
    Screen hud;
    Ref<Text> bullets, missiles;
};

CarControls AddCarControls(World& world) {
    Systemmanager& system = world.system;
    const Screen hud = AddVehicleHud(world, "carCanvas");
    AddSteering(hud);
    AddPedals(hud);
    AddExitButton(hud, "ExitCar").OnClick(system, &Systemmanager::ExitCar);
    Text& bullets = AddFireButton(world, hud, "Click_Button_MachineGun_Down", Icon::Bullet, Slot::Action4, orange,
                                  &MissionHandler::Click_Button_MachineGun_Down);
    Text& missiles = AddFireButton(world, hud, "Click_Button_Missle_Down", Icon::Missile, Slot::Action5, cherry,
                                   &MissionHandler::Click_Button_Missle_Down);
    return {hud, bullets, missiles};
}

Object& AddCarCamera(World& world) { return AddFollowCamera(world, "carCamera", 58, {0, 2.7f, -6.8f}); }

/// Gets into the car on offer, with the camera already behind it.
void TakeCar(Systemmanager& system, VehicleEntryManager& hook) {
    // Read before `EnterCar`, so that what follows deals with the car that was on offer, whatever
    // the call does to the field.
    const int index = system.currentCarIndex;
    system.EnterCar();
    // Goes on only if there is such a car and it is now switched on. Otherwise nobody got in, and
    // racks, camera and hook are left alone.
    if (index < 0 || index >= std::ssize(system.rccCars) || !system.rccCars[index]->IsOn()) return;
    Object& car = *system.rccCars[index];
    car.Get<GunReadout>()->Reload();
    CameraFollow& follow = *system.carCamera->Get<CameraFollow>();
    follow.target = car;
    // Placed at its offset straight away, 6.8 m behind and 2.7 m up, instead of gliding there from
    // the last ride.
    system.carCamera->SetPose(car.Position() + car.Rotation() * follow.offset, car.Rotation());
    system.carCamera->LookAt(car.Position());
    hook.PlayerEnteredVehicle(car);
}

}  // namespace

Text& AddCars(World& world) {
    Systemmanager& system = world.system;
    VehicleEntryManager& hook = system.GetObject().Add<VehicleEntryManager>();
    system.carCamera = AddCarCamera(world);
    const CarControls controls = AddCarControls(world);
    system.carCanvas = controls.hud;

    for (int i = 0; i < std::ssize(playerCars); ++i) {
        // A pill for each car, in the same place: with two cars left side by side, leaving one's zone keeps the
        // other's offer. Either takes the car of the zone entered last.
        Button& offer = AddRideOffer(world, "EnterCar", Icon::Car, "Drive");
        // Holds the two components, which outlive this function, and no index: the car is looked
        // up when the pill is clicked.
        offer.OnClick([&system, &hook] { TakeCar(system, hook); });
        Object& dummy = AddParkedCar(world, i, playerCars[i], TownPlan::carPlaces[i], offer.GetObject());
        system.dummyCars.push_back(dummy);
        Object& car = AddDrivableCar(world, i, playerCars[i]);
        // The keeper asks whether this twin is on whenever the parked car goes off, so it has to
        // be set before the first ride.
        dummy.Get<ReturnsToBay>()->car = car;
        GunReadout& readout = car.Add<GunReadout>();
        readout.gun = car.Get<GunController>();
        readout.bullets = controls.bullets;
        readout.missiles = controls.missiles;
        // Added in the same turn as the parked twin, which keeps both lists in step.
        system.rccCars.push_back(car);
    }

    const std::vector<Vec3> lane = RingRoadLane(laneFromMiddle);
    for (int i = 0; i < std::ssize(traffic); ++i) AddTrafficCar(world, i, traffic[i], lane);
    // The counter is part of the cars' canvas and shows while that is on. Its text is returned for
    // the caller to keep up to date.
    return controls.hud.AddCounter("carCollected", Icon::Coin, Slot::Balance, "0 / 10");
}
