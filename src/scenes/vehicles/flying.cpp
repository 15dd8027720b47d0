#include "scenes/vehicles/flying.h"

#include "aircraft/combat/gun_controller.h"
#include "aircraft/combat/projectiles.h"
#include "aircraft/flight/airplane_controller.h"
#include "aircraft/flight/airplane_system_manager.h"
#include "aircraft/flight/gasoline.h"
#include "aircraft/flight/moving_parts.h"
#include "aircraft/flight/smooth_follow_usual.h"
#include "aircraft/flight/sound_controller.h"
#include "aircraft/hud/game_canvas.h"
#include "aircraft/hud/radar_system.h"
#include "art/aircraft/planes.h"
#include "gameplay/rides/vehicle_zones.h"
#include "gameplay/world/offobject.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "scenes/town/town_plan.h"
#include "scenes/ui/motion.h"
#include "scenes/ui/skin.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/vehicles/flying_rig.h"
#include "scenes/vehicles/munitions.h"
#include "scenes/wiring/puppet.h"

using namespace Aerovant;

namespace {

// One row of the table below. The name is reused for the rig, for the parked plane with "Parked"
// added, and for the HUD, so it should differ from row to row.
struct PlaneKind {
    std::string name;
    PlaneLook look;
    PlaneConfiguration configuration;
    float parkedX;        // along the line of planes at the south end of the airfield
    float chaseDistance;  // metres behind
};

// Top speed, health, machine gun damage and rounds, missile damage and count, fuel.
const PlaneKind planes[] = {
    {"AirPlane", PlaneLook::Airliner, {PlaneType::AirPlane, 60, 240, 10, 200, 60, 8, 700, true}, -127, 24},
    {"PaperPlane", PlaneLook::Paper, {PlaneType::PaperPlane, 40, 100, 10, 150, 50, 6, 400, false}, -117.5f, 11},
    {"Plane_Old_1920s", PlaneLook::Biplane, {PlaneType::Plane_Old_1920s, 50, 100, 12, 200, 60, 8, 500, true}, -109, 14},
    {"Plane_1940s", PlaneLook::Fighter, {PlaneType::Plane_1940s, 70, 140, 15, 300, 70, 10, 700, true}, -99, 15},
    {"ModernJetAircraft",
     PlaneLook::Jet,
     {PlaneType::ModernJetAircraft, 100, 220, 18, 300, 90, 14, 900, true},
     -90,
     17},
};

// The parked plane and the flown one are both made from this plan, so their size and wheel height
// agree. The camera's height is a fifth of its distance: 24 behind gives 4.8 up, 11 gives 2.2.
// Fields not named here keep RigPlan's defaults.
RigPlan PlanOf(const PlaneKind& kind, const PlaneArt& art) {
    return {.name = kind.name,
            .configuration = kind.configuration,
            .feel = {.chaseDistance = kind.chaseDistance, .chaseHeight = kind.chaseDistance * 0.2f},
            .size = art.size,
            .wheelHeight = art.wheelHeight,
            .eye = art.eye};
}

constexpr float parkedZ = -60;
/// Where the doll is set down when a flight ends where she could not stand.
constexpr Vec3 airfieldGate{-96, 0, -44};

/// Switches another object on and off with its own.
class ShowsWith : public Component {
public:
    Ref<Object> other;

private:
    // The other object must be set before the first switch-on, as it is not tested here.
    void OnEnable() override { other->SetActive(true); }
    void OnDisable() override {
        // Tested first, so that being switched off after the other object is gone does nothing.
        if (other) other->SetActive(false);
    }
};

/// Each flight starts from the parking place, wherever the last one ended.
class Parks : public Component {
    // The pose is taken once and is local to the rig, so it is the body's place within the rig
    // that comes back on each switch-on, not a fixed point in the world.
    void OnCreate() override { parked = GetObject().Local(); }
    void OnEnable() override { GetObject().SetLocal(parked); }

    Transform parked;
};

/// Keeps a plane's wheels on, or above, whatever lies below.
class StaysAboveGround : public Component {
public:
    float clearance = 1;  // from its middle down to its wheels

private:
    // The ray starts 60 above the plane's middle and ends level with its wheels, so ground that
    // the plane has already sunk into is still found. With the middle at 1, a clearance of 2 and
    // ground at 0, the ray runs from 61 down to -1, meets 0, and the plane is lifted to 2. It is
    // only ever raised, never pulled down. The plane's own collider is on the Vehicle layer and is
    // not looked for.
    void OnFrame() override {
        Object& plane = GetObject();
        const Vec3 at = plane.Position();
        constexpr float above = 60;
        const auto ground = Physics().Raycast({at + Axis::up * above, -Axis::up}, above + clearance, Layer::Default);
        if (ground && at.y < ground->point.y + clearance) plane.SetPosition({at.x, ground->point.y + clearance, at.z});
    }
};

/// White ribbons from the wing tips once a plane is really going, which is what makes a loop look like one.
class WingtipTrails : public Component {
public:
    Ref<AirplaneController> plane;
    std::vector<Ref<TrailRenderer>> trails;
    float topSpeed = 50;

private:
    // Parks puts the body back at its starting pose on each switch-on, so ribbon points left from
    // the last flight would belong to another place.
    void OnEnable() override {
        for (const Ref<TrailRenderer>& trail : trails) trail->Clear();
    }
    void OnFrame() override {
        // Both conditions must hold: off the ground, and above 60 percent of top speed. For a top
        // speed of 100 that is anything over 60; for 50, anything over 30.
        const bool fast = !plane->IsOnGround && plane->Speed > topSpeed * 0.6f;
        for (const Ref<TrailRenderer>& trail : trails) trail->emitting = fast;
    }
};

// The tips lie at 0.47 of the full width on either side, just inside the ends of the wings: a
// plane 10 wide gets them at -4.7 and 4.7. Height and depth are borrowed from the flaps.
void AddWingtipTrails(Object& body, AirplaneController& plane, const PlaneArt& art, float topSpeed) {
    WingtipTrails& trails = body.Add<WingtipTrails>();
    trails.plane = plane;
    trails.topSpeed = topSpeed;
    for (const float side : {-1.0f, 1.0f}) {
        Object& tip = body.AddChild("WingTip", Vec3(side * art.size.x * 0.47f, art.flapAt.y, art.flapAt.z));
        TrailRenderer& trail = tip.Add<TrailRenderer>();
        trail.time = 1.6f;
        trail.startWidth = 0.18f;
        trail.pointSpacing = 1;
        trail.startColor = Color::white.WithAlpha(0.7f);
        // Off until WingtipTrails decides on its first frame.
        trail.emitting = false;
        trails.trails.push_back(trail);
    }
}

/// Gives a new radar everything that was put on the map before it existed.
class RadarFeeder : public Component {
    // Has to sit on the same object as the RadarSystem, which it fetches without a test. It runs
    // on every switch-on, so AddTarget is given the same items again on later flights.
    void OnEnable() override {
        RadarSystem& radar = *Get<RadarSystem>();
        for (const Ref<RadarItem>& item : GetScene().FindAll<RadarItem>()) radar.AddTarget(item);
    }
};

/// An unarmed vehicle takes its own empty gun back each time it flies, so that nothing it picks up goes to another's.
class KeepsItsGun : public Component {
public:
    Ref<GunController> gun;

private:
    void OnEnable() override { gun->Register(); }
};

/// After a plane has exploded, the doll gets back to the airfield, where its place stays empty. Should she have got
/// out by its door meanwhile, and perhaps into another, she is left where she is.
class WayBack : public Component {
public:
    int flyIndex = 0;
    float delay = 2.5f;  // seconds to watch the smoke
    std::function<void()> landDoll;

    // Called by the rig's explosion event. The work is put off by the delay, and GoBack looks at
    // the state of things only when that has passed.
    void Start() { After(delay, &WayBack::GoBack); }

private:
    void GoBack() {
        Systemmanager& system = *Systemmanager::ins;
        // Read before ExitFly, which ends the flight and would change the answer. The component is
        // on the rig, so this asks whether this very rig is still being flown.
        const bool stillIn = GetObject().IsOn();
        if (stillIn) {
            // Points the system at this aircraft first, so that ExitFly ends this flight.
            system.currentFlyIndex = flyIndex;
            system.ExitFly();
        }
        system.dummyFly.at(flyIndex)->SetActive(false);
        if (stillIn) landDoll();  // on the ground where the plane stood, now that it no longer stands there
    }
};

struct PlaneModel {
    Object* root;
    // Both stay null for a plane without a propeller, and are set together otherwise, so testing
    // one is enough.
    Object *propeller = nullptr, *blur = nullptr;
    // Lasts beyond AddPlaneModel only for a flown model, where it is a component of the model. For
    // a parked one it refers to a local there and must not be used by the caller.
    RudderControler* surfaces;
};

// Builds the body and its moving parts for both uses. Flown models get a real RudderControler that
// can move the parts; for parked ones the same assignments go to a throwaway, which spares a
// second path through the code.
PlaneModel AddPlaneModel(Object& parent, const PlaneArt& art, const std::string& name, bool flown) {
    Object& model = parent.AddChild(name);
    MeshRenderer& body = model.Add<MeshRenderer>(art.body);
    body.farDistance = 150;
    body.blobRadius = art.size.x * 0.35f;
    RudderControler hinges;  // for a parked plane, which only needs to know where its parts go
    PlaneModel made{&model, nullptr, nullptr, flown ? &model.Add<RudderControler>() : &hinges};
    RudderControler& surfaces = *made.surfaces;
    if (art.propeller) {
        made.propeller = &AddMesh(model, "Propeller", art.propeller, At(art.propellerAt)).GetObject();
        made.blur = &AddMesh(model, "HighSpeedEffect", art.blur, At(art.propellerAt)).GetObject();
        made.blur->SetActive(false);
    }
    surfaces.Vertical = AddMesh(model, "Rudder", art.rudder, At(art.rudderAt)).GetObject();
    // The elevator and the flaps swing about axes that their hinges turn into line with the wings.
    Object& tail = model.AddChild("ElevatorHinge", At(art.elevatorAt, 90));
    surfaces.Horizontal = AddMesh(tail, "Elevator", art.elevator).GetObject();
    // The hinge is turned by 90 and the flap inside it by -90, so at rest the two cancel and the
    // mesh keeps the heading it was modelled with.
    const auto flap = [&](const std::string& side, const MeshPtr& mesh, Vec3 at) {
        Object& hinge = model.AddChild(side + "Hinge", At(at, 90));
        return Ref<Object>(AddMesh(hinge, side, mesh, {{}, Euler(0, -90, 0)}).GetObject());
    };
    surfaces.left = flap("LeftFlap", art.flap, art.flapAt);
    // Mirrors the left flap's place across the middle: (3, 0, -1) becomes (-3, 0, -1). The mesh is
    // a separate one, not a mirrored copy.
    surfaces.right = flap("RightFlap", art.flapRight, art.flapAt * Vec3(-1, 1, 1));
    surfaces.VerticalMaxAngle = 25;
    surfaces.HorizontalMaxAngle = 8;  // the stick's share is tripled
    surfaces.FlapsMaxAngle = 60;      // and a third of it reaches the flaps
    return made;
}

// Each voice is a child with its own source, so one sound does not replace another. The clip may
// be left out and set later, as with the gun and the engine.
AudioSource& AddVoice(Object& parent, const std::string& name, AudioClipPtr clip = {}) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    source.bus = AudioBus::Effects;
    source.clip = std::move(clip);
    return source;
}

/// The machine gun and the two missile rails.
void Arm(World& world, const FlyingRig& rig, const PlaneArt& art) {
    Assets& assets = world.assets;
    GunController& gun = rig.gun;
    gun.Bullet_Machinegun = BulletTemplate(assets);
    gun.FiringPoint_Machinegun = rig.body.AddChild("FiringPoint_Machinegun", art.muzzle);
    gun.Machinegun_Firing_Interval = 0.12f;
    gun.AudioClip_Machinegun_Fire = SoundClip(assets, Sound::Gun);
    gun.Bullet_Missile = MissileTemplate(assets, false);
    gun.Missile_Firing_Interval = 0.8f;
    gun.AudioClip_Missile_Fire = SoundClip(assets, Sound::Missile);
    // A rail and its flash are added in the same pass, so the same index in both lists means the
    // same side: 0 for positive x, 1 for negative.
    for (const float side : {1.0f, -1.0f}) {
        Object& rail = rig.body.AddChild(side > 0 ? "FiringPoint_Missile_0" : "FiringPoint_Missile_1",
                                         art.launcher * Vec3(side, 1, 1));
        gun.FiringPoints_Missiles.push_back(rail);
        Object& flash = rail.AddChild("Flash");
        flash.SetLocalScale(Vec3(0.6f));
        gun.Particle_Missile_Firing_Explosion.push_back(AddEffect(flash, Effect::HitStars));
    }
}

// Every plane gets the clips of all three engine kinds, whatever its type. AddRig must have made
// EngineSound_source already, since its starting clip is set here.
void GiveEngineSounds(World& world, SoundController& engine) {
    Assets& assets = world.assets;
    engine.EngineSound_Propeller_clip = SoundClip(assets, Sound::Propeller);
    engine.EngineSound_Jet_clip = SoundClip(assets, Sound::Jet);
    engine.EngineSound_Paper_clip = SoundClip(assets, Sound::DroneBuzz);
    engine.EngineStart_Propeller_clip = SoundClip(assets, Sound::MotorbikeEngine);
    engine.EngineStart_Jet_clip = SoundClip(assets, Sound::Boost);
    engine.EngineSound_source->clip = SoundClip(assets, Sound::Jet);
}

/// The smoke that a plane leaves while its engine runs.
std::vector<Ref<ParticleEffect>> AddSmoke(Object& model, const PlaneKind& kind, const PlaneArt& art) {
    // Positions are in the model's space. The two older fighters get a pair, half a unit to either
    // side and one behind the propeller: a propeller at (0, 0, 3) gives (-0.5, -0.2, 2) and (0.5,
    // -0.2, 2). The airliner has none, and the result is an empty list.
    std::vector<Vec3> outlets;
    switch (kind.look) {
        case PlaneLook::Paper: outlets = {{0, 0.1f, -2.2f}}; break;
        case PlaneLook::Biplane:
        case PlaneLook::Fighter:
            for (const float side : {-1.0f, 1.0f}) outlets.push_back(art.propellerAt + Vec3(side * 0.5f, -0.2f, -1));
            break;
        case PlaneLook::Jet: outlets = {{0, 0, -4.8f}}; break;
        case PlaneLook::Airliner: break;
    }
    std::vector<Ref<ParticleEffect>> smoke;
    for (const Vec3 at : outlets) {
        ParticleEffect& puff = AddEffect(model.AddChild("Smoke", at), Effect::Smoke);
        // Stopped at once, so that it does not smoke before the plane's controller starts it.
        puff.Stop();
        smoke.push_back(puff);
    }
    return smoke;
}

// Completes a rig for one plane. The plane type doubles as the index into the controller's model
// list, which AddRig sized to planeLooks, so a type's value must stay below that number. The index
// passed in must be the one under which the caller stores the rig.
Object& AddPlane(World& world, const PlaneKind& kind, int index, Object& cheer) {
    const PlaneArt& art = PlaneArtOf(world.assets, kind.look);
    const auto type = static_cast<int>(kind.configuration.planeType);
    const FlyingRig rig = AddRig(world, PlanOf(kind, art), index, cheer);
    Arm(world, rig, art);
    GiveEngineSounds(world, rig.engine);

    AirplaneController& plane = rig.plane;
    const PlaneModel model = AddPlaneModel(rig.body, art, "Model", true);
    model.root->SetActive(false);  // the start-up shows it
    plane.AirplaneModels[type] = *model.root;
    SeatRider(*model.root, art.seat, DummyType::Airplane);
    if (kind.look != PlaneLook::Paper)
        AddWingtipTrails(rig.body, plane, art, static_cast<float>(kind.configuration.TopSpeed));
    if (model.propeller) {
        model.propeller->Add<PropellerScript>().rotationSpeed = 4;
        // The single propeller and its blur fill both entries of their lists, so the two lists
        // keep the same length.
        plane.Propeller = {model.propeller->Get<MeshRenderer>(), model.propeller->Get<MeshRenderer>()};
        plane.HighSpeedEffect = {*model.blur, *model.blur};
    }
    std::vector<Ref<ParticleEffect>> smoke = AddSmoke(*model.root, kind, art);
    // The controller keeps a separate smoke list per look; only the one that matches is filled,
    // and the others stay empty.
    switch (kind.look) {
        case PlaneLook::Paper: plane.Airplane_Paper_Smoke_Particle = smoke; break;
        case PlaneLook::Biplane: plane.Airplane_WW1_Smoke_Particle = smoke; break;
        case PlaneLook::Fighter: plane.Airplane_WW2_Smoke_Particle = smoke; break;
        case PlaneLook::Jet: plane.Airplane_ModernJetAircraft_Smoke_Particle = smoke; break;
        case PlaneLook::Airliner: break;
    }
    return rig.root;
}

}  // namespace

MeshRenderer& AddMesh(Object& parent, const std::string& name, const MeshPtr& mesh, const Transform& pose) {
    MeshRenderer& renderer = parent.AddChild(name, pose).Add<MeshRenderer>(mesh);
    renderer.farDistance = 120;
    return renderer;
}

P_DummyPlayerSetting& SeatRider(Object& parent, Vec3 seat, DummyType ride) {
    return SeatPuppet(parent.AddChild("Pilot", At(seat)), ride);
}

// The place's height must be the plan's wheel height above the ground, because the zone is set
// from it: with wheels at 2, a local height of 1 - 2 = -1 puts the zone 1 above the ground.
// Lengthwise it lies 1.5 beyond the nose, so a plane 10 long has it at 6.5. The index must match
// the position at which the caller adds the result to dummyFly.
Object& AddParking(World& world, const RigPlan& plan, const Transform& place, int index, Ref<Object> offer) {
    Object& dummy = world.town.AddChild(plan.name + "Parked", place);
    dummy.Add<Collider>(Shape::Box(plan.size * plan.standingShare));
    Object& zone = AddEntryZone(dummy, 3, {0, 1 - plan.wheelHeight, plan.size.z / 2 + 1.5f});
    FlyThingTrigger& trigger = zone.Add<FlyThingTrigger>();
    trigger.flyIndex = index;
    trigger.entryButtonUI = offer;
    return dummy;
}

// The rig is switched off before anything is added, because many of its components act in OnEnable
// and need their references first. Order matters further down too: the tank, the gun and the radar
// must exist before the HUD and the event handlers that refer to them.
FlyingRig AddRig(World& world, const RigPlan& plan, int index, Object& cheer) {
    Object& rig = world.scene.Add(plan.name).SetActive(false);
    AirplaneSystemManager& manager = rig.Add<AirplaneSystemManager>();
    manager.controllerType = ControllerType::Mobile;
    manager.cameraType = CameraType::Outdoor_TPS;
    manager.planeType = plan.configuration.planeType;
    manager.HaveWeapons = plan.armed;

    Object& chase = rig.AddChild("cameraTPS");
    chase.Add<Camera>().fieldOfView = 62;
    SmoothFollowUsual& follow = chase.Add<SmoothFollowUsual>();
    follow.distance = plan.feel.chaseDistance;
    follow.height = plan.feel.chaseHeight;
    follow.rotationDamping = 2.5f;

    // The body comes second: a flight ends beside it.
    Object& body = rig.AddChild("Body", -Axis::up).SetTag("Airplane").SetLayer(Layer::Vehicle);
    body.Add<Parks>();
    // A box with the full height and length but only 0.8 of the width, so the outer wings do not
    // collide: 10 wide becomes 8.
    body.Add<Collider>(Shape::Box(plan.size * Vec3(0.8f, 1, 1)));
    RigidBody& physics = body.Add<RigidBody>();
    physics.mass = 600;
    physics.drag = plan.feel.drag;
    physics.useGravity = false;
    physics.SetKinematic();

    Assets& assets = world.assets;
    Gasoline& tank = body.Add<Gasoline>();
    tank.audioSource_Gasoline = AddVoice(body, "audioSource_Gasoline", SoundClip(assets, Sound::Tick));
    GunController& gun = body.Add<GunController>();
    gun.AudioSource_Gun = AddVoice(body, "AudioSource_Gun");
    SoundController& engine = body.Add<SoundController>();
    engine.EngineSound_source = AddVoice(body, "EngineSound_source");
    engine.EngineStarter_source = AddVoice(body, "EngineStarter_source");

    AirplaneController& plane = body.Add<AirplaneController>();
    plane.Rigidbody = physics;
    plane.RotationSpeed = plan.feel.rotationSpeed;
    plane.TiltAmount = plan.feel.tiltAmount;
    plane.Smooth = plan.feel.smooth;
    plane.speedMultiplier = plan.feel.speedMultiplier;
    plane.minYPos = plan.wheelHeight - 0.5f;
    plane.PlaneConfigurations = {plan.configuration};
    // These lists are indexed by plane type, so they are given room for every look although a rig
    // fills just one slot of each. PlaneConfigurations, by contrast, has a single entry.
    plane.AirplaneModels.resize(planeLooks);
    plane.FPSCamera_Points.resize(planeLooks);
    plane.BodyExplosionParticle = Burst("BodyExplosionParticle", Effect::Explosion, 2.2f, Sound::Explosion, 3);
    body.Add<StaysAboveGround>().clearance = plan.wheelHeight;
    if (!plan.armed) body.Add<KeepsItsGun>().gun = gun;

    plane.FPSCamera_Points[static_cast<int>(plan.configuration.planeType)] = body.AddChild("CockpitPoint", plan.eye);
    plane.camTarget = body.AddChild("camTarget", Axis::up * 0.6f);
    // Set only now because the target is a child of the body, which is made after the camera. The
    // camera itself hangs from the rig, not from the body, so it trails the plane's turns instead
    // of being carried through them.
    follow.target = plane.camTarget;

    Object& cockpit = body.AddChild("cameraFPS", plan.eye);
    Camera& cockpitView = cockpit.Add<Camera>();
    cockpitView.fieldOfView = 72;
    cockpitView.nearPlane = 0.1f;
    manager.cameraFPS = cockpit;
    manager.cameraTPS = chase;

    Object& radarHolder = rig.AddChild("Radar");
    Object& eye = radarHolder.AddChild("RadarCamera");
    Camera& radarView = eye.Add<Camera>();
    // Draws no picture; it gives the RadarSystem on the same object a camera to work with.
    radarView.draws = false;
    // Twice the angle whose tangent is rangeShare, so at any distance the view reaches that share
    // of it to each side. A share of 0.5 would give about 53 degrees, and at a distance of 320 a
    // reach of 160.
    radarView.fieldOfView = 2 * glm::degrees(std::atan(RadarSystem::rangeShare));
    radarView.nearPlane = 1;

    RadarSystem& radar = eye.Add<RadarSystem>();
    radar.PlayerTarget = body;
    radar.RadarDistance = 320;
    eye.Add<RadarFeeder>();

    GameCanvas& hud = AddFlightHud(world, plan.name, plan.icon, body, radar);
    rig.Add<ShowsWith>().other = hud.GetObject();
    // One banner is shared by all the rigs and captured by reference, so it has to outlive them.
    manager.EventToInvokeWhenAllEnemiesDestroyed.Add([&cheer] {
        cheer.GetScene().GetEngine().Log().Info("The range is clear");
        cheer.SetActive(true);
    });
    WayBack& wayBack = rig.Add<WayBack>();
    wayBack.flyIndex = index;
    // The player is looked up when the doll lands, not now, so a player set or changed later is
    // the one that is moved.
    wayBack.landDoll = [&system = world.system] { LandSafely(*system.Player); };
    manager.EventToInvokeWhenAirplaneExploded.Add(wayBack, &WayBack::Start);

    return {rig, body, plane, gun, engine};
}

// Sets the doll on low ground beneath her, or at the airfield gate if there is none. The plot is
// flat, so its y is compared with the world's z. From 80 above a field at 0 she lands at 0; above
// a roof at 6, outside the plot, or too high for the 400-long ray to reach the ground, she goes to
// the gate.
void LandSafely(Object& doll) {
    const Vec3 at = doll.Position();
    const TownPlan::Plot& land = TownPlan::land;
    const bool overLand = at.x > land.min.x && at.x < land.max.x && at.z > land.min.y && at.z < land.max.y;
    const auto ground =
        overLand ? doll.GetScene().GetEngine().Physics().Raycast({at + Axis::up, -Axis::up}, 400, Layer::Default)
                 : std::nullopt;
    constexpr float highestGround = 1.5f;  // not a roof
    doll.SetPosition(ground && ground->point.y < highestGround ? ground->point : airfieldGate);
}

// One button serves all the parked planes. GetFly takes no index, so the choice of plane comes
// from the trigger she stands in.
Button& AddFlyOffer(World& world, IconArt icon) {
    return AddRideOffer(world, "GetFly", icon, "Fly!").OnClick(world.system, &Systemmanager::GetFly);
}

void AddFlyingVehicles(World& world) {
    // Shots start inside whoever fires them.
    PhysicsWorld& physics = world.scene.GetEngine().Physics();
    physics.SetLayersMeet(Layer::Projectile, Layer::Vehicle, false);
    physics.SetLayersMeet(Layer::Projectile, Layer::Projectile, false);
    physics.SetLayersMeet(Layer::Enemy, Layer::Enemy, false);
    const Button& offer = AddFlyOffer(world, Icon::Plane);

    const Screen cheers(world.scene, "RangeCleared", {}, 4);
    // Switched off before the components are added, so the banner first appears when a rig's event
    // switches it on.
    cheers.GetObject().SetActive(false).Add<PopIn>();
    cheers.AddLabel("Cheer", "Range cleared!", Slot::Middle(0, 160, 1000, 160), Type::Headline(110, Palette::gold));
    AddJingle(cheers.GetObject(), Sound::Cheer);
    offobject& fade = cheers.GetObject().Add<offobject>();
    fade.off = true;
    fade.time = 4;

    // The loop counter is passed as the index while both lists grow by push_back, so they must be
    // empty when this starts; otherwise triggers and rigs would point at the wrong entries.
    for (int i = 0; i < std::ssize(planes); ++i) {
        const PlaneKind& kind = planes[i];
        const PlaneArt& art = PlaneArtOf(world.assets, kind.look);
        Object& parked =
            AddParking(world, PlanOf(kind, art), At({kind.parkedX, art.wheelHeight, parkedZ}), i, offer.GetObject());
        AddPlaneModel(parked, art, "Model", false);
        // Walking up to the nose, she stops in front of the propeller's sweep rather than inside it.
        if (art.blur) {
            // Extents are half sizes, hence the doubling: 1.2 by 1.2 gives a box 2.4 by 2.4. The
            // depth is set to 0.4 whatever the mesh's own.
            const Vec3 sweep = art.blur->bounds.Extents() * 2.0f;
            parked.AddChild("PropellerSweep", art.propellerAt).Add<Collider>(Shape::Box({sweep.x, sweep.y, 0.4f}));
        }
        world.system.dummyFly.push_back(parked);
        world.system.realFly.push_back(AddPlane(world, kind, i, cheers.GetObject()));
    }
    // The number of planes is the next free index, 5 for the table's five rows, so this has to
    // follow the loop.
    AddFlyingRides(world, static_cast<int>(std::ssize(planes)), cheers.GetObject());
    AddJetPod(world);
}
