/*
 * Builds the town's rideable motorbikes, the template for their rider, the chase camera and the
 * riding controls, and wires them all into the shared Systemmanager. AddMotorbikes makes the
 * camera first, because the controls hold a reference to it, and then one ride offer and one bike
 * for each parking place. Each bike is put together while inactive and switched on only when its
 * entry zone is in place too, so no component starts with half of its references set. A press on
 * an offer goes through TakeBike, which lets the system choose the current bike before it sets the
 * siren button and the camera from it.
 */
#include "art/effects.h"
#include "art/vehicles/motorbike.h"
#include "gameplay/rides/vehicle_entry_manager.h"
#include "gameplay/rides/vehicle_zones.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/ui/image.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/ground_vehicles.h"
#include "scenes/wiring/wiring.h"
#include "vehicles/cars/bike_texture_changer.h"
#include "vehicles/motorbike/bike_animation.h"
#include "vehicles/motorbike/bike_camera.h"
#include "vehicles/motorbike/bike_control.h"
#include "vehicles/motorbike/police_lights.h"
#include "vehicles/skidmarks/wheel_skidmarks.h"

using namespace Palette;
using namespace MotorbikeArt;

namespace {

constexpr float bikeMass = BikeControl::tunedMass;  // kilograms: what the bike's torques and springs are tuned for
constexpr float mountHeight = 0.36f;

/// A lamp's lens glows while its light is lit.
class LampGlow : public Component {
public:
    Ref<Light> light;
    Ref<MeshRenderer> glow;

private:
    // The threshold matters for lamps that stay enabled and are dimmed instead: the brake light is
    // built at intensity 0, so its lens is hidden until the intensity passes 0.5. Only the
    // renderer is switched, because this component sits on the same object and has to keep running
    // to light the lens again.
    void OnFrame() override { glow->SetEnabled(light->IsEnabled() && light->intensity > 0.5f); }
};

/// Keeps the gear and speed display up to date while the bike's controls are shown.
class BikeReadout : public Component {
public:
    Ref<BikeCamera> camera;

private:
    void OnFrame() override {
        if (camera->IsEnabled() && camera->target) camera->ShowBikeUI();
    }
};

// Looping sources start by themselves when the bike is activated, while one-shot sources wait to
// be played. A loop that must wait, such as the siren or the nitro, has playOnEnable cleared by
// the caller, which works because the bike is still inactive at that point.
AudioSource& AddSource(Object& bike, const std::string& name, Sound sound, bool loop, float volume = 1) {
    AudioSource& source = bike.AddChild(name).Add<AudioSource>();
    source.clip = SoundClip(bike.GetScene().GetAssets(), sound);
    source.loop = source.playOnEnable = loop;
    source.positional = true;
    source.volume = volume;
    return source;
}

Light& AddLamp(Object& parent, const std::string& name, Vec3 at, Color color, float intensity) {
    Object& lamp = parent.AddChild(name, at);
    Light& light = lamp.Add<Light>();
    light.color = color;
    light.intensity = intensity;
    light.range = 3;
    LampGlow& glow = lamp.Add<LampGlow>();
    glow.light = light;
    glow.glow = lamp.Add<MeshRenderer>(LampGlowMesh(parent.GetScene().GetAssets(), color));
    glow.glow->castsShadow = false;
    return light;
}

/// A wheel seen: a hub that the suspension moves, and the wheel that spins on it.
BikeControl::WheelComponent AddWheel(Object& holder, Object& bike, const std::string& end, Vec3 hub, float z,
                                     bool front) {
    // The hub holds the resting place, so the axle's own local position is zero there. That is why
    // startPos is returned empty: suspension travel is measured from the hub.
    Object& axle = holder.AddChild("Hub" + end, hub).AddChild("Axle" + end);
    Object& wheel = axle.AddChild("Wheel" + end);
    wheel.Add<MeshRenderer>(WheelMesh(bike.GetScene().GetAssets())).castsShadow = true;
    wheel.Add<Collider>(Shape::Sphere(wheelRadius)).SetEnabled(false);
    // The wheel collider hangs from the bike itself and not from the holder, so turning the fork
    // turns the visible front wheel without carrying the physical mount around with it.
    Object& mount = bike.AddChild("WheelCollider" + end, Vec3(0, mountHeight, z));
    WheelCollider& collider = mount.Add<WheelCollider>();
    collider.gripHeight = 0.1f;
    mount.Add<WheelSkidmarks>();
    return {.wheel = wheel,
            .axle = axle,
            .collider = collider,
            .startPos = {},
            .maxSteer = front ? 28.0f : 0.0f,
            .drive = !front};
}

// The PoliceLights component goes on the bike's root, not on the bar, because TakeBike looks for
// it there to decide whether the siren button is shown.
void AddPoliceBar(Object& bike, Object& body) {
    Assets& assets = bike.GetScene().GetAssets();
    Object& bar = body.AddChild("LightBar", Vec3(0, 1.0f, -0.62f));
    bar.Add<MeshRenderer>(LightBarMesh(assets));
    PoliceLights& lights = bike.Add<PoliceLights>();
    lights.activeLight = false;  // the siren button switches it on
    lights.RedLights.push_back(AddLamp(bar, "RedLight", {-0.13f, 0.06f, 0}, cherry, 6));
    lights.BlueLights.push_back(AddLamp(bar, "BlueLight", {0.13f, 0.06f, 0}, blue, 6));
    lights.policeAudioSource = AddSource(bike, "Siren", Sound::Siren, true, 0.6f);
    lights.policeAudioSource->playOnEnable = false;
    lights.policeAudioClips = {SoundClip(assets, Sound::Siren)};
}

Template Spray() {
    return {"Spray", [](Object& spray) {
                spray.SetLocalScale(0.5f);
                AddEffect(spray, Effect::Smoke).emitting = false;
            }};
}

}  // namespace

// Returns the bike still inactive, so the caller can add its own parts and must then activate it.
// The wheels have to be filled in before bikeWheels, which takes its references from them by
// index: 0 is the front, 1 the back.
Object& BuildMotorbike(Object& parent, const std::string& name, const Transform& pose, bool police) {
    Assets& assets = parent.GetScene().GetAssets();
    Object& bike = parent.AddChild(name, pose).SetTag("Bike");
    bike.SetActive(false).SetLayer(Layer::Vehicle);
    RigidBody& body = bike.Add<RigidBody>();
    body.mass = bikeMass;
    // A kinematic body is not moved by gravity or pushes, so the parked bike stays exactly at its
    // pose.
    body.SetKinematic();
    bike.AddChild("Frame")
        .SetTag("Bikes")
        .SetLayer(Layer::Vehicle)
        .Add<Collider>(Shape::Box({0.4f, 0.48f, 1.5f}), Vec3(0, 0.74f, -0.05f));

    Object& main = bike.AddChild("MainBody");
    main.Add<MeshRenderer>(FrameMesh(assets)).blobRadius = 0.8f;
    MeshRenderer& paint = main.AddChild("Paint").Add<MeshRenderer>(PaintMesh(assets));
    Object& fork = main.AddChild("Fork", head);
    fork.Add<MeshRenderer>(ForkMesh(assets));

    BikeControl& control = bike.Add<BikeControl>();
    // Hub positions are local to their holder. The fork stands at head, so head is subtracted to
    // bring the front hub back to wheelRadius above the bike's origin; MainBody stands at the
    // origin, so the back hub needs no correction.
    control.wheels = {AddWheel(fork, bike, "Front", Vec3(0, wheelRadius, axle) - head, axle, true),
                      AddWheel(main, bike, "Back", Vec3(0, wheelRadius, -axle), -axle, false)};
    control.bikeWheels.wheels = {.wheelFront = control.wheels[0].wheel,
                                 .wheelBack = control.wheels[1].wheel,
                                 .AxleFront = control.wheels[0].axle,
                                 .AxleBack = control.wheels[1].axle};
    // Wheels of a tonne each would soak up half of every push; these spin up like a bike's.
    control.bikeWheels.setting = {.Radius = wheelRadius, .Weight = 60, .Distance = 0.2f};
    control.bikeSetting.MainBody = main;
    control.bikeSetting.bikeSteer = fork;
    // With this tyre model the written torques only spin the back wheel; these pull away briskly and hold the road.
    control.bikeSetting.bikePower = 20;
    control.bikeSetting.shiftPower = 27;
    control.bikeSetting.stiffness = 1.4f;
    control.bikeSetting.LimitForwardSpeed = 75;  // a reading of 75 is about 100 km/h, plenty in town
    control.bikeSetting.hitGround.push_back({.brakeSound = SoundClip(assets, Sound::Skid)});

    // The rider is placed by the figure's origin, so the point is lowered by the hip height to
    // bring the hips onto the seat. With hips 0.5 above the origin, it lies 0.5 below the seat.
    control.playerpos = main.AddChild("playerpos", seat - Vec3(0, FigurePhysique(Figure::Doll).hip, 0));
    // Hand points belong to the fork so that the hands follow the handlebars, while the foot
    // points below belong to the frame. The left grip is mirrored in x before head is subtracted,
    // which mirrors it about the bike's centre line.
    control.rightHandIKPoint = fork.AddChild("rightHandIKPoint", grip - head);
    control.leftHandIKPoint = fork.AddChild("leftHandIKPoint", grip * Vec3(-1, 1, 1) - head);
    control.rightFootIKPoint = main.AddChild("rightFootIKPoint", peg);
    control.leftFootIKPoint = main.AddChild("leftFootIKPoint", peg * Vec3(-1, 1, 1));
    control.eventPoint = bike.AddChild("eventPoint", Vec3(0, 0.62f, 0.98f));
    control.crashSound = AddSource(bike, "crashSound", Sound::Hit, false);
    control.rb = body;
    control.bikeLights.brakeLights.push_back(AddLamp(main, "BrakeLight", {0, 0.78f, -0.83f}, cherry, 0));
    // The three engine loops share one clip and start together, differing in volume and pitch.
    // HighEngine runs silently from the start, so raising its volume is enough to hear it; nitro
    // is not even playing until it is started.
    control.bikeSounds = {.IdleEngine = AddSource(bike, "IdleEngine", Sound::MotorbikeEngine, true, 0.8f),
                          .LowEngine = AddSource(bike, "LowEngine", Sound::MotorbikeEngine, true, 0.4f),
                          .HighEngine = AddSource(bike, "HighEngine", Sound::MotorbikeEngine, true, 0),
                          .lowCrash = AddSource(bike, "lowCrash", Sound::Hit, false, 0.5f),
                          .nitro = AddSource(bike, "nitro", Sound::Jet, true, 0),
                          .switchGear = AddSource(bike, "switchGear", Sound::Click, false, 0.4f)};
    control.bikeSounds.IdleEngine->pitch = 0.8f;
    control.bikeSounds.nitro->playOnEnable = false;
    for (int side = 0; side < 2; ++side) {
        Object& flame =
            main.AddChild("shiftParticle" + std::to_string(side + 1), Vec3(side ? 0.22f : -0.22f, 0.42f, -0.78f));
        flame.SetLocalScale(0.4f);
        ParticleEffect& effect = AddEffect(flame, Effect::Smoke);
        // The effect stays alive but gives off nothing until its rate is raised.
        effect.SetEmissionRate(0);
        (side ? control.bikeParticles.shiftParticle2 : control.bikeParticles.shiftParticle1) = effect;
    }
    control.bikeParticles.brakeParticlePrefab = Spray();
    // Shown while the bike stands parked and the doll is not beside it.
    Object& parked = bike.AddChild("Parked");
    // Two nested objects give two independent switches: the control holds Parked and the entry
    // zone holds Marker, so the sparkle shows only while both are active. AddMotorbike finds this
    // one by name.
    Object& marker = parked.AddChild("Marker");
    AddEffect(marker, Effect::SparkleMarker);
    control._partic = parked;
    // The headings turn each view back to the bike. From x 2.6 and z 0.4, a heading of -100
    // crosses the centre line at about z -0.06, close to the bike's middle.
    control.bikeSetting.cameraSwitchView = {
        bike.AddChild("ViewSide", At({2.6f, 1.1f, 0.4f}, -100)),
        bike.AddChild("ViewRider", At({0, 1.3f, 0.05f})),  // her eyes: the rider is hidden in it
        bike.AddChild("ViewFront", At({0.3f, 1.1f, 3.2f}, 180))};
    control.SetEnabled(false);

    BikeTextureChanger& skins = bike.Add<BikeTextureChanger>();
    skins.bikeRenderer = {paint};
    skins.bikeTextures = Skins(assets);
    if (police) AddPoliceBar(bike, main);
    return bike;
}

namespace {

Object& AddMotorbike(World& world, int index, Vec3 place, bool police, Ref<Object> offer) {
    Object& bike =
        BuildMotorbike(world.town, "Motorbike_" + std::to_string(index), At(place, TownPlan::parkingHeading), police);
    BikeTrigger& zone = AddEntryZone(bike, 2.2f, {0, 0.8f, 0}).Add<BikeTrigger>();
    // Has to equal the bike's place in system.AllBikes; AddMotorbikes keeps the two in step by
    // appending in loop order.
    zone.bikeIndex = index;
    zone.entryButtonUI = offer;
    zone.particle = bike.FindChild("Marker");
    bike.SetActive(true);
    return bike;
}

}  // namespace

// The template keeps a reference to the assets, not a copy, so they must outlive every rider made
// from it.
Template MotorbikeRider(Assets& assets) {
    return {"BikeRider", [&assets](Object& rider) {
                rider.SetActive(false);
                Animator& animator = AddFigure(rider, Figure::Doll);
                animator.SetController(RiderController(assets, false));
                Ragdoll& ragdoll = rider.Add<Ragdoll>();
                ragdoll.bones = FigureRagdoll(Figure::Doll);
                ragdoll.mass = 30;
                BikeAnimation& animation = rider.Add<BikeAnimation>();
                animation.player = rider;
                animation.ikActive = true;
                animation.ignoreMask = {Layer::Default, Layer::Vehicle, Layer::Character, Layer::Barrier};
            }};
}

namespace {

BikeCamera& AddBikeCamera(World& world) {
    Object& camera = world.scene.Add("BikeCam").SetActive(false);
    camera.Add<Camera>().fieldOfView = 60;
    BikeCamera& follow = camera.Add<BikeCamera>();
    follow.distance = 4.2f;
    follow.height = 1.2f;
    follow.Angle = 12;
    // The Vehicle layer is left out, so colliders on it do not count as blocking the view.
    follow.lineOfSightMask = {Layer::Default, Layer::Barrier, Layer::Foliage};
    follow.SetEnabled(false);
    return follow;
}

Screen AddBikeControls(World& world, BikeCamera& camera) {
    Systemmanager& system = world.system;
    const Screen hud = AddVehicleHud(world, "BikeControl");
    AddSteering(hud);
    AddPedals(hud);
    hud.AddButton("BikeShift", Icon::Boost, Slot::Action4, orange).OnClick([&camera] { camera.BikeShift(true); });
    hud.AddButton("RestBike", Icon::Upright, Slot::Action5, gold).OnClick(camera, &BikeCamera::RestBike);
    // As the C key does, so that the rider is hidden in the view from her own eyes.
    hud.AddButton("CameraSwitch", Icon::Camera, Slot::TopRight3, blue).HoldsKey("c");
    // Hidden until TakeBike decides for the bike being ridden. AddMotorbikes looks the button up
    // by this name.
    hud.AddButton("PoliceLightSwitch", Icon::Siren, Slot::TopRight2, blue)
        .OnClick(camera, &BikeCamera::PoliceLightSwitch)
        .GetObject()
        .SetActive(false);
    AddExitButton(hud, "ExitBike").OnClick(system, &Systemmanager::ExitBike);
    // Getting off leaves the doll's body drawn where the last step had it; once these controls are gone, by the
    // button or the coin mission, she is drawn smoothly between steps again. When they go because the whole scene is
    // torn down (the motorbike camera's R reloads it), she has gone with it, and there is nothing to do.
    hud.GetObject().Add<Hooks>().disabled.Add([&system, controls = Ref(hud.GetObject())] {
        if (!controls->IsDestroyed()) system.SetMainPlayerRigidbody();
    });

    const Screen gauge = hud.AddPlate("Gauge", Slot::Task);
    camera.BikeUI.speedText = gauge.AddLabel("speedText", "0", Slot::Middle(-190, 6, 220, 90), Type::Body(60));
    camera.BikeUI.GearText = gauge.AddLabel("GearText", "N", Slot::Middle(60, 4, 100, 100), Type::Headline(70));
    camera.BikeUI.tachometerNeedle = gauge.AddIcon("tachometerNeedle", Icon::Pointer, Slot::Middle(150, 0, 70));
    camera.BikeUI.barShiftGUI = gauge.AddProgress("barShiftGUI", Slot::Middle(320, 0, 170, 44), orange);
    camera.BikeUI.barShiftGUI->SetFillAmount(1);
    // Placed on the controls' own object, so the readout runs only while they are active.
    hud.GetObject().Add<BikeReadout>().camera = camera;
    return hud;
}

/// Gets onto the bike on offer, with the camera already behind it and the siren button only on a police bike.
void TakeBike(Systemmanager& system, VehicleEntryManager& hook, Object& sirenButton) {
    system.EnterBike();
    // EnterBike may leave no current bike, and then the button, the camera and the entry manager
    // are left as they were.
    if (!system.Currentbike) return;
    Object& bike = *system.Currentbike;
    sirenButton.SetActive(static_cast<bool>(bike.Get<PoliceLights>()));
    Object& camera = *system.BikeCam;
    // The offset is turned with the bike: 4.2 behind, the same as the follow distance, and 2 up.
    // For a bike heading 90 degrees it becomes (-4.2, 2, 0).
    camera.SetPose(bike.Position() + bike.Rotation() * Vec3(0, 2, -4.2f), bike.Rotation());
    hook.PlayerEnteredVehicle(system.Currentbike);
}

}  // namespace

// Needs a VehicleEntryManager already on the system's object, since it is used without a check.
// Returns the coin counter's text so that the caller can keep it up to date.
Text& AddMotorbikes(World& world) {
    Systemmanager& system = world.system;
    VehicleEntryManager& hook = *system.GetObject().Get<VehicleEntryManager>();
    BikeCamera& camera = AddBikeCamera(world);
    system.BikeCam = camera.GetObject();
    const Screen controls = AddBikeControls(world, camera);
    system.BikeControl = controls;
    system.Driver = world.scene.Add("Driver").SetActive(false);
    system.driverTemplate = MotorbikeRider(world.assets);

    Object& siren = *controls.GetObject().FindChild("PoliceLightSwitch");
    // A pill for each bike, in the same place, as for the cars.
    for (int i = 0; i < std::ssize(TownPlan::bikePlaces); ++i) {
        Button& offer = AddRideOffer(world, "EnterBike", Icon::Motorbike, "Ride");
        offer.OnClick([&system, &hook, &siren] { TakeBike(system, hook, siren); });
        if (i == 0) system.enterBikeBtn = offer.GetObject();
        // Only index 1, the second place, gets a police bike. Each zone receives its own offer,
        // while enterBikeBtn refers to the first one alone.
        system.AllBikes.push_back(AddMotorbike(world, i, TownPlan::bikePlaces[i], i == 1, offer.GetObject()));
    }
    return controls.AddCounter("bikeCollected", Icon::Coin, Slot::Balance, "0 / 10");
}
