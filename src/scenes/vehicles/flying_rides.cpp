#include "aircraft/combat/gun_controller.h"
#include "aircraft/flight/airplane_controller.h"
#include "aircraft/flight/gasoline.h"
#include "aircraft/flight/moving_parts.h"
#include "aircraft/flight/sound_controller.h"
#include "art/aircraft/planes.h"
#include "art/aircraft/rides.h"
#include "gameplay/rides/texture_set_vehicles.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_effect.h"
#include "scenes/vehicles/flying_rig.h"
#include "scenes/wiring/wiring.h"

using namespace Aerovant;

namespace {

/// One of the rides, unarmed, on the rig that the planes fly on.
struct RideKind {
    std::string name;
    RideLook look;
    PlaneConfiguration configuration;  // its type chooses which of the rig's engine steps it takes
    FlightFeel feel;
    float upright;  // how much of the body's lean the model takes back: 1 for a balloon that always hangs straight
    Sound voice;
    std::optional<Sound> start;
    std::optional<VehicleType> skins;
    DummyType rider;
    IconArt icon;
};

// Top speed, health, no guns, fuel. The types give the balloon and the teacup no start-up sound and no smoke, the
// helicopter a rotor that blurs at speed, and the flying car a puff behind its propeller.
const RideKind rides[] = {
    {"AirBalloon",
     RideLook::Balloon,
     {PlaneType::AirPlane, 16, 60, 0, 0, 0, 0, 300, false},
     // Flat out it drifts at about 2.5 m/s, a stroll, and climbs by pitching most of that upwards.
     {.rotationSpeed = 30,
      .tiltAmount = 40,
      .smooth = 1.5f,
      .speedMultiplier = 0.16f,
      .chaseDistance = 15,
      .chaseHeight = 4.6f,
      .drag = 2.5f},  // out of gas it sinks no faster than a walk
     1,
     Sound::Burner,
     {},
     VehicleType::AirBalloon,
     DummyType::Airplane,
     Icon::Balloon},
    {"Drone",
     RideLook::Drone,
     {PlaneType::PaperPlane, 44, 50, 0, 0, 0, 0, 250, true},
     {.rotationSpeed = 140,
      .tiltAmount = 38,
      .smooth = 8,
      .speedMultiplier = 0.5f,
      .chaseDistance = 9,
      .chaseHeight = 2.4f},
     0.5f,
     Sound::DroneBuzz,
     {},
     VehicleType::Drone,
     DummyType::Airplane,
     Icon::Drone},
    {"Helicopter",
     RideLook::Helicopter,
     {PlaneType::Plane_Old_1920s, 40, 120, 0, 0, 0, 0, 400, true},
     {.rotationSpeed = 75,
      .tiltAmount = 30,
      .smooth = 3.5f,
      .speedMultiplier = 0.5f,
      .chaseDistance = 15,
      .chaseHeight = 3.6f},
     0.65f,
     Sound::Rotor,
     Sound::MotorbikeEngine,
     VehicleType::Helicopter,
     DummyType::Airplane,
     Icon::Helicopter},
    {"Flycar",
     RideLook::FlyingCar,
     {PlaneType::ModernJetAircraft, 60, 100, 0, 0, 0, 0, 500, true},
     {.rotationSpeed = 65,
      .tiltAmount = 28,
      .smooth = 4.5f,
      .speedMultiplier = 0.5f,
      .chaseDistance = 9.5f,
      .chaseHeight = 2.2f},
     0,
     Sound::CarEngine,
     Sound::Boost,
     VehicleType::Flycar,
     DummyType::Airplane,
     Icon::FlyingCar},
    {"Teacup",
     RideLook::Teacup,
     {PlaneType::AirPlane, 30, 80, 0, 0, 0, 0, 300, true},
     {.rotationSpeed = 90,
      .tiltAmount = 18,
      .smooth = 3,
      .speedMultiplier = 0.4f,
      .chaseDistance = 12,
      .chaseHeight = 3.2f},
     0.8f,
     Sound::Whirl,
     {},
     {},
     DummyType::Tornado,
     Icon::Teacup},
};

/// In a row along the west side of the runway, facing across it.
constexpr float parkedX = -128, firstParkedZ = -44, parkedSpacing = 12, parkedHeading = 90;

/// Keeps the model nearer upright than the body that flies it, so that a balloon climbs instead of rearing up.
class LeansLess : public Component {
public:
    float share = 1;  // of the body's pitch and bank taken back

private:
    void OnFrame() override {
        const Vec3 body = GetObject().Parent()->Angles();
        const auto lean = [this](float angle) { return (angle > 180 ? angle - 360 : angle) * (1 - share); };
        GetObject().SetRotation(Euler(lean(body.x), body.y, lean(body.z)));
    }
};

/// The balloon's burner: a small flame while it drifts, a roar while it climbs, and out when the tank is dry.
class BurnerFlame : public Component {
public:
    Ref<ParticleEffect> flame;
    Ref<AirplaneController> plane;
    Ref<Gasoline> tank;
    float topSpeed = 1;

private:
    void OnFrame() override {
        const float power = std::clamp(plane->Speed / topSpeed, 0.0f, 1.0f);
        const float climb = std::max(0.0f, -plane->hMove.y);
        flame->SetEmissionRate(tank->IsEmpty() ? 0 : 10 + 35 * power + 70 * climb);
    }
};

RigPlan PlanOf(const RideKind& kind, const RideArt& art) {
    return {.name = kind.name,
            .configuration = kind.configuration,
            .armed = false,
            .feel = kind.feel,
            .size = art.size,
            .standingShare = {0.8f, 1, 0.8f},
            .wheelHeight = art.wheelHeight,
            .eye = art.eye,
            .icon = kind.icon};
}

struct RideModel {
    Object* root;
    std::vector<Object*> spinners;
    Object* blur = nullptr;
};

/// The ride as it looks, parked or flown; only a flown one has moving parts.
RideModel AddRideModel(World& world, Object& parent, const RideKind& kind, const RideArt& art, bool flown) {
    Object& model = parent.AddChild("Model");
    RideModel made{&model, {}};
    MeshRenderer& frame = AddMesh(model, "Frame", art.frame);
    frame.blobRadius = std::max(art.size.x, art.size.z) * 0.4f;
    if (art.shell) {
        const MaterialPtr paint = world.assets.Get(kind.name + " paint", [] { return Material{}; });
        AddMesh(model, "Shell", art.shell).material = paint;
        if (kind.skins) {
            TextureSetVehicles& skins = model.Add<TextureSetVehicles>();
            skins.type = *kind.skins;
            skins.Main = paint;
            std::vector<TexturePtr>* list[] = {&skins.AirBalloon, &skins.Cycle, &skins.Drone, &skins.Helicopter,
                                               &skins.Flycar};
            *list[static_cast<int>(*kind.skins)] = RideSkins(world.assets, kind.look);
        }
    }
    for (const RideArt::Spinner& spinner : art.spinners)
        made.spinners.push_back(&AddMesh(model, "Spinner", spinner.mesh, At(spinner.at)).GetObject());
    if (art.blur && flown) {
        MeshRenderer& blur = AddMesh(model, "HighSpeedEffect", art.blur, At(art.spinners.front().at));
        blur.material = world.assets.Get(
            "rotor blur", [] { return Material{.color = Color::white.WithAlpha(0.45f), .blend = Blend::Alpha}; });
        blur.castsShadow = false;
        made.blur = &blur.GetObject();
        made.blur->SetActive(false);
    }
    return made;
}

/// The doll in her seat; in the teacup she goes round with the cup, with the wind whirling about her.
void SeatDoll(World& world, const RideKind& kind, const RideArt& art, const RideModel& model) {
    Object& seatedOn = kind.rider == DummyType::Tornado ? *model.spinners.front() : *model.root;
    P_DummyPlayerSetting& puppet = SeatRider(seatedOn, art.seat, kind.rider);
    if (kind.rider != DummyType::Tornado) return;
    Object& whirl = model.root->AddChild("Tornadopart").SetActive(false);
    AddEffect(whirl, Effect::Whirl);
    puppet.Tornadopart = whirl;
    Grenade& cheer = puppet.GetObject().Add<Grenade>();
    AudioSource& giggle = puppet.GetObject().AddChild("explosionSound").Add<AudioSource>();
    giggle.bus = AudioBus::Effects;
    giggle.clip = SoundClip(world.assets, Sound::Giggle);
    giggle.playOnEnable = false;
    cheer.explosionSound = giggle;
}

void GiveVoice(World& world, const RideKind& kind, SoundController& engine) {
    const AudioClipPtr voice = SoundClip(world.assets, kind.voice);
    engine.EngineSound_Propeller_clip = engine.EngineSound_Jet_clip = engine.EngineSound_Paper_clip = voice;
    engine.EngineSound_source->clip = voice;
    if (kind.start)
        engine.EngineStart_Propeller_clip = engine.EngineStart_Jet_clip = SoundClip(world.assets, *kind.start);
}

Object& AddRide(World& world, const RideKind& kind, int index, Object& cheer) {
    const RideArt& art = RideArtOf(world.assets, kind.look);
    const FlyingRig rig = AddRig(world, PlanOf(kind, art), index, cheer);
    GiveVoice(world, kind, rig.engine);

    AirplaneController& plane = rig.plane;
    const RideModel model = AddRideModel(world, rig.body, kind, art, true);
    model.root->SetActive(false);  // the start-up shows it
    model.root->Add<LeansLess>().share = kind.upright;
    // A ride that mostly hangs straight is watched the same way, so the view stays level while it climbs.
    if (kind.upright > 0.5f) plane.camTarget->SetParent(*model.root);
    plane.AirplaneModels[static_cast<int>(kind.configuration.planeType)] = *model.root;
    for (std::size_t i = 0; i < art.spinners.size(); ++i) {
        PropellerScript& spin = model.spinners[i]->Add<PropellerScript>();
        spin.rotationDirection = art.spinners[i].axis * (art.spinners[i].rate < 0 ? -1.0f : 1.0f);
        spin.rotationSpeed = std::abs(art.spinners[i].rate);
    }
    if (model.blur) {
        plane.Propeller = {model.spinners.front()->Get<MeshRenderer>()};
        plane.HighSpeedEffect = {*model.blur};
    }
    SeatDoll(world, kind, art, model);

    if (kind.look == RideLook::Balloon) {
        BurnerFlame& burner = model.root->Add<BurnerFlame>();
        burner.flame = AddEffect(model.root->AddChild("Flame", art.flame), Effect::Flame);
        burner.plane = plane;
        burner.tank = rig.body.Get<Gasoline>();
        burner.topSpeed = static_cast<float>(kind.configuration.TopSpeed);
    }
    if (kind.look == RideLook::FlyingCar) {
        ParticleEffect& puff = AddEffect(model.root->AddChild("Smoke", art.spinners.front().at), Effect::Smoke);
        puff.Stop();
        plane.Airplane_ModernJetAircraft_Smoke_Particle = {puff};
    }
    return rig.root;
}

}  // namespace

void AddFlyingRides(World& world, int firstIndex, Object& cheer) {
    for (int i = 0; i < std::ssize(rides); ++i) {
        const RideKind& kind = rides[i];
        const RideArt& art = RideArtOf(world.assets, kind.look);
        const Vec3 place{parkedX, art.wheelHeight, firstParkedZ + parkedSpacing * static_cast<float>(i)};
        const Button& offer = AddFlyOffer(world, kind.icon);
        Object& parked =
            AddParking(world, PlanOf(kind, art), At(place, parkedHeading), firstIndex + i, offer.GetObject());
        AddRideModel(world, parked, kind, art, false);
        MeshRenderer& pad = AddMesh(world.town, "RidePad", RidePadMesh(world.assets), At(Flat(place)));
        pad.castsShadow = false;
        // Small beside the planes: from across the town they are left out.
        DrawWithin(parked, 110);
        DrawWithin(pad.GetObject(), 90);
        world.system.dummyFly.push_back(parked);
        world.system.realFly.push_back(AddRide(world, kind, firstIndex + i, cheer));
    }
}
