/*
 * Checks the aircraft as a whole: flight, fuel, guns, HUD, radar, turrets and blasts, all inside a
 * running engine. The fixture assembles a complete vehicle in code, with a separate HUD, and keeps
 * it for the whole test. A test fills its scene in the callback given to Build, advances time with
 * RunFrames or RunFor, feeds input or sets fields directly, and reads the components back. Several
 * aircraft classes have a shared Instance pointer, which has to follow the active rig. Some tests
 * end by asking that no faults were recorded.
 */
#include <deque>

#include "aircraft/combat/collactable_script.h"
#include "aircraft/combat/enemy_ai.h"
#include "aircraft/combat/gun_controller.h"
#include "aircraft/combat/projectiles.h"
#include "aircraft/flight/airplane_controller.h"
#include "aircraft/flight/airplane_system_manager.h"
#include "aircraft/flight/gasoline.h"
#include "aircraft/flight/moving_parts.h"
#include "aircraft/flight/sound_controller.h"
#include "aircraft/hud/game_canvas.h"
#include "aircraft/hud/gyroscope_view_controller.h"
#include "aircraft/hud/radar_system.h"
#include "aircraft/hud/simple_joystick.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_effect.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace {

using namespace Aerovant;
using Kind = InputEvent::Kind;

// The start-up test reads this record back: 140 as health, 320 as fuel capacity, 300 and 10 as
// machine-gun rounds and missiles, and 70 as the top of the engine slider.
const PlaneConfiguration fighter{PlaneType::Plane_1940s, 70, 140, 15, 300, 70, 10, 320, true};
const PlaneConfiguration airliner{PlaneType::AirPlane, 60, 240, 10, 200, 60, 8, 500, true};

/// One flyable vehicle: the manager on the root, the body that flies as its second child, and a HUD of its own.
struct Rig {
    Ref<Object> root, body, hud, model, cockpit, chase;
    Ref<AirplaneSystemManager> manager;
    Ref<AirplaneController> plane;
    Ref<GameCanvas> canvas;
    Ref<Gasoline> tank;
    Ref<GunController> gun;
    Ref<SimpleJoystick> stick;
    Ref<ParticleEffect> smoke;
    int exploded = 0, cleared = 0;
};

// Describes a shot without making one: the lambda runs for each object spawned from the template.
// It outlives this call, so it captures the flag by value. The explosion is an empty object, which
// spares the tests any effects.
Template Shot(bool missile) {
    return {missile ? "Missile" : "Bullet", [missile](Object& shot) {
                shot.SetLayer(Layer::Projectile);
                RigidBody& body = shot.Add<RigidBody>();
                body.mass = 0.1f;
                body.useGravity = false;
                Collider& collider = shot.Add<Collider>(Shape::Sphere(0.2f));
                collider.SetEnabled(false);
                Projectile& projectile = missile ? static_cast<Projectile&>(shot.Add<MissileScript>())
                                                 : static_cast<Projectile&>(shot.Add<BulletScript>());
                projectile.collider = collider;
                projectile.explosionPrefab = {"Puff", [](Object&) {}};
            }};
}

struct RigTest : EngineTest {
    RigTest() : EngineTest({{"Empty", [](Scene&) {}}}) {
        // Shots leave the muzzle close to their own plane, so the two layers are kept from
        // meeting. Turret missiles are built from the same template and pass through planes too.
        engine.Physics().SetLayersMeet(Layer::Projectile, Layer::Vehicle, false);
    }

    Object& Ui(Object& parent, const std::string& name, Vec2 position = {}, Vec2 size = Vec2(100)) {
        return AddUiChild(parent, name, {position, size});
    }

    /// A finger on the flight stick's zone, this far from its middle.
    void StickFinger(const Rig& rig, InputEvent::Kind kind, Vec2 offset) {
        engine.Input().Feed({kind, 0, engine.GetUi().ScreenPoint(*rig.canvas->joystick, offset)});
    }

    Rig& AddRig(PlaneType type, std::vector<PlaneConfiguration> records,
                ControllerType controls = ControllerType::Mobile, Vec3 at = {}) {
        Rig& rig = rigs.emplace_back();
        const std::string name = "Rig" + std::to_string(rigs.size());
        rig.root = scene.Add(name, at);
        rig.manager = rig.root->Add<AirplaneSystemManager>();
        rig.manager->controllerType = controls;
        rig.manager->planeType = type;
        rig.manager->EventToInvokeWhenAirplaneExploded.Add([&rig] { ++rig.exploded; });
        rig.manager->EventToInvokeWhenAllEnemiesDestroyed.Add([&rig] { ++rig.cleared; });
        rig.chase = rig.root->AddChild("cameraTPS");
        rig.chase->Add<Camera>();
        rig.manager->cameraTPS = rig.chase;

        // The chase camera is added before this, which is what makes the body the root's second
        // child. Another child added earlier would break that order.
        rig.body = rig.root->AddChild("Body").SetTag("Airplane").SetLayer(Layer::Vehicle);
        rig.body->Add<Collider>(Shape::Box({4, 1.5f, 6}));
        RigidBody& body = rig.body->Add<RigidBody>();
        body.useGravity = false;
        body.SetKinematic();
        rig.tank = rig.body->Add<Gasoline>();
        rig.tank->audioSource_Gasoline = rig.body->AddChild("Fuel").Add<AudioSource>();
        rig.gun = rig.body->Add<GunController>();
        rig.gun->Bullet_Machinegun = Shot(false);
        rig.gun->FiringPoint_Machinegun = rig.body->AddChild("Muzzle", {0, 0, 4});
        rig.gun->Bullet_Missile = Shot(true);
        for (const float side : {1.0f, -1.0f}) {
            Object& rail = rig.body->AddChild("Rail", {side * 2, 0, 3.5f});
            rig.gun->FiringPoints_Missiles.push_back(rail);
            rig.gun->Particle_Missile_Firing_Explosion.push_back(rail.Add<ParticleEffect>());
        }
        rig.gun->AudioSource_Gun = rig.body->AddChild("Gun").Add<AudioSource>();

        rig.plane = rig.body->Add<AirplaneController>();
        rig.plane->Rigidbody = body;
        rig.plane->camTarget = rig.body->AddChild("camTarget");
        rig.plane->PlaneConfigurations = std::move(records);
        // Both lists are indexed by the number of the plane type, so they get five slots and only
        // the one for `type` is filled.
        rig.plane->AirplaneModels.resize(5);
        rig.plane->FPSCamera_Points.resize(5);
        rig.model = rig.body->AddChild("Model").SetActive(false);
        rig.plane->AirplaneModels[static_cast<int>(type)] = rig.model;
        rig.plane->FPSCamera_Points[static_cast<int>(type)] = rig.body->AddChild("CockpitPoint", {0, 1.5f, 0.5f});
        rig.smoke = rig.model->AddChild("Smoke").Add<ParticleEffect>();
        rig.plane->Airplane_WW2_Smoke_Particle = {rig.smoke};
        rig.plane->BodyExplosionParticle = {"Boom", [](Object&) {}};
        // The two propeller planes, oldest first.
        Object& blur = rig.model->AddChild("Blur").SetActive(false);
        rig.plane->HighSpeedEffect = {blur, blur};
        rig.plane->Propeller.assign(2, rig.model->AddChild("Propeller").Add<MeshRenderer>());
        rig.cockpit = rig.body->AddChild("cameraFPS");
        rig.cockpit->Add<Camera>();
        rig.manager->cameraFPS = rig.cockpit;

        AddHud(rig, name);
        return rig;
    }

    // The HUD is an object of its own at the top of the scene, not a child of the rig, so a test
    // that puts a plane away has to switch off both.
    void AddHud(Rig& rig, const std::string& name) {
        rig.hud = scene.Add("Hud" + name);
        rig.hud->Add<Canvas>();
        GameCanvas& canvas = rig.hud->Add<GameCanvas>();
        rig.canvas = canvas;
        canvas.GameUI = Ui(*rig.hud, "GameUI", {}, {1920, 1080});
        Object& ui = *canvas.GameUI;
        Image& zone = Ui(ui, "joystick", {-600, -250}, Vec2(400)).Add<Image>();
        zone.blocksTouches = true;
        Image& base = Ui(zone.GetObject(), "JoystickBase", {}, Vec2(300)).Add<Image>();
        Image& knob = Ui(zone.GetObject(), "Stick", {}, Vec2(150)).Add<Image>();
        rig.stick = zone.GetObject().Add<SimpleJoystick>();
        rig.stick->JoystickBase = base;
        rig.stick->Stick = knob;
        canvas.joystick = zone.GetObject();
        canvas.Slider_EnginePower = Ui(ui, "Slider_EnginePower", {600, 0}, {120, 400}).Add<Slider>();
        // The range and value are set before the handler is attached, so this cannot call
        // Change_Engine while the canvas is still half filled in. The start-up later lowers the
        // top from 100 to the record's 70.
        canvas.Slider_EnginePower->SetRange(0, 100).SetValue(5);
        canvas.Slider_EnginePower->OnChange([&canvas](float) { canvas.Change_Engine(); });
        canvas.Slider_CurrentFuel = Ui(ui, "Slider_CurrentFuel", {0, 400}).Add<Slider>();
        canvas.Slider_CurrentFuel->SetRange(0, 100);
        canvas.Text_CurrentFuel = Ui(ui, "Text_CurrentFuel", {200, 400}).Add<Text>();
        canvas.Text_Ammo_Machinegun = Ui(ui, "Text_Ammo_Machinegun", {700, -300}).Add<Text>();
        canvas.Text_Ammo_Missile = Ui(ui, "Text_Ammo_Missile", {500, -300}).Add<Text>();
        canvas.button_Machinegun = Ui(ui, "button_Machinegun", {700, -400}).Add<Button>();
        canvas.button_Missile = Ui(ui, "button_Missile", {500, -400}).Add<Button>();
        Button& camera = Ui(ui, "button_CameraChange", {700, 400}).Add<Button>();
        Ui(camera.GetObject(), "Caption").Add<Text>();
        canvas.button_CameraChange = camera;
        canvas.CockpitUI = Ui(ui, "CockpitUI");
        canvas.RadarUI = Ui(ui, "RadarUI", {-700, 300});
        canvas.GasolineUI = Ui(ui, "GasolineUI", {0, 450});
    }

    /// A radar for `rig`, which shows what lies within 32 m of the plane.
    RadarSystem& AddRadar(Rig& rig) {
        Object& eye = rig.root->AddChild("Radar").AddChild("RadarCamera");
        eye.Add<Camera>().draws = false;
        RadarSystem& radar = eye.Add<RadarSystem>();
        radar.PlayerTarget = rig.body;
        radar.RadarDistance = 100;
        radar.Background = Ui(*rig.canvas->RadarUI, "Background").Add<Image>();
        radar.Root = Ui(*rig.canvas->RadarUI, "Root");
        radar.PlayerView = Ui(*rig.canvas->RadarUI, "PlayerView");
        radar.RadarPoint = {"RadarPoint", [](Object& blip) {
                                blip.Add<UiRect>();
                                blip.Add<Image>();
                            }};
        radar.RadarTypeInfo = {{RadarTargetType::Rock, {}}};
        return radar;
    }

    // A turret that can be hit, counted and shown by the radar but does not fire. A test that
    // wants it to fire sets the range, launcher, firing point and missile afterwards.
    Object& AddTurret(Vec3 at, int health = 100) {
        Object& turret = scene.Add("Turret", at).SetTag("Enemy").SetLayer(Layer::Enemy);
        turret.Add<RigidBody>().SetKinematic();
        EnemyAI& enemy = turret.Add<EnemyAI>();
        enemy.Health = health;
        enemy.Range = 0;  // it only sits there
        enemy.MainCollider = turret.Add<Collider>(Shape::Box(Vec3(2)));
        enemy.SpritePointer = turret.AddChild("SpritePointer");
        turret.Add<RadarItem>().TargetType = RadarTargetType::Enemy;
        return turret;
    }

    void Key(Kind kind, std::string key) { engine.Input().Feed({.kind = kind, .key = std::move(key)}); }

    // A deque keeps references to earlier elements valid when it grows at the end. AddRig returns
    // such references and its event handlers hold them, so a vector, which moves its elements,
    // would leave them dangling.
    std::deque<Rig> rigs;
};

// The second record has the same type but other numbers, mostly 1, so the health, fuel and
// ammunition read back below would differ if the wrong record were applied.
TEST_F(RigTest, TheStartUpAppliesThePlanesRecordAndShowsTheCountsAtOnce) {
    Rig* rig = nullptr;
    Build([&] { rig = &AddRig(PlaneType::Plane_1940s, {fighter, {PlaneType::Plane_1940s, 10, 1, 1, 1, 1, 1, 1}}); });
    RunFrames(2);

    EXPECT_TRUE(rig->model->IsActive());
    EXPECT_TRUE(rig->smoke->GetObject().IsActive());
    EXPECT_EQ(rig->plane->Health, 140);  // the first of two records for the type
    EXPECT_EQ(rig->tank->FuelCapacity, 320);
    EXPECT_NEAR(rig->tank->CurrentFuel, 320, 0.01f);
    EXPECT_EQ(rig->canvas->Slider_EnginePower->Max(), 70);
    EXPECT_EQ(rig->gun->Ammo_Machinegun, 300);
    EXPECT_EQ(rig->canvas->Text_Ammo_Machinegun->text, "300");
    EXPECT_EQ(rig->canvas->Text_Ammo_Missile->text, "10");
    EXPECT_TRUE(rig->cockpit->IsActive());  // the default camera
    EXPECT_TRUE(Near(rig->cockpit->LocalPosition(), {0, 1.5f, 0.5f}));
    // AddHud puts this panel at the middle, so 200 shows that the start-up moved it.
    EXPECT_EQ(rig->canvas->CockpitUI->Get<UiRect>()->AnchoredPosition(), Vec2(0, 200));
    EXPECT_GT(rig->plane->Speed, 0);  // the HUD's idle has the engine going
    EXPECT_TRUE(TakeFaults().empty());
}

// The Instance pointers are shared between rigs and must name the one in use. Returning to the
// first rig is the harder half: its components have already started once, so they have to claim
// the pointers on being switched on again, not just at their first start.
TEST_F(RigTest, APlaneFlownAfterAnotherGetsItsOwnStickTankAndGunBack) {
    Rig *first = nullptr, *second = nullptr;
    Build([&] {
        first = &AddRig(PlaneType::Plane_1940s, {fighter});
        second = &AddRig(PlaneType::Plane_1940s, {fighter}, ControllerType::Mobile, {50, 0, 0});
        second->root->SetActive(false);
        second->hud->SetActive(false);
    });
    RunFrames(2);
    for (const Ref<Object>& part : {first->root, first->hud}) part->SetActive(false);
    for (const Ref<Object>& part : {second->root, second->hud}) part->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(GunController::Instance, second->gun);
    EXPECT_EQ(Gasoline::Instance, second->tank);

    for (const Ref<Object>& part : {second->root, second->hud}) part->SetActive(false);
    for (const Ref<Object>& part : {first->root, first->hud}) part->SetActive(true);
    RunFrames();
    EXPECT_EQ(GunController::Instance, first->gun);
    EXPECT_EQ(Gasoline::Instance, first->tank);
    EXPECT_EQ(SimpleJoystick::Instance, first->stick);
    EXPECT_EQ(AirplaneController::Instance, first->plane);
    EXPECT_EQ(GameCanvas::Instance, first->canvas);
}

TEST_F(RigTest, EachShotUsesOneRoundAndTheHudFollows) {
    Rig* rig = nullptr;
    Build([&] { rig = &AddRig(PlaneType::Plane_1940s, {fighter}); });
    rig->gun->Machinegun_Firing_Interval = 0.05f;
    RunFrames(2);
    rig->canvas->Click_Button_MachineGun_Down();
    RunFor(0.3f);
    rig->canvas->Click_Button_Guns_Up();
    RunFrames(2);
    // An interval of 0.05 s falls between steps of 0.02 s, so a round leaves every third step, or
    // 0.06 s. In 0.3 s that makes 5, and the bounds allow one either way for where the press
    // falls.
    const int fired = 300 - rig->gun->Ammo_Machinegun;
    EXPECT_GE(fired, 4);  // one every third step of 0.02 s
    EXPECT_LE(fired, 6);
    EXPECT_EQ(rig->canvas->Text_Ammo_Machinegun->text, std::to_string(rig->gun->Ammo_Machinegun));

    rig->gun->Ammo_Missile = 1;
    rig->canvas->Click_Button_Missle_Down();
    RunFor(0.5f);
    rig->canvas->Click_Button_Guns_Up();
    EXPECT_EQ(rig->gun->Ammo_Missile, 0);
    EXPECT_EQ(rig->canvas->Text_Ammo_Missile->text, "0");
}

// The turret at z = 2 stands inside the plane's own box, so the two collide as soon as they run.
// The radar is added because its PlayerTarget is the body about to be destroyed.
TEST_F(RigTest, AfterTheExplosionNothingUsesTheLostPlane) {
    Rig* rig = nullptr;
    Ref<Object> turret;
    Build([&] {
        rig = &AddRig(PlaneType::AirPlane, {airliner});  // a type whose smoke set is empty
        AddRadar(*rig);
        turret = AddTurret({0, 0, 2});
    });
    RunFor(0.5f);
    EXPECT_EQ(rig->exploded, 1);
    EXPECT_EQ(rig->cleared, 1);  // the only turret went with the plane
    EXPECT_TRUE(rig->chase->IsActive());
    EXPECT_FALSE(rig->canvas->GameUI->IsActive());
    // A Ref reads as false once its object has been destroyed; the later checks on turrets, blocks
    // and pickups use the same rule.
    EXPECT_FALSE(rig->body);
    // The turret's object goes only after a delay, and these seconds also give everything that
    // held the plane time to touch it by mistake.
    RunFor(7);
    EXPECT_FALSE(turret);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RigTest, ABlastSparesThePlayerAndWhatSheRidesAndSkipsAnEnemyWithoutAMind) {
    Ref<Object> player, car, block, stranger;
    Build([&] {
        scene.Add("Wall", {0, 0, 6}).SetTag("Collapsable").Add<Collider>(Shape::Box({4, 4, 1}));
        const auto loose = [&](const std::string& tag, Vec3 at) {
            Object& thing = scene.Add(tag, at).SetTag(tag);
            thing.Add<Collider>(Shape::Box(Vec3(1)));
            thing.Add<RigidBody>().SetKinematic();
            return Ref<Object>(thing);
        };
        // All three stand 3 m off the missile's line at the same z, so they are equally far from
        // wherever it strikes. Only the tag can explain why the block is shaken loose and the
        // player and car are not.
        player = loose("Player", {3, 0, 3});
        car = loose("Car", {-3, 0, 3});
        block = loose("Block", {0, 3, 3});
        // Tagged Enemy but carrying no EnemyAI, so code that goes by the tag has to cope when it
        // finds none.
        stranger = scene.Add("Stranger", {2, 0, 8}).SetTag("Enemy");
        stranger->Add<Collider>(Shape::Box(Vec3(1)));
    });
    Object& missile = scene.Spawn(Shot(true), {0, 0, 0});
    missile.Get<RigidBody>()->SetVelocity({0, 0, 20});
    RunFor(1);
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->Get<RigidBody>()->IsKinematic());
    EXPECT_TRUE(player->Get<RigidBody>()->IsKinematic());
    EXPECT_TRUE(car->Get<RigidBody>()->IsKinematic());
    RunFor(10);
    EXPECT_FALSE(block);
    EXPECT_TRUE(player && car);

    // A missile that comes down on the ground near an "Enemy" that is only scenery.
    scene.Add("Ground", {2, -1, 8}).SetTag("Ground").Add<Collider>(Shape::Box({10, 1, 10}));
    RunFrames();
    Object& second = scene.Spawn(Shot(true), {2, 3, 8});
    second.Get<RigidBody>()->SetVelocity({0, -20, 0});
    RunFor(1);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RigTest, ATurretCaughtInACollapseIsDestroyedAndCounted) {
    Rig* rig = nullptr;
    Ref<Object> turret;
    Build([&] {
        rig = &AddRig(PlaneType::Plane_1940s, {fighter}, ControllerType::Mobile, {0, 40, 0});
        AddRadar(*rig);
        scene.Add("Tower", {0, 0, 6}).SetTag("Collapsable").Add<Collider>(Shape::Box({4, 4, 1}));
        turret = AddTurret({6, 0, 8});  // within the collapse, clear of the missiles' own blast on enemies
    });
    // The plane hangs 40 m up with its controller off, so it takes no part; it is there because
    // the manager on its root raises the event being counted.
    rig->plane->SetEnabled(false);
    RunFrames(2);
    ASSERT_EQ(rig->cleared, 0);
    Object& missile = scene.Spawn(Shot(true), {0, 0, 0});
    missile.Get<RigidBody>()->SetVelocity({0, 0, 20});
    RunFor(1);
    // The turret is still an object here with its health spent: it counts as destroyed before its
    // removal, which the seven seconds further on cover.
    ASSERT_TRUE(turret);
    EXPECT_LE(turret->Get<EnemyAI>()->Health, 0);
    EXPECT_EQ(rig->cleared, 1) << "the range is clear once its last turret has gone that way";
    RunFor(7);
    EXPECT_FALSE(turret);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RigTest, TheRadarShowsWhatIsNearAndHidesWhatIsGone) {
    Rig* rig = nullptr;
    Ref<Object> near, far, gone;
    Build([&] {
        rig = &AddRig(PlaneType::Plane_1940s, {fighter}, ControllerType::Mobile, {0, 20, 0});
        AddRadar(*rig);
        const auto rock = [&](Vec3 at) {
            Object& thing = scene.Add("Rock", at);
            thing.Add<RadarItem>();
            return Ref<Object>(thing);
        };
        // The plane is 20 m up, so the near rock is 36 m away in a straight line but 30 m on the
        // map: it shows only if height is left out. The far one is 33 m off, just past the 32 m
        // edge.
        near = rock({30, 0, 0});
        far = rock({0, 0, -33});
        gone = rock({10, 0, 10});
    });
    RadarSystem& radar = *RadarSystem::Instance;
    rig->plane->SetEnabled(false);  // it stays over the middle
    RunFrames(3);
    ASSERT_EQ(radar.TargetList.size(), 3u);
    const auto blip = [&](const Ref<Object>& target) {
        // Finds the list entry by its first half, the target. The result is used without a check,
        // so ask only for a target that is on the list.
        return std::ranges::find(radar.TargetList, target, &std::pair<Ref<Object>, TargetMap>::first)
            ->second.TargetPoint;
    };
    EXPECT_TRUE(blip(near)->IsActive());
    EXPECT_FALSE(blip(far)->IsActive());
    // Taken while the rock still exists, as the list need not hold it afterwards. The blip itself
    // must survive, hidden, for the last check to read it.
    const Ref<Object> goneBlip = blip(gone);
    EXPECT_TRUE(goneBlip->IsActive());
    gone->Destroy();
    RunFrames(3);
    EXPECT_FALSE(goneBlip->IsActive());
}

TEST_F(RigTest, TheKeyboardFliesTooWhenTheRigIsSetUpForIt) {
    Rig* rig = nullptr;
    Build([&] { rig = &AddRig(PlaneType::Plane_1940s, {fighter}, ControllerType::KeyboardMouse); });
    RunFrames(2);
    EXPECT_FALSE(rig->canvas->joystick->IsActive());
    EXPECT_EQ(rig->canvas->button_CameraChange->GetObject().GetBelow<Text>()->text, "Camera (C)");
    EXPECT_TRUE(engine.GetGraphics().cursorLocked);

    Key(Kind::KeyDown, "space");
    RunFor(1);
    Key(Kind::KeyUp, "space");
    EXPECT_NEAR(rig->canvas->Slider_EnginePower->Value(), 20, 0.5f);
    Key(Kind::KeyDown, "d");
    RunFor(0.5f);
    EXPECT_GT(rig->plane->hMove.x, 0);
    EXPECT_GT(rig->body->Angles().y, 1);
    Key(Kind::KeyUp, "d");

    // Press and release arrive before another frame is run, so a tap shorter than a frame still
    // has to switch the camera.
    Key(Kind::KeyDown, "c");
    Key(Kind::KeyUp, "c");
    RunFrames();
    EXPECT_FALSE(rig->cockpit->IsActive());
    EXPECT_TRUE(rig->chase->IsActive());
}

TEST_F(RigTest, TheStickSteersFromWhereTheFingerLands) {
    Rig* rig = nullptr;
    Build([&] { rig = &AddRig(PlaneType::Plane_1940s, {fighter}); });
    RunFrames(2);
    const auto finger = [&](Kind kind, Vec2 offset) { StickFinger(*rig, kind, offset); };
    finger(Kind::FingerDown, {0, 0});
    RunFrames();
    finger(Kind::FingerMove, {30, 40});
    RunFrames();
    // The drag is 50 long and 50 is full deflection, so 30/50 = 0.6 and 40/50 = 0.8. The vertical
    // value has the opposite sign to the drag, and the plane's hMove.y takes it over unchanged.
    EXPECT_NEAR(rig->stick->HorizontalValue, 0.6f, 0.02f);
    EXPECT_NEAR(rig->stick->VerticalValue, -0.8f, 0.02f);
    EXPECT_NEAR(rig->plane->hMove.y, -0.8f, 0.02f);
    finger(Kind::FingerUp, {30, 40});
    RunFrames();
    EXPECT_EQ(rig->stick->HorizontalValue, 0);
    EXPECT_EQ(rig->stick->VerticalValue, 0);
}

TEST_F(RigTest, TheStickKeepsToItsRangeAndItsAxes) {
    struct Case {
        bool moveBase;
        ControlMovementDirection axes;
        Vec2 drag, output, knob, base;
    };
    // Full deflection is 50. A drag of 100 gives an output of 1: with moveBase the knob stays
    // under the finger and the base follows by the 50 left over, without it the knob stops at 50.
    // With one axis allowed, the other part of the drag is dropped and the rest is not rescaled:
    // (30, 40) gives 0.6 or -0.8.
    const Case cases[] = {
        {true, ControlMovementDirection::Both, {100, 0}, {1, 0}, {100, 0}, {50, 0}},
        {false, ControlMovementDirection::Both, {100, 0}, {1, 0}, {50, 0}, {0, 0}},
        {true, ControlMovementDirection::Horizontal, {30, 40}, {0.6f, 0}, {30, 0}, {0, 0}},
        {true, ControlMovementDirection::Vertical, {30, 40}, {0, -0.8f}, {0, 40}, {0, 0}},
    };
    Rig* rig = nullptr;
    Build([&] { rig = &AddRig(PlaneType::Plane_1940s, {fighter}); });
    RunFrames(2);
    const auto finger = [&](Kind kind, Vec2 offset) { StickFinger(*rig, kind, offset); };
    const Ref<UiRect> knob = rig->stick->Stick->Get<UiRect>(), base = rig->stick->JoystickBase->Get<UiRect>();
    // Two baselines are needed: the rest positions for the release, and those after the touch for
    // the drag, since the touch may already shift the knob and base.
    const Vec2 knobAtRest = knob->AnchoredPosition(), baseAtRest = base->AnchoredPosition();
    for (const Case& c : cases) {
        rig->stick->MoveBase = c.moveBase;
        rig->stick->JoystickMoveAxis = c.axes;
        finger(Kind::FingerDown, {0, 0});
        RunFrames();
        const Vec2 knobDown = knob->AnchoredPosition(), baseDown = base->AnchoredPosition();
        finger(Kind::FingerMove, c.drag);
        RunFrames();
        EXPECT_NEAR(rig->stick->HorizontalValue, c.output.x, 0.02f);
        EXPECT_NEAR(rig->stick->VerticalValue, c.output.y, 0.02f);
        EXPECT_NEAR(glm::distance(knob->AnchoredPosition() - knobDown, c.knob), 0, 1) << c.drag.x;
        EXPECT_NEAR(glm::distance(base->AnchoredPosition() - baseDown, c.base), 0, 1) << c.drag.x;
        finger(Kind::FingerUp, c.drag);
        RunFrames();
        EXPECT_EQ(rig->stick->HorizontalValue, 0);
        EXPECT_EQ(knob->AnchoredPosition(), knobAtRest);
        EXPECT_EQ(base->AnchoredPosition(), baseAtRest);
    }
}

TEST_F(RigTest, TheAttitudeReadOutShowsPitchAndBankInWholeDegrees) {
    struct Case {
        Vec3 angles;  // of the plane
        const char *pitch, *bank;
        float markHeight;
    };
    // Heading has no effect on either figure. The mark moves 1.5 units a degree: -30 gives -45,
    // and 12.5 gives 18.75 although the text shows only 12. The bank is shown with its sign
    // turned, and a pitch of -30 must not come out as 330.
    const Case cases[] = {
        {{0, 40, 0}, "0*", "0*", 0},
        {{-30, 0, 0}, "-30*", "0*", -45},
        {{12.5f, 0, 0}, "12*", "0*", 18.75f},
        {{0, 0, 20}, "0*", "-20*", 0},
    };
    Ref<Object> plane;
    Ref<GyroscopeViewController> gauge;
    Build([&] {
        plane = scene.Add("Plane");
        Object& panel = scene.Add("Gyroscope");
        gauge = panel.Add<GyroscopeViewController>();
        gauge->TargetPlayer = plane;
        gauge->VerticalAngle = panel.AddChild("VerticalAngle").Add<Text>();
        gauge->HorisontalAngle = panel.AddChild("HorisontalAngle").Add<Text>();
        // The two marks start at unlike positions so that a mix-up shows: Vertical must end with
        // the x and z of Horisontal, 3 and 2, in place of its own 9s, and a height set by pitch
        // alone.
        gauge->Vertical = panel.AddChild("Vertical", {9, 9, 9});
        gauge->Horisontal = panel.AddChild("Horisontal", {3, 7, 2});
    });
    for (const Case& c : cases) {
        plane->SetRotation(Euler(c.angles));
        RunFrames();
        EXPECT_EQ(gauge->VerticalAngle->text, c.pitch);
        EXPECT_EQ(gauge->HorisontalAngle->text, c.bank);
        const Vec3 mark = gauge->Vertical->LocalPosition();
        EXPECT_NEAR(mark.x, 3, 1e-4f);
        EXPECT_NEAR(mark.y, c.markHeight, 1e-3f);
        EXPECT_NEAR(mark.z, 2, 1e-4f);
    }
}

TEST_F(RigTest, TheEngineLevelDecidesWhetherThePlaneTurnsAndBurns) {
    Rig* rig = nullptr;
    Build([&] { rig = &AddRig(PlaneType::Plane_1940s, {fighter}); });
    RunFrames(2);
    AirplaneController& plane = *rig->plane;
    Gasoline& tank = *rig->tank;

    plane.EngineLevel(5);
    plane.Speed = 0;
    RunFrames(1, 0.02f);
    EXPECT_NEAR(plane.Speed, 0.1f, 1e-4f);
    plane.Speed = 5;

    rig->stick->HorizontalValue = 1;
    plane.EngineLevel(4);
    const float heading = rig->body->Angles().y;
    RunFrames(10);
    EXPECT_NEAR(rig->body->Angles().y, heading, 1e-3f);  // below 5 it only goes straight
    plane.EngineLevel(5);
    RunFrames(10);
    EXPECT_GT(std::abs(DeltaAngle(heading, rig->body->Angles().y)), 5);
    rig->stick->HorizontalValue = 0;

    struct Burn {
        int level;
        float speed, burnt;  // in one step of 0.02 s
    };
    // A burning engine uses a thousandth of the speed per step: 50 gives 0.05 and 10.5 gives
    // 0.0105. At 9 and 4 it uses nothing. Without that cut-off they would burn 0.009 and 0.004,
    // more than the tolerance of 0.002, so the checks can tell.
    for (const Burn& burn : {Burn{50, 50, 0.05f}, Burn{20, 9, 0}, Burn{20, 10.5f, 0.0105f}, Burn{7, 4, 0}}) {
        plane.EngineLevel(burn.level);
        plane.Speed = burn.speed;
        const float before = tank.CurrentFuel;
        RunFrames(1, 0.02f);
        EXPECT_NEAR(before - tank.CurrentFuel, burn.burnt, 2e-3f) << burn.level << " " << burn.speed;
    }

    plane.Health = 5;
    // Health is not held at 0: 5 - 25 leaves -20. Losing it empties the tank and turns on gravity,
    // so the plane falls; the explosion has not come yet, which the last check here confirms.
    plane.GetDamage(25);
    EXPECT_EQ(plane.Health, -20);
    EXPECT_EQ(tank.CurrentFuel, 0);
    EXPECT_FALSE(rig->canvas->GasolineUI->IsActive());
    RunFrames(1, 0.02f);
    EXPECT_TRUE(plane.Rigidbody->useGravity);
    EXPECT_EQ(rig->canvas->Text_CurrentFuel->text, "0");
    EXPECT_EQ(rig->exploded, 0);
}

TEST_F(RigTest, TheEngineNoteAndTheMovingPartsFollowSpeedAndStick) {
    Rig* rig = nullptr;
    Ref<SoundController> sound;
    Ref<PropellerScript> propeller;
    Ref<RudderControler> surfaces;
    Build([&] {
        rig = &AddRig(PlaneType::Plane_1940s, {{PlaneType::Plane_1940s, 100, 140, 15, 300, 70, 10, 320, true}});
        sound = rig->body->Add<SoundController>();
        sound->EngineSound_source = rig->body->AddChild("Engine").Add<AudioSource>();
        sound->EngineStarter_source = rig->body->AddChild("Starter").Add<AudioSource>();
        propeller = rig->model->AddChild("Spinner").Add<PropellerScript>();
        surfaces = rig->model->Add<RudderControler>();
        surfaces->Vertical = rig->model->AddChild("Rudder");
        surfaces->Horizontal = rig->model->AddChild("Elevator");
        surfaces->left = rig->model->AddChild("LeftFlap");
        surfaces->right = rig->model->AddChild("RightFlap");
        surfaces->VerticalMaxAngle = 30;
        surfaces->FlapsMaxAngle = 45;
        surfaces->HorizontalMaxAngle = 20;
    });
    RunFrames(2);
    AirplaneController& plane = *rig->plane;
    const AudioSource& engine = *sound->EngineSound_source;

    struct Note {
        float speed, volume, pitch;
    };
    // With 100 as the record's top figure, speed 50 gives 0.5 for both volume and pitch. At 120
    // the volume stops at 1 while the pitch goes on to 1.2, and at 10 the engine is silent. A
    // pitch of -1 marks a case where it is not checked.
    for (const Note& note : {Note{10, 0, -1}, Note{50, 0.5f, 0.5f}, Note{120, 1, 1.2f}}) {
        plane.EngineLevel(static_cast<int>(note.speed));
        plane.Speed = note.speed;
        RunFrames();
        EXPECT_NEAR(engine.volume, note.volume, 1e-4f) << note.speed;
        if (note.pitch > 0) {
            EXPECT_NEAR(engine.pitch, note.pitch, 1e-4f) << note.speed;
        }
    }

    plane.EngineLevel(20);
    plane.Speed = 20;
    const Quat spin = propeller->GetObject().LocalRotation();
    RunFrames(1, 0.02f);                                                                 // one physics step
    // AngleBetween measures the shorter way round, so a turn of 200 degrees reads as 360 - 200 =
    // 160.
    EXPECT_NEAR(AngleBetween(spin, propeller->GetObject().LocalRotation()), 160, 0.1f);  // 200 degrees round

    rig->stick->HorizontalValue = 1;
    RunFrames();
    const auto turned = [](const Ref<Object>& part, Vec3 angles) {
        return AngleBetween(part->LocalRotation(), Euler(angles)) < 0.1f;
    };
    // At full sideways stick the rudder reaches its limit of 30, while the flaps go 15 each in
    // opposite directions, a third of their 45. Nothing is asked of the elevator, which stays
    // level.
    EXPECT_TRUE(turned(surfaces->Vertical, {0, -30, 0}));
    EXPECT_TRUE(turned(surfaces->left, {-15, -90, 0}));
    EXPECT_TRUE(turned(surfaces->right, {15, -90, 0}));
    EXPECT_TRUE(turned(surfaces->Horizontal, {0, 0, 0}));
}

TEST_F(RigTest, APickupServesOnlyThePlaneAndTurretsFireOnlyAtAPlaneInRange) {
    Rig* rig = nullptr;
    Ref<Object> forPlane, forAnyone, near, far;
    int fired = 0;
    Build([&] {
        rig = &AddRig(PlaneType::Plane_1940s, {fighter});
        const auto pickup = [&](const std::string& name, Vec3 at) -> Object& {
            Object& box = scene.Add(name, at);
            box.Add<Collider>(Shape::Box(Vec3(2))).SetTrigger();
            CollactableScript& pickup = box.Add<CollactableScript>();
            pickup.collactableType = CollactableType::AmmoMachinegun;
            pickup.Amount = 50;
            return box;
        };
        forPlane = pickup("ForPlane", {0, 0, 0});
        forAnyone = pickup("ForAnyone", {0, 0, -40});
        // The wanderer is a body inside the second pickup but has no Airplane tag, so that pickup
        // has to stay.
        scene.Add("Wanderer", {0, 0, -40}).Add<Collider>(Shape::Sphere(1)).GetObject().Add<RigidBody>().SetKinematic();
        // The pairs hold pointers to the outer Refs, so the loop fills in near and far themselves.
        // At 150 and 201 m they lie either side of the range of 200, the far one by a single
        // metre.
        for (const auto& [turret, at] : {std::pair{&near, Vec3{0, 0, 150}}, std::pair{&far, Vec3{0, 0, -201}}}) {
            *turret = AddTurret(at);
            EnemyAI& enemy = *(*turret)->Get<EnemyAI>();
            enemy.Range = 200;
            enemy.Firing_Point = (*turret)->AddChild("Firing_Point", {0, 2, 0});
            enemy.MissileLauncher = (*turret)->AddChild("MissileLauncher", {0, 1, 0});
            enemy.EnemyMissile = {"EnemyMissile", [&fired](Object& missile) {
                                      // Reuses the missile recipe, then marks it as the enemy's;
                                      // the counter goes up per missile built, whatever becomes of
                                      // it.
                                      Shot(true).build(missile);
                                      missile.Get<MissileScript>()->isEnemyMissile = true;
                                      ++fired;
                                  }};
        }
    });
    RunFrames(3);
    EXPECT_FALSE(forPlane);
    EXPECT_EQ(rig->gun->Ammo_Machinegun, 350);
    EXPECT_EQ(rig->canvas->Text_Ammo_Machinegun->text, "350");
    EXPECT_EQ(rig->canvas->Text_Ammo_Machinegun->style.color, Color::green);
    EXPECT_TRUE(forAnyone);

    // The plane is stopped because the far turret is out of range by only 1 m and the aim check
    // below uses the plane's position.
    rig->plane->EngineLevel(0);
    rig->plane->Speed = 0;
    RunFor(5.5f);
    EXPECT_EQ(fired, 1);  // from the near one, once the first five seconds are over
    const Quat aim = LookRotation(rig->body->Position() - near->Get<EnemyAI>()->MissileLauncher->Position());
    EXPECT_LT(AngleBetween(near->Get<EnemyAI>()->MissileLauncher->Rotation(), aim), 1);
    // An untouched launcher keeps the identity rotation, written w first, so the far turret has
    // not even aimed.
    EXPECT_EQ(far->Get<EnemyAI>()->MissileLauncher->LocalRotation(), Quat(1, 0, 0, 0));
}

}  // namespace
