#include "frontend/loading.h"
#include "frontend/panel_manager.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using Slot::Middle;

namespace {

void AddPausePanel(World& world, const Screen& screen) {
    PanelManager& panels = world.panels;
    world.walker.AddButton("PauseFunction_0", Icon::Pause, Slot::TopRight, Palette::orange)
        .OnClick(panels, &PanelManager::PauseFunction, 0);

    const Screen panel = screen.AddPanel("PausePanel", "Paused", {820, 680}, Palette::blue);
    panels.PausePanel = panel;
    panel.AddPill("PauseFunction_1", Icon::Play, "Play", Middle(0, 135, 560, 150))
        .OnClick(panels, &PanelManager::PauseFunction, 1);
    panel.AddPill("Restart", Icon::Restart, "Restart", Middle(0, -35, 560, 150), Palette::orange)
        .OnClick(panels, &PanelManager::Restart);
    panel.AddPill("Settings", Icon::Settings, "Settings", Middle(0, -205, 560, 150), Palette::violet)
        .OnClick([&panels] { panels.SettingPanel->SetActive(true); });
}

Slider& AddVolumeSlider(const Screen& panel, const std::string& name, IconArt icon, float y, Color color) {
    panel.AddIcon(name + "Icon", icon, Middle(-400, y, 120));
    return panel.AddSlider(name, Middle(80, y, 720, 120), color).SetRange(0, 1);
}

void AddSettingsPanel(World& world, const Screen& screen) {
    PanelManager& panels = world.panels;
    const Screen panel = screen.AddPanel("SettingPanel", "Settings", {1100, 780}, Palette::violet);
    panels.SettingPanel = panel;
    panel.AddCloseButton("CloseSettings").OnClick(panel.GetObject(), &Object::SetActive, false);

    panels.SoundSlider = AddVolumeSlider(panel, "SoundSlider", Icon::Sound, 205, Palette::pink)
                             .OnChange(panels, &PanelManager::ClickVol);
    panels.MusicSlider =
        AddVolumeSlider(panel, "MusicSlider", Icon::Music, 65, Palette::blue).OnChange(panels, &PanelManager::MusicVol);
    // The panel manager sets only its own two sources; every other sound follows them.
    panels.GetObject().Add<Hooks>().afterFrame.Add([&panels, &audio = world.scene.GetEngine().Audio()] {
        audio.effectsLevel = Clamp01(panels.ClickSource->volume);
        audio.musicLevel = Clamp01(panels.MusicSource->volume);
    });

    panel.AddLabel("QualityTitle", "Picture quality", Middle(0, -60, 700, 70));
    const auto addQuality = [&](int level, const char* caption, const char* tick) {
        const float x = (level - 1) * 300.0f;
        Button& box = panel.AddTickBox(fmt::format("GraphicSetting_{}", level), tick, Middle(x, -180, 130));
        panel.AddLabel(caption, caption, Middle(x, -290, 280, 60), Type::Body(44));
        return box.OnClick(panels, &PanelManager::GraphicSetting, level).GetObject().FindChild(tick);
    };
    panels.LowTick = addQuality(0, "Low", "LowTick");
    panels.MedTick = addQuality(1, "Medium", "MedTick");
    panels.HighTick = addQuality(2, "High", "HighTick");
}

/// Once she is caught nobody looks at the town, so the panels keep the view of the catch behind them.
void AddCatchView(World& world, Object& failPanel) {
    Object& view = world.scene.Add("CatchView").SetActive(false);
    view.Add<Camera>().depth = -1;
    failPanel.Add<Hooks>().enabled.Add([&view, &system = world.system] {
        const Object& cutscene = *system.KillCutscene->FindChild("CutsceneCamera");
        view.Get<Camera>()->fieldOfView = cutscene.Get<Camera>()->fieldOfView;
        view.SetPose(cutscene.Position(), cutscene.Rotation());
        view.SetActive(true);
    });
}

void AddEndPanels(World& world, const Screen& screen) {
    const Screen failed = screen.AddPanel("FailPanel", "Caught!", {1080, 680}, Palette::coral);
    world.panels.FailPanel = failed;
    AddJingle(failed.GetObject(), Sound::Fail);
    failed.AddIcon("Runner", Icon::Sprint, Middle(0, 125, 200));
    failed.AddLabel("Advice", "Throw from far away,\nthen sprint!", Middle(0, -45, 740, 130), Type::Body(48));
    failed.AddPill("Restart", Icon::Restart, "Try again", Middle(-245, -210, 470, 150), Palette::orange)
        .OnClick(world.panels, &PanelManager::Restart);
    failed.AddPill("NextLevel", Icon::Next, "Play on", Middle(245, -210, 470, 150))
        .OnClick(world.panels, &PanelManager::NextLevel);

    const Screen done = screen.AddPanel("MissionCompletePanel", "Well done!", {860, 700}, Palette::pink);
    world.missions.MissionCompletePanel = done;
    for (const float side : {-1, 1}) done.AddIcon("Star", Icon::Star, Middle(side * 215, 115, 160));
    done.AddIcon("Trophy", Icon::Trophy, Middle(0, 135, 230));
    world.missions.CoinText = done.AddCoinCounter("CountUp", Middle(15, -55, 370, 100));
    done.AddPill("MissionPanelOff", Icon::Next, "Next", Middle(0, -220, 500, 150))
        .OnClick(world.missions, &MissionHandler::MissionPanelOff);

    Object &failPanel = failed.GetObject(), &donePanel = done.GetObject();
    AddCatchView(world, failPanel);

    // A finished mission counts for more than being caught just after it.
    const auto preferSuccess = [&failPanel, &donePanel, &walker = world.walker.GetObject()] {
        if (!donePanel.IsOn()) return;
        failPanel.SetActive(false);
        walker.SetActive(false);
    };
    for (Object* panel : {&failPanel, &donePanel}) panel->Add<Hooks>().enabled.Add(preferSuccess);
}

Object& AddLoadingScreen(const Screen& screen) {
    const Screen backdrop = screen.AddBackdrop("Loading", Palette::blush);
    for (const float place : {-1, 0, 1})
        backdrop.AddIcon("Treat", place == 0 ? Icon::Heart : Icon::Flower,
                         Middle(place * 270, 170, place == 0 ? 280 : 170));
    backdrop.AddLabel("LoadingTitle", "Loading...", Middle(0, -50, 900, 120), Type::Headline(90));
    Loading& loading = backdrop.GetObject().Add<Loading>();
    loading.loadingBar = backdrop.AddProgress("loadingBar", Middle(0, -180, 900, 76), Palette::pink).GetObject();
    loading.loadingText = backdrop.AddLabel("loadingText", "", Middle(0, -180, 300, 60), Type::Headline(35));
    return backdrop.GetObject().SetActive(false);
}

}  // namespace

void AddPanels(World& world) {
    const Screen screen(world.scene, "Panels", world.panels.ClickSource, 10);
    AddPausePanel(world, screen);
    AddEndPanels(world, screen);
    AddSettingsPanel(world, screen);
    world.panels.Loading = AddLoadingScreen(screen);
    world.panels.LoadingAds = screen.AddGroup("LoadingAds").GetObject().SetActive(false);
}
