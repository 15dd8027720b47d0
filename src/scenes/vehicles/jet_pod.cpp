#include "art/aircraft/jet_pack.h"
#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/fly_behaviour.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "gameplay/rides/vehicle_zones.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/flying.h"
#include "scenes/vehicles/flying_rig.h"
#include "scenes/wiring/wiring.h"

namespace {

constexpr Vec3 standPlace{-91.5f, 0, -3};
constexpr float standYaw = -90;  // she takes off facing the runway

/// What the pack does while she wears it: the flames and the roar follow the thrust, she walks on her own feet once
/// she has landed, and the air holds her back hard while she flies.
class JetPack : public Component {
public:
    Ref<FlyBehaviour> flight;
    Ref<BasicBehaviour> behaviour;
    Ref<Animator> animator;
    std::vector<Ref<Object>> flames;
    Ref<AudioSource> roar;
    Ref<Text> toggleCaption;
    float flyingDrag = 9;  // per second, so that she cruises at about 20 m/s and sprints at twice that
    float walkingDrag = 0.2f;

private:
    void OnEnable() override {
        thrust = 0;
        thrustVelocity = 0;
        roar->Play();
        // The first time, the flight takes off by itself; after that she may have landed before she got out.
        if (worn && !flight->IsFlying()) flight->FlyToggle();
        worn = true;
    }
    void OnDisable() override { roar->Stop(); }

    void OnFrame() override {
        const bool flying = flight->IsFlying();
        // Root motion would hold her to the speed of the clip she is playing; in the air the pack moves her.
        animator->applyRootMotion = !flying;
        behaviour->GetRigidBody()->drag = flying ? flyingDrag : walkingDrag;

        const float input = std::min(1.0f, std::hypot(behaviour->GetH(), behaviour->GetV()));
        const float wanted = flying ? 0.35f + 0.65f * input * (behaviour->IsSprinting() ? 1.4f : 1) : 0;
        thrust = SmoothDamp(thrust, wanted, thrustVelocity, 0.12f, Time().Delta());
        const auto now = static_cast<float>(Time().Now());
        const float flicker = 0.85f + 0.15f * std::sin(now * 53) * std::sin(now * 31);
        for (const Ref<Object>& flame : flames) {
            flame->SetActive(thrust > 0.05f);
            flame->SetLocalScale({1, thrust * flicker * 0.9f, 1});
        }
        roar->volume = 0.15f + 0.6f * thrust;
        roar->pitch = 0.7f + 0.8f * thrust;
        toggleCaption->text = flying ? "Land" : "Take off";
    }

    float thrust = 0, thrustVelocity = 0;
    bool worn = false;
};

Object& AddFlier(World& world, Object& rig, Object& camera) {
    Object& flier = rig.AddChild("Flier").SetLayer(Layer::Player);
    BasicBehaviour& behaviour = AddWalkingDoll(flier, camera, 60);
    behaviour.turnSmoothing = 0.12f;
    behaviour.sprintFOV = 75;
    Animator& animator = *flier.Get<Animator>();
    Object& model = *flier.FindChild("Model");
    FlyBehaviour& flight = flier.Add<FlyBehaviour>();
    flight.flySpeed = 1.5f;
    flight.jetpod = true;
    flight.animator = animator;
    flight.avatar = {FigureAvatar(world.assets, Figure::Doll)};
    flight.playersFly = {model};

    Object& pack = flier.AddChild("JetPack");
    pack.Add<MeshRenderer>(JetPackMesh(world.assets)).castsShadow = true;
    animator.Attach(pack, Bone::Spine, Transform{Vec3(0, 0.05f, 0)});
    JetPack& jets = flier.Add<JetPack>();
    for (const Vec3& nozzle : jetPackNozzles) {
        Object& flame = pack.AddChild("Flame", nozzle);
        MeshRenderer& fire = flame.Add<MeshRenderer>(JetFlameMesh(world.assets), JetFlameMaterial(world.assets));
        fire.castsShadow = false;
        jets.flames.push_back(flame);
    }
    jets.flight = flight;
    jets.behaviour = behaviour;
    jets.animator = animator;
    jets.roar = flier.Add<AudioSource>();
    jets.roar->clip = SoundClip(world.assets, Sound::Jet);
    jets.roar->loop = true;
    jets.roar->bus = AudioBus::Effects;
    return flier;
}

void AddOrbit(Object& camera, Object& flier) {
    camera.Add<Camera>().fieldOfView = 58;
    ThirdPersonOrbitCamBasic& orbit = camera.Add<ThirdPersonOrbitCamBasic>();
    orbit.player = flier;
    orbit.pivotOffset = {0, 1.1f, 0};
    orbit.camOffset = {0, 0.5f, -4.2f};
    orbit.smooth = 12;
    orbit.maxVerticalAngle = 25;
    orbit.angleV = -8;
}

Screen AddControls(World& world, Object& flier) {
    const Screen hud = AddVehicleHud(world, "JetPodHud");
    hud.AddLookPad();
    hud.AddStick();
    hud.AddButton("Sprint", Icon::Sprint, Slot::Action2, Palette::violet).HoldsKey("o");
    Button& toggle = hud.AddButton("FlyToggle", Icon::Boost, Slot::Action, Palette::orange)
                         .OnClick(*flier.Get<FlyBehaviour>(), &FlyBehaviour::FlyToggle);
    flier.Get<JetPack>()->toggleCaption =
        &hud.Inside(toggle.GetObject())
             .AddLabel("Caption", "Land", Placement::At(Anchor::bottom, {0, -34}, {260, 50}), Type::Headline(36));
    AddExitButton(hud, "ExitFly").OnClick(world.system, &Systemmanager::ExitFly).OnClick([&system = world.system] {
        LandSafely(*system.Player);
    });
    return hud;
}

}  // namespace

void AddJetPod(World& world) {
    Systemmanager& system = world.system;
    const int index = static_cast<int>(system.realFly.size());

    Object& dummy = world.town.AddChild("JetPodParked", At(standPlace, standYaw));
    MeshRenderer& stand = dummy.Add<MeshRenderer>(JetPackStandMesh(world.assets));
    stand.blobRadius = 0.6f;
    stand.farDistance = 90;
    dummy.Add<Collider>(Shape::Box({0.6f, 1.1f, 0.3f}), Vec3(0, 0.55f, -0.45f));
    FlyThingTrigger& trigger = AddEntryZone(dummy, 2.2f, {0, 1, 0.6f}).Add<FlyThingTrigger>();
    trigger.flyIndex = index;
    trigger.entryButtonUI = AddFlyOffer(world, Icon::JetPack).GetObject();

    // The flier comes second, for the way out; the camera after her, so that it follows where she is this frame.
    Object& rig = world.scene.Add("JetPod").SetActive(false);
    AddEffect(rig.AddChild("TakeOff"), Effect::DustPuff);
    Object& camera = world.scene.Add("JetPodCamera");
    Object& flier = AddFlier(world, rig, camera);
    camera.SetParent(rig);
    AddOrbit(camera, flier);
    const Screen hud = AddControls(world, flier);

    // Every flight starts at the stand, in the air, facing the way the stand does.
    Hooks& hooks = rig.Add<Hooks>();
    hooks.enabled.Add([&flier, &camera, hud] {
        flier.SetLocal({});
        flier.Get<RigidBody>()->SetVelocity({});
        ThirdPersonOrbitCamBasic& orbit = *camera.Get<ThirdPersonOrbitCamBasic>();
        orbit.angleH = Heading(flier.Forward());
        orbit.angleV = 14;  // she climbs away from the pad
        hud.GetObject().SetActive(true);
    });
    hooks.disabled.Add([hud] { hud.GetObject().SetActive(false); });

    system.dummyFly.push_back(dummy);
    system.realFly.push_back(rig);
}
