/*
 * Assembles the open world scene in one pass. Settings and collision rules come first, then the
 * sound objects, the managers and the HUD, which are gathered into a World. That World is handed
 * to one builder after another, each adding its part and wiring it to the shared managers. The
 * order matters: a step can use only what earlier steps have put in place.
 */
#include "scenes/world/world.h"

#include "frontend/panel_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/world/offobject.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/engine.h"
#include "scenes/services/services.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/flying.h"
#include "scenes/vehicles/ground_vehicles.h"
#include "scenes/wiring/wiring.h"

namespace {

/// Nothing writes the settings before this scene does, and unwritten volumes read as silence.
void StoreDefaultSettings(PreferenceStore& store) {
    // Each value is written only when its key is absent, so a volume that the player has turned
    // down to 0 survives the next start.
    for (const char* volume : {"Sound", "Music"})
        if (!store.Has(volume)) store.SetFloat(volume, 1);
    if (!store.Has("graphic")) store.SetInt("graphic", Graphics::highestQuality);
}

void ChooseWhatMeets(PhysicsWorld& physics) {
    // The loop visits each layer below Layer::Count, PickZone itself included, and leaves PickZone
    // meeting toys alone. A layer added before Count starts out not meeting it.
    for (int layer = 0; layer < static_cast<int>(Layer::Count); ++layer)
        physics.SetLayersMeet(Layer::PickZone, static_cast<Layer>(layer), static_cast<Layer>(layer) == Layer::Toy);
    // A throw starts from within the doll's own capsule.
    for (const Layer thrown : {Layer::Prop, Layer::Toy}) physics.SetLayersMeet(Layer::Player, thrown, false);
}

/// Added before the managers, which start the music as soon as they are enabled.
SoundManager& AddSoundManager(Scene& scene) {
    Object& object = scene.Add("SoundManager");
    SoundManager& sounds = object.Add<SoundManager>();
    sounds.GameSource = AddSource(object, "GameSource", AudioBus::Direct);
    sounds.GameSource->loop = true;
    sounds.Onetimesource = AddSource(object, "Onetimesource", AudioBus::Effects);
    // The order of both lists is their numbering: Gameclip[0] is the town music and Gameclip[3]
    // the race music, clip[0] the throw and clip[4] the jumping pad. Add new sounds at the end, or
    // the existing indices shift.
    for (const Sound tune : {Sound::TownMusic, Sound::FunfairMusic, Sound::DanceMusic, Sound::RaceMusic})
        sounds.Gameclip.push_back(SoundClip(scene.GetAssets(), tune));
    for (const Sound effect : {Sound::Throw, Sound::Hit, Sound::BikeJump, Sound::Item, Sound::JumpingPad})
        sounds.clip.push_back(SoundClip(scene.GetAssets(), effect));
    return sounds;
}

}  // namespace

AudioSource& AddJingle(Object& object, Sound sound) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = SoundClip(object.GetScene().GetAssets(), sound);
    source.playOnEnable = true;
    return source;
}

Object& AddBurst(Object& parent, const std::string& name, Effect effect, Vec3 offset, float seconds) {
    // Switched off before the effect and its timer are added, so that neither starts running while
    // the scene is being built.
    Object& burst = parent.AddChild(name, offset).SetActive(false);
    AddEffect(burst, effect);
    offobject& timer = burst.Add<offobject>();
    timer.off = true;
    timer.time = seconds;
    return burst;
}

void BuildGameplayScene(Scene& scene) {
    StoreDefaultSettings(scene.GetEngine().Store());
    ChooseWhatMeets(scene.GetEngine().Physics());

    AddAnalytics(scene);
    SoundManager& sounds = AddSoundManager(scene);
    AudioSource& clicks = AddSource(sounds.GetObject(), "ClickSource", AudioBus::Direct);
    clicks.clip = SoundClip(scene.GetAssets(), Sound::Click);

    Object& managers = scene.Add("Managers");
    const Screen hud = Screen(scene, "Hud", clicks).AddGroup("CompleteUi");
    // The members are initialised in the order written, so the managers are created from
    // Systemmanager down to UIManager, and the markers group is added before the walker's
    // controls. `world` ends with this function: callbacks may keep references to the objects it
    // names, but not to `world` itself.
    World world{
        .scene = scene,
        .assets = scene.GetAssets(),
        .system = managers.Add<Systemmanager>(),
        .missions = managers.Add<MissionHandler>(),
        .panels = managers.Add<PanelManager>(),
        .ui = scene.Add("UIManager").Add<UIManager>(),
        .town = scene.Add("Town"),
        .hud = hud,
        .markers = hud.AddGroup("Markers"),
        .walker = hud.AddGroup("PlayerUI"),
    };
    world.system.soundManager = sounds;
    world.system.CompleteUi = world.hud;
    world.system.PlayerUI = world.walker;
    world.system.CoinText = hud.AddCoinCounter("Balance");
    // Shows the stored balance from the start; until something else writes this text, it does not
    // follow later changes of "DollCoin".
    world.system.CoinText->text = std::to_string(scene.GetEngine().Store().GetInt("DollCoin"));
    world.panels.ClickSource = clicks;
    world.panels.MusicSource = sounds.GameSource;

    AddPlayer(world);
    AddThrowing(world);
    AddCaughtCutscene(world);
    AddTown(world);
    AddGroundVehicles(world);
    AddNursery(world);
    AddCatchStall(world);
    AddFlyingVehicles(world);
    AddMissions(world);
    AddPanels(world);
    // Takes what the panel manager holds at this moment, so it has to stay behind the step that
    // fills LoadingAds in.
    world.system.loadingads = world.panels.LoadingAds;
    AddShop(world);
    AddPhoneAndItsPanels(world);
}
