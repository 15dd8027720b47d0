#include "frontend/loading.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"
#include "scenes/ui/common_panels.h"

using Slot::Middle;

namespace {

void AddLogo(const Screen& panel) {
    const Screen logo = panel.AddGroup("Logo", Placement::At(Anchor::topRight, {-690, -215}, {1000, 230}));
    logo.AddIcon("Flower", Icon::Flower, Middle(-410, 20, 130));
    logo.AddIcon("Heart", Icon::Heart, Middle(410, 20, 130));
    logo.AddLabel("Title", "Plombix", Middle(0, 10, 720, 230), Type::Headline(190, Palette::pink));
}

void AddMainPanel(MenuManager& menu, const Screen& screen, Object& modeLoading) {
    const Screen panel = screen.AddGroup("MainMenuPanel");
    menu.MainMenuPanel = panel;
    AddLogo(panel);
    const auto open = [&menu](const char* which) { return [&menu, which] { menu.PanelOns(which); }; };
    panel.AddPill("PanelOns_play", Icon::Play, "Play", Placement::At(Anchor::right, {-635, -10}, {640, 190}))
        .OnClick(open("play"));
    panel.AddPill("Modes", Icon::Star, "Modes", Placement::At(Anchor::right, {-860, -210}, {440, 140}), Palette::blue)
        .OnClick(modeLoading, &Object::SetActive, true);
    panel
        .AddPill("PanelOns_moregames", Icon::Gift, "More games", Placement::At(Anchor::right, {-410, -210}, {440, 140}),
                 Palette::orange)
        .OnClick(open("moregames"));
    panel.AddButton("PanelOns_setting", Icon::Settings, Slot::TopRight, Palette::violet).OnClick(open("setting"));
    panel.AddButton("PanelOns_exitpanel", Icon::Exit, Slot::TopLeft, Palette::coral).OnClick(open("exitpanel"));
}

void AddExitPanel(MenuManager& menu, const Screen& screen) {
    const Screen panel = screen.AddPanel("ExitPanel", "Leaving?", {860, 600}, Palette::coral);
    menu.ExitPanel = panel;
    const auto open = [&menu](const char* which) { return [&menu, which] { menu.PanelOns(which); }; };
    panel.AddCloseButton("CloseExit").OnClick(open("mainmenu"));
    panel.AddLabel("Question", "Do you want to stop playing?", Middle(0, 90, 700, 120), Type::Body(50));
    panel.AddPill("PanelOns_YesExit", Icon::Tick, "Yes", Middle(-180, -120, 320, 150), Palette::coral)
        .OnClick(open("YesExit"));
    panel.AddPill("PanelOns_mainmenu", Icon::Play, "No", Middle(180, -120, 320, 150)).OnClick(open("mainmenu"));
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
    const MenuStage stage = AddMenuStage(scene, Sound::MenuMusic, {1.5f, 1.3f, -20.5f}, {0, 1.05f, -15});
    AddMenuDoll(stage, 3.4f, -1.15f, 12).Get<Animator>()->SetBool("dance", true);

    AddAnalytics(scene);
    AddRemoteSettings(scene);
    MenuManager& menu = stage.managers.Add<MenuManager>();
    menu.moreGamesAddress = scene.GetEngine().GetServices().Settings().moreGamesAddress;
    menu.ClickSource = stage.clicks;
    menu.MusicSource = stage.music;

    const Screen& screen = stage.screen;
    const Screen panels(scene, "Panels", stage.clicks, 10);
    Object& modeLoading = AddLoadingScreen(panels, "ModeLoading");
    modeLoading.Get<Loading>()->boolmode = true;
    AddMainPanel(menu, screen, modeLoading);
    const Screen settings = AddSettingsPanel(panels, menu);
    menu.Settingpanel = settings;
    settings.GetObject().FindChild("CloseSettings")->Get<Button>()->OnClick([&menu] { menu.PanelOns("mainmenu"); });
    AddExitPanel(menu, panels);
    menu.Loading = AddLoadingScreen(panels);
    menu.LoadingAds = AddInterstitialPanel(panels);
    menu.MainMenuPanel->SetActive(false);
}
