/*
 * Builds the pause, failure, mission-complete, settings, loading and interstitial panels on one
 * shared screen, and stores them in the world's PanelManager and MissionHandler. Buttons are bound
 * to methods of those two objects, so what is set up here does its work later, in callbacks. The
 * callbacks hold references into the world, which therefore has to outlive the panels. The two end
 * panels also watch one another through enable hooks, so that success wins over failure whichever
 * comes up first.
 */
#include "frontend/panel_manager.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "scenes/services/services.h"
#include "scenes/ui/common_panels.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"
#include "services/ad_panels.h"

using Slot::Middle;

namespace {

void AddPausePanel(World& world, const Screen& screen) {
    PanelManager& panels = world.panels;
    world.walker.AddButton("PauseFunction_0", Icon::Pause, Slot::TopRight, Palette::orange)
        .OnClick(panels, &PanelManager::PauseFunction, 0);

    const Screen panel = screen.AddPanel("PausePanel", "Paused", {820, 820}, Palette::blue);
    panels.PausePanel = panel;
    panel.GetObject().Add<ShowMediumRectangle>().IsShowMedium = true;  // clear of the board, over the stick
    panel.AddPill("PauseFunction_1", Icon::Play, "Play", Middle(0, 205, 560, 140))
        .OnClick(panels, &PanelManager::PauseFunction, 1);
    panel.AddPill("Restart", Icon::Restart, "Restart", Middle(0, 45, 560, 140), Palette::orange)
        .OnClick(panels, &PanelManager::Restart);
    // SettingPanel is read at the click and not captured by value, because AddPanels fills it in
    // only after this function has returned.
    panel.AddPill("Settings", Icon::Settings, "Settings", Middle(0, -115, 560, 140), Palette::violet)
        .OnClick([&panels] { panels.SettingPanel->SetActive(true); });
    panel.AddPill("Home", Icon::Home, "Menu", Middle(0, -275, 560, 140), Palette::sky)
        .OnClick(panels, &PanelManager::Home);
}

/// Once she is caught nobody looks at the town, so the panels keep the view of the catch behind them.
void AddCatchView(World& world, Object& failPanel) {
    Object& view = world.scene.Add("CatchView").SetActive(false);
    view.Add<Camera>().depth = -1;
    // The pose and lens are copied once, when the failure panel comes on, so the view stays where
    // the cutscene camera was at that moment. KillCutscene must be set by then and have a child
    // named CutsceneCamera.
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
    // The sides -1 and 1 put the stars at x = -225 and x = 225, left and right of the trophy.
    for (const float side : {-1, 1}) done.AddIcon("Star", Icon::Star, Middle(side * 225, 100, 135));
    done.AddIcon("Trophy", Icon::Trophy, Middle(0, 110, 200));
    world.missions.CoinText = done.AddCoinCounter("CountUp", Middle(15, -55, 370, 100));
    done.AddPill("MissionPanelOff", Icon::Next, "Next", Middle(0, -220, 500, 150))
        .OnClick(world.missions, &MissionHandler::MissionPanelOff);

    Object &failPanel = failed.GetObject(), &donePanel = done.GetObject();
    AddCatchView(world, failPanel);

    // A finished mission counts for more than being caught just after it.
    const auto preferSuccess = [&failPanel, &donePanel, &walker = world.walker.GetObject()] {
        // With no success showing, the failure panel is left alone.
        if (!donePanel.IsOn()) return;
        failPanel.SetActive(false);
        walker.SetActive(false);
    };
    // Both panels need the hook, since either may come second. If failure is already up, the
    // success panel's hook hides it; if success is already up, the failure panel's own hook hides
    // it at once.
    for (Object* panel : {&failPanel, &donePanel}) panel->Add<Hooks>().enabled.Add(preferSuccess);
}

}  // namespace

void AddPanels(World& world) {
    const Screen screen(world.scene, "Panels", world.panels.ClickSource, 10);
    AddPausePanel(world, screen);
    AddEndPanels(world, screen);
    world.panels.SettingPanel = AddSettingsPanel(screen, world.panels);
    world.panels.Loading = AddLoadingScreen(screen);
    world.panels.LoadingAds = AddInterstitialPanel(screen);
}
