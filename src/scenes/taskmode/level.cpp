/*
 * Builds the scene of a task level: the town with its walkable area, the sounds, the wallet, the
 * HUD, the controls and the panels, and last the chosen level's own content. GameManager is the
 * hub: the helpers store their widgets in its fields and bind the buttons to its methods. What a
 * level needs to build itself travels in a TaskLevelKit, which AddTaskCharacter takes as well to
 * put in the walker and tie the camera to it. The order counts, since the coin adder must exist
 * before the end panels, and the pause panel before the controls.
 */
#include "art/effects.h"
#include "art/sound/sounds.h"
#include "frontend/loading.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/navigation/nav_area.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/taskmode/task_mode.h"
#include "scenes/taskmode/walker.h"
#include "scenes/town/town.h"
#include "scenes/ui/common_panels.h"
#include "scenes/ui/motion.h"
#include "scenes/wiring/wiring.h"
#include "taskmode/coin_manager.h"
#include "taskmode/coins_adder.h"
#include "taskmode/game_manager.h"
#include "taskmode/player_task.h"

using Slot::Middle;

namespace {

constexpr float moreTime = 30;  // seconds that the more-time button gives, once a level
constexpr int flyingCoins = 7;
constexpr Placement walletPlace = Slot::Balance;
// Under the pause button, clear of the task at the top on every screen.
constexpr Placement timerPlace = Placement::At(Anchor::topRight, {-175, -245}, {290, 110});
// Shares the clock's x and width, so that the button lines up under it.
constexpr Placement moreTimePlace = Placement::At(Anchor::topRight, {-175, -385}, {290, 130});

/// Who walks about in the task levels meets everything; the town decides for itself again when it loads.
void ChooseWhatMeets(PhysicsWorld& physics) {
    // Layer::Player is the layer that AddTaskCharacter gives the walker. Player against Player is
    // not in the list and keeps whatever setting it had.
    for (const Layer layer : {Layer::Default, Layer::Zone, Layer::Character, Layer::Prop, Layer::Toy, Layer::Enemy})
        physics.SetLayersMeet(Layer::Player, layer, true);
}

/// The task at the top, the count and the goal's picture under it, and the clock on the right.
void AddTaskDisplays(GameManager& manager, const Screen& hud) {
    const Screen task = hud.AddPlate("TaskPlate", Slot::Task, Icon::Flag);
    manager.taskText = task.AddLabel("taskText", "", Middle(40, 0, 740, 100), Type::Body(44));
    const Screen progress = hud.AddPlate("ProgressPlate", Placement::At(Anchor::top, {0, -232}, {340, 100}));
    manager.itemCollectUIImage = progress.AddImage("itemCollectUIImage", nullptr, Middle(-105, 0, 90));
    manager.progressText = progress.AddLabel("progressText", "", Middle(45, 0, 190, 80), Type::Body(50));
    const Screen clock = hud.AddPlate("TimerPlate", timerPlace, Icon::Clock);
    manager.timerTxt = clock.AddLabel("timerTxt", "", Middle(40, 0, 190, 90), Type::Body(50));
}

/// The hint at the start of the level. It lets fingers through to the controls.
Object& AddTutorial(GameManager& manager, const Screen& hud) {
    // The hint's text starts empty. The plate goes into the kit as `tutorial`, so the level's
    // builder can reach it.
    const Screen hint = hud.AddPlate("tutorialPanel", Placement::At(Anchor::centre, {0, 190}, {1100, 150}), Icon::Hand);
    hint.AddLabel("Hint", "", Middle(60, 0, 900, 130), Type::Body(46));
    hint.GetObject().Add<PopIn>();
    manager.tutorialPanel = hint;
    return hint.GetObject();
}

void AddControls(GameManager& manager, Scene& scene, Ref<AudioSource> clicks, Object& pausePanel) {
    // Order 1 lies under the panels' 10, so an open panel covers the stick and the look pad.
    const Screen controls(scene, "controlCanvas", clicks, 1);
    manager.controlCanvas = controls.GetObject().Get<Canvas>();
    controls.AddLookPad();
    controls.AddStick();
    // Two things happen on a pause: the manager toggles its state and the panel is shown. "Resume"
    // in AddPausePanel does the reverse with the same TogglePause, so both buttons must keep both
    // handlers or the panel and the pause fall out of step.
    controls.AddButton("TogglePause", Icon::Pause, Slot::TopRight, Palette::orange)
        .OnClick(manager, &GameManager::TogglePause)
        .OnClick(pausePanel, &Object::SetActive, true);

    // One more half-minute in the last seconds, once a level.
    Button& more = controls.AddPill("ShowAd", Icon::Plus, "30 s", moreTimePlace, Palette::mint);
    more.GetObject().SetActive(false);
    // Shared by the click and the frame hook, which both live on after this function returns, so a
    // local bool would not do. Each build of the scene starts with a fresh false.
    auto used = std::make_shared<bool>(false);
    // The handler adds to whatever is left at that moment: 8 seconds become 38.
    more.OnClick(manager, &GameManager::ShowAd).OnClick([&manager, used] {
        manager.remainingTime += moreTime;
        *used = true;
    });
    // The used button is switched off after every frame and not just once, so it stays hidden even
    // if it is switched on again through `addMoreTime`. The colour is put back here because the
    // extra time can lift the clock over 10 again, as from 8 to 38. Both `manager` and the
    // button's object are held by reference, so they must live as long as this hook.
    controls.GetObject().Add<Hooks>().afterFrame.Add([&manager, &more = more.GetObject(), used] {
        if (*used) more.SetActive(false);
        if (manager.remainingTime > 10) manager.timerTxt->style.color = Palette::ink;
    });
    manager.addMoreTime = more;
}

Object& AddPausePanel(GameManager& manager, const Screen& panels) {
    const Screen panel = panels.AddPanel("PausePanel", "Paused", {820, 700}, Palette::blue);
    panel.AddPill("Resume", Icon::Play, "Play", Middle(0, 145, 560, 140))
        .OnClick(manager, &GameManager::TogglePause)
        .OnClick(panel.GetObject(), &Object::SetActive, false);
    panel.AddPill("Retry1", Icon::Restart, "Start again", Middle(0, -15, 560, 140), Palette::orange)
        .OnClick(manager, &GameManager::Retry1);
    panel.AddPill("Home1", Icon::Home, "Levels", Middle(0, -175, 560, 140), Palette::sky)
        .OnClick(manager, &GameManager::Home1);
    return panel.GetObject();
}

/// An end of the level: a picture, a line, and the ways on.
Screen AddEndPanel(GameManager& manager, const Screen& panels, const std::string& name, const std::string& title,
                   Color color, IconArt icon, const std::string& line, Sound sound) {
    const Screen panel = panels.AddPanel(name, title, {980, 700}, color);
    AudioSource& jingle = panel.GetObject().Add<AudioSource>();
    jingle.clip = SoundClip(panels.GetObject().GetScene().GetAssets(), sound);
    // The jingle sounds whenever the panel is switched on, so whoever shows the panel need not
    // play anything.
    jingle.playOnEnable = true;
    panel.AddIcon("Picture", icon, Middle(0, 135, 170));
    panel.AddLabel("Line", line, Middle(0, -5, 820, 100), Type::Body(48));
    panel.AddPill("Home", Icon::Home, "Levels", Middle(-225, -205, 420, 150), Palette::sky)
        .OnClick(manager, &GameManager::Home);
    // The name decides the second button, so it must match the one that AddEndPanels passes: under
    // another name the winning panel would offer "Again" in place of "Next". "Next" first moves
    // LevelChoice::chosen on and then calls the same Retry, and the handlers must stay in that
    // order for Retry to find the new choice. With five levels, 3 becomes 4 and 4 becomes 0.
    if (name != "levelCompletePanel") {
        panel.AddPill("Retry", Icon::Restart, "Again", Middle(225, -205, 420, 150), Palette::orange)
            .OnClick(manager, &GameManager::Retry);
        return panel;
    }
    // After the last level comes the first again.
    panel.AddPill("NextLevel", Icon::Next, "Next", Middle(225, -205, 420, 150))
        .OnClick([] { LevelChoice::chosen = (LevelChoice::chosen + 1) % static_cast<int>(TaskLevels().size()); })
        .OnClick(manager, &GameManager::Retry);
    return panel;
}

void AddEndPanels(GameManager& manager, const Screen& panels, CoinsAdder& adder) {
    // The line is left empty because the coin counter takes its place.
    const Screen won = AddEndPanel(manager, panels, "levelCompletePanel", "Well done!", Palette::pink, Icon::Trophy, "",
                                   Sound::MissionComplete);
    // One star on each side of the trophy, at x -235 and 235.
    for (const float side : {-1, 1}) won.AddIcon("Star", Icon::Star, Middle(side * 235, 125, 125));
    adder.coins = won.AddCoinCounter("coins", Middle(0, -35, 380, 100));
    manager.levelCompletePanel = won;

    manager.TimeUpPanel = AddEndPanel(manager, panels, "TimeUpPanel", "Time's up!", Palette::orange, Icon::Clock,
                                      "So close! Try again?", Sound::Fail);
    manager.levelFailPanel = AddEndPanel(manager, panels, "levelFailPanel", "Oh no!", Palette::coral, Icon::Baby,
                                         "Keep the baby away from trouble!", Sound::BabyCry);
}

/// The loading screen's look, with the level's own bar.
void AddLoadingPanel(GameManager& manager, const Screen& panels) {
    Object& loading = AddLoadingScreen(panels, "loadingPanel");
    manager.loadingPanel = loading;
    // The bar and the text are found by the names that AddLoadingScreen gives them. Both results
    // are used straight away, so a renamed child breaks the building of the scene.
    manager.FillBar = loading.FindChild("loadingBar")->Get<Image>();
    manager.percentageText = loading.FindChild("loadingText")->Get<Text>();
}

/// The wallet in its corner, above the panels, and the coins that fly into it from the middle of the screen. The
/// wallet comes first, so that the fly-in counts on from what it holds.
CoinsAdder& AddWalletAndFlyIn(Scene& scene, Ref<AudioSource> clicks) {
    const Screen top(scene, "Wallet", clicks, 20);
    CoinManager& wallet = top.GetObject().Add<CoinManager>();
    wallet.coinText = top.AddCoinCounter("coinText", walletPlace);

    CoinsAdder& adder = scene.Add("CoinsAdder").Add<CoinsAdder>();
    const Screen coins = top.AddGroup("coinsAnim");
    // Seven coins spread from -210 to 210. The 3 is the middle index of seven, so it has to change
    // along with `flyingCoins` to keep the row centred.
    for (int i = 0; i < flyingCoins; ++i) coins.AddIcon("Coin", Icon::Coin, Middle((i - 3) * 70.0f, -10, 110));
    adder.coinsAnim = coins;
    // An empty group: it only marks the spot that the coins fly to.
    adder.coinTarget = top.AddGroup("coinTarget", Slot::Round(Anchor::topLeft, {125, -100}, 10));
    AudioSource& ring = coins.GetObject().Add<AudioSource>();
    ring.clip = SoundClip(scene.GetAssets(), Sound::Coin);
    // Rings each time the group of coins is switched on.
    ring.playOnEnable = true;
    return adder;
}

}  // namespace

// Puts a walking character into the level, switched off, and makes it the one that the manager and
// the camera follow. Call it once a level: each call adds another orbit to the same camera and
// replaces the list of players.
Object& AddTaskCharacter(TaskLevelKit& kit, const std::string& name, Figure figure, const Transform& pose) {
    const float height = figure == Figure::Baby ? 0.8f : 1.3f, radius = figure == Figure::Baby ? 0.26f : 0.32f;
    Object& character = kit.place.AddChild(name, pose).SetTag("Player").SetLayer(Layer::Player).SetActive(false);
    // Raised by half its height, so that the capsule's foot is at the character's origin: the
    // doll's centre is at 0.65 and the baby's at 0.4.
    character.Add<Collider>(Shape::Capsule(radius, height), Axis::up * (height / 2));
    RigidBody& body = character.Add<RigidBody>();
    body.mass = 40;
    // Keeps knocks from tipping the capsule over.
    body.frozenRotation = RigidBody::allAxes;
    AddFigure(character, figure).SetController(TaskController(kit.assets, figure));

    Object& camera = kit.camera;
    TaskWalker& walker = character.Add<TaskWalker>();
    walker.view = camera;
    // The doll's pace grows with the distance, and faster beyond 2 metres: 1 gives 0.18, 2 gives
    // 0.36 and 5 gives 1.14. Both parts give 0.36 at 2, so the pace has no jump there. The baby
    // keeps one speed.
    if (figure == Figure::Doll)
        walker.paceFor = [](float metres) { return metres < 2 ? metres * 0.18f : 0.36f + (metres - 2) * 0.26f; };
    else
        walker.speed = 2.8f;
    ThirdPersonOrbitCamBasic& orbit = camera.Add<ThirdPersonOrbitCamBasic>();
    orbit.player = character;
    // The camera turns about the top of the capsule, not about the feet.
    orbit.pivotOffset = {0, height, 0};
    // Nearer to the small baby, so that it is as big in the picture as the doll.
    orbit.camOffset = figure == Figure::Baby ? Vec3(0, 0.9f, -4.1f) : Vec3(0, 1.2f, -5.5f);
    orbit.maxVerticalAngle = 10;
    orbit.angleV = -14;
    orbit.smooth = 12;
    kit.manager.players = {character};
    return character;
}

void BuildTaskLevelScene(Scene& scene) {
    ChooseWhatMeets(scene.GetEngine().Physics());
    TownScenery(scene.GetAssets()).AddTo(scene);
    const auto [min, max] = TownPlan::walkable;
    // The plan is flat, so its y is the world's z. The height runs from -1 to 3, to take in ground
    // that is not quite level with 0.
    scene.Add("NavArea").Add<NavArea>("town", Bounds{{min.x, -1, min.y}, {max.x, 3, max.y}});

    Object& managers = scene.Add("Managers");
    AudioSource& music = AddSource(managers, "MusicSource", AudioBus::Music);
    music.clip = SoundClip(scene.GetAssets(), Sound::FunfairMusic);
    music.loop = music.playOnEnable = true;
    AudioSource& clicks = AddSource(managers, "ClickSource", AudioBus::Effects);
    clicks.clip = SoundClip(scene.GetAssets(), Sound::Click);

    CoinsAdder& adder = AddWalletAndFlyIn(scene, clicks);
    Object& camera = scene.Add("Cameras").AddChild("PlayerCamera");
    Camera& lens = camera.Add<Camera>();
    lens.fieldOfView = 55;
    lens.nearPlane = 0.1f;  // inside the ball that the orbit keeps clear of the bandstand's pillars and the trees

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.timeToLoad = 2.5f;
    manager.particleEffect = {"StartSparkle", [](Object& sparkle) { AddEffect(sparkle, Effect::Confetti); }};

    const Screen hud(scene, "Hud", clicks);
    AddTaskDisplays(manager, hud);
    Object& tutorial = AddTutorial(manager, hud);
    const Screen panels(scene, "Panels", clicks, 10);
    // The pause panel is an argument, so it is built before AddControls starts and is there for
    // the pause button to bind to.
    AddControls(manager, scene, clicks, AddPausePanel(manager, panels));
    AddEndPanels(manager, panels, adder);
    AddLoadingPanel(manager, panels);

    // Filled by position, so the values must stay in the order of the kit's fields.
    TaskLevelKit kit{scene, scene.GetAssets(), manager, scene.Add("Level"), hud, tutorial, camera};
    const std::vector<TaskLevel>& levels = TaskLevels();
    // Comes last, since the level builds on all that the kit refers to. A choice out of range is
    // pulled to the nearest level: with five levels, -1 gives 0 and 9 gives 4. The list needs at
    // least one level, because clamp requires its lower bound not to exceed its upper one.
    levels.at(std::clamp(LevelChoice::chosen, 0, static_cast<int>(levels.size()) - 1)).build(kit);
}
