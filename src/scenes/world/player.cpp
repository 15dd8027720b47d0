/*
 * Builds the walking doll, the camera that orbits her, her bear, the on-screen controls, the
 * reward effects and the two ways of picking up and throwing. The parts find one another through
 * the world's Systemmanager: AddDoll stores the player there, and later steps read it back.
 * AddPlayer must therefore run before AddThrowing, which dereferences both the player and her
 * camera. One way to throw goes through PlayerInteraction and a crosshair, the other through
 * DetectManager and a zone around her, and a hook after the frame decides whose buttons may show.
 * AddWalkingDoll is kept apart so that other scenes can build the same body.
 */
#include "gameplay/locomotion/aim_behaviour_basic.h"
#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/move_behaviour.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/detect_manager.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/player_interaction.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics_world.h"
#include "scenes/wiring/camera_framing.h"
#include "scenes/wiring/companion.h"
#include "scenes/wiring/footsteps.h"
#include "scenes/wiring/funfair_wiring.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

namespace {

constexpr float dollHeight = 1.3f, dollRadius = 0.32f;

// The rig is authored off, so that it is created where the world controller has put the doll.

void AddDoll(World& world, Object& camera) {
    // The camera object exists already, though still without an orbit, because the walking
    // behaviour needs a reference to it.
    Object& doll = world.scene.Add("Player").SetTag("Player").SetLayer(Layer::Player).SetActive(false);
    BasicBehaviour& behaviour = AddWalkingDoll(doll, camera, 250);
    behaviour.turnSmoothing = 0.25f;
    behaviour.sprintFOV = 72;
    // Fetched only now because the animator comes with the figure that AddWalkingDoll adds.
    Animator& animator = *doll.Get<Animator>();
    // Over the shoulder while the aim button is held; the throwing crosshair serves it too.
    AimBehaviourBasic& aim = doll.Add<AimBehaviourBasic>();
    // Aiming moves the view sideways to the shoulder and closer, 2.1 behind her instead of the
    // orbit's usual 3.5.
    aim.aimPivotOffset = {0.55f, 1.0f, 0};
    aim.aimCamOffset = {0, 0.3f, -2.1f};

    Footsteps& feet = doll.Add<Footsteps>();
    feet.source = doll.Add<AudioSource>();
    feet.step = SoundClip(world.assets, Sound::Footstep);
    feet.jump = SoundClip(world.assets, Sound::Jump);

    // AddOrbit, AddBear and AddThrowing take the doll from here, so this must be set before they
    // run.
    world.system.Player = doll;
    world.system.PlayerAnimator = animator;
}

constexpr float restingPitch = -9;  // degrees: she stands in the lower half, the town before her

void AddOrbit(Object& camera, Ref<Object> doll) {
    Camera& lens = camera.Add<Camera>();
    // The walking view; sprinting has its own wider value of 72 in AddDoll.
    lens.fieldOfView = 55;
    // The corners of the nearest picture stay inside the ball that the camera keeps clear of walls, even at 21:9.
    lens.nearPlane = 0.1f;
    ThirdPersonOrbitCamBasic& orbit = camera.Add<ThirdPersonOrbitCamBasic>();
    orbit.player = doll;
    // The camera turns about a point 1.15 up, near the top of a doll 1.3 tall.
    orbit.pivotOffset = {0, 1.15f, 0};
    orbit.camOffset = {0.1f, 0.6f, -3.5f};  // the crosshair just clears her head
    orbit.smooth = 16;
    orbit.maxVerticalAngle = 18;
    // The orbit starts at the same pitch that BehindHerOnReturn is given below, so the first view
    // and a returning one agree. Change both through restingPitch.
    orbit.angleV = restingPitch;
    BehindHerOnReturn& turn = camera.Add<BehindHerOnReturn>();
    turn.orbit = orbit;
    turn.pitch = restingPitch;
}

void AddBear(World& world) {
    Object& bear = world.scene.Add("BearAi").SetActive(false);
    AddFigure(bear, Figure::Bear);
    NavAgent& agent = bear.Add<NavAgent>();
    agent.acceleration = 20;
    agent.radius = 0.3f;
    // Reads the player from the system, so the doll must have been added before the bear.
    bear.Add<Companion>().leader = world.system.Player;
    world.system.BearAi = bear;
}

// The sound plays from a source on the group, not on the button, which starts switched off.
// Handlers add up: callers chain their own OnClick after the sound. The caller also hands the
// button to the component that is to show it.
Button& AddPickButton(World& world, const Screen& group, const std::string& name) {
    AudioSource& sound = group.GetObject().Add<AudioSource>();
    sound.clip = SoundClip(world.assets, Sound::Pick);
    Button& button = group.AddButton(name, Icon::Hand, Slot::Action, Palette::lime).OnClick(sound, &AudioSource::Play);
    button.GetObject().SetActive(false);
    return button;
}

// Shares Slot::Action with the pick button, so only one of the two should show at a time. It has
// no handler until the caller adds one.
Button& AddThrowButton(const Screen& group, const std::string& name) {
    Button& button = group.AddButton(name, Icon::Throw, Slot::Action, Palette::orange);
    button.GetObject().SetActive(false);
    return button;
}

// Needs the player, her animator, the camera, PickPos, ThrowParticle and the sound manager to be
// in the system already, since their references are copied or dereferenced here.
PlayerInteraction& AddCrosshairThrowing(World& world, const Screen& controls) {
    Systemmanager& system = world.system;
    PlayerInteraction& hands = system.Player->Add<PlayerInteraction>();
    hands.playerCamera = system.PlayerCamera->Get<Camera>();
    hands.animator = system.PlayerAnimator;
    hands.PickPos = system.PickPos;
    hands.ThrowParticle = system.ThrowParticle;
    hands.interactionDistance = 7;
    hands.interactableLayers = {Layer::Default, Layer::Prop};  // walls hide what is behind them
    hands.crosshair = controls.AddCrosshair("crosshair");

    const auto reportWhatIsHeld = [&hands, &missions = world.missions] {
        // A press that picks up nothing reports nothing to the missions, and currentInteractable
        // is followed only while something is held.
        if (hands.isHoldingObject) missions.MissionCheck(hands.currentInteractable->GetObject());
    };
    // The order of the handlers matters: OnPickupPressed comes before the report, so that the
    // report sees the result of this press and not of the one before.
    hands.pickupButton = AddPickButton(world, controls, "pickupButton")
                             .OnClick(hands, &PlayerInteraction::OnPickupPressed)
                             .OnClick(reportWhatIsHeld)
                             .GetObject();
    hands.throwButton = AddThrowButton(controls, "throwButton")
                            .OnClick(hands, &PlayerInteraction::OnThrowPressed)
                            .OnClick(*system.soundManager, &SoundManager::OneTimePlay, SoundManager::Throw)
                            .GetObject();
    return hands;
}

void AddPickZone(World& world, const Screen& controls) {
    Systemmanager& system = world.system;
    Object& volume = system.Player->AddChild("PickZone", Vec3(0, 0.6f, 0.4f)).SetLayer(Layer::PickZone);
    volume.Add<Collider>(Shape::Sphere(1.3f)).SetTrigger();
    DetectManager& zone = volume.Add<DetectManager>();
    // Added to the scene and not to the doll, so it does not move along with her.
    zone.savepos = world.scene.Add("savepos");
    zone.PickBtn = AddPickButton(world, controls, "PickBtn").OnClick(system, &Systemmanager::PickFunction).GetObject();
    zone.ThrowBtn = AddThrowButton(controls, "ThrowBtn").OnClick(system, &Systemmanager::ThrowObject).GetObject();
    system.PlayerAim = controls.AddIcon("PlayerAim", Icon::Aim, Slot::Middle(0, 0, 90)).GetObject().SetActive(false);
}

}  // namespace

// Gives an object the collider, body, figure and behaviours of a walking doll, and returns the
// basic behaviour so that the caller can tune it, as AddDoll does with turning and sprinting.
BasicBehaviour& AddWalkingDoll(Object& doll, Object& camera, float mass) {
    // Raised by half its height, 0.65, so that the object's origin lies at her feet.
    doll.Add<Collider>(Shape::Capsule(dollRadius, dollHeight), Axis::up * (dollHeight / 2));
    RigidBody& body = doll.Add<RigidBody>();
    body.mass = mass;
    // Physics may push her but not tip her over; turning is left to the behaviours.
    body.frozenRotation = RigidBody::allAxes;

    // Root motion lets the animation itself carry the object along.
    AddFigure(doll, Figure::Doll).applyRootMotion = true;
    BasicBehaviour& behaviour = doll.Add<BasicBehaviour>();
    behaviour.playerCamera = camera;
    MoveBehaviour& move = doll.Add<MoveBehaviour>();
    move.jumpHeight = 1.1f;
    move.speedDampTime = 0.07f;
    return behaviour;
}

void AddPlayer(World& world) {
    // The camera comes after the doll, so that it follows where she is this frame.
    Object& camera = world.scene.Add("PlayerCamera").SetActive(false);
    AddDoll(world, camera);
    // The camera had to be created first, for AddDoll. Moving it under a parent that is added
    // after the doll is what puts it behind her in the order.
    camera.SetParent(world.scene.Add("Cameras"));
    AddOrbit(camera, world.system.Player);
    world.system.PlayerCamera = camera;
    AddBear(world);

    world.walker.AddLookPad();
    world.walker.AddStick();
    // These buttons hold down named keys and an axis instead of calling the doll, so touch goes in
    // by the same names as other input.
    world.walker.AddButton("Jump", Icon::Jump, Slot::Action4, Palette::blue).HoldsKey("Jump");
    world.walker.AddButton("Sprint", Icon::Sprint, Slot::Action2, Palette::violet).HoldsKey("o");
    world.walker.AddButton("Aim", Icon::Aim, Slot::Action3, Palette::teal).HoldsAxis("Aim", 1);
    // While she aims, the view can swap to her other shoulder (Q on the keyboard).
    Object& shoulder = world.walker.AddButton("AimShoulder", Icon::SwapShoulder, Slot::Action5, Palette::teal)
                           .HoldsKey("Aim Shoulder")
                           .GetObject()
                           .SetActive(false);
    // The aim behaviour is looked up once, here, and must already be on the doll. The button then
    // follows IsAiming after each frame.
    world.walker.GetObject().Add<Hooks>().afterFrame.Add(
        [&shoulder, aim = world.system.Player->Get<AimBehaviourBasic>()] { shoulder.SetActive(aim->IsAiming()); });

    // Rewards come on rides and in vehicles too, so they show in front of whichever camera is looking.
    Object& rewards = world.scene.Add("Rewards");
    rewards.Add<InFrontOfCamera>();
    world.system.CompleteParticle = AddBurst(rewards, "CompleteParticle", Effect::Confetti, {0, -0.7f, 0}, 3.5f);
    world.system.CoinParticle = AddBurst(rewards, "CoinParticle", Effect::CoinBurst, {0, 0.1f, 0}, 1.8f);
    // The jingles are added to the burst objects, so both references have to be assigned first.
    AddJingle(*world.system.CompleteParticle, Sound::MissionComplete);
    AddJingle(*world.system.CoinParticle, Sound::Coin);
}

void AddThrowing(World& world) {
    Systemmanager& system = world.system;
    // Set before AddCrosshairThrowing, which copies both references into the hands.
    system.PickPos = system.Player->AddChild("PickPos", Vec3(0, 0.85f, 0.45f));
    system.ThrowParticle = AddBurst(*system.Player, "ThrowParticle", Effect::ThrowWhoosh, {0, 1, 0.5f}, 0.6f);

    // Two groups, so that either set of controls can be hidden as a whole without touching the
    // state of its buttons.
    const Screen aimed = world.walker.AddGroup("CrosshairControls"), near = world.walker.AddGroup("PickZoneControls");
    PlayerInteraction& hands = AddCrosshairThrowing(world, aimed);
    AddPickZone(world, near);

    Object& camera = *system.PlayerCamera;
    ClearOfBanner& clear = camera.Add<ClearOfBanner>();
    clear.camera = camera.Get<Camera>();
    // The crosshair exists only once AddCrosshairThrowing has run, so the camera helpers come
    // after it.
    clear.crosshair = hands.crosshair->GetObject();
    PropFraming& framing = camera.Add<PropFraming>();
    framing.orbit = camera.Get<ThirdPersonOrbitCamBasic>();
    framing.walker = system.Player->Get<BasicBehaviour>();
    framing.hands = hands;

    // She has one pair of hands, and both ways to pick share one place on the screen.
    world.walker.GetObject().Add<Hooks>().afterFrame.Add([&system, &hands, aimed, near] {
        // While boolpick is set, only the zone's controls show. If it is clear and the hands have
        // a currentInteractable, only the crosshair's show. With neither, both groups are on. They
        // are never both off, because the crosshair group goes off only when boolpick turns the
        // other on.
        aimed.GetObject().SetActive(!system.boolpick);
        near.GetObject().SetActive(system.boolpick || !hands.currentInteractable);
    });
}
