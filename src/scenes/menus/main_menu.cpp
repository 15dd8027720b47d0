/*
 * Builds the main menu scene: a stage with a dancing doll, the main panel on the stage's screen,
 * and the settings, exit and loading panels on a second one. The buttons mostly call
 * MenuManager::PanelOns with the name of what to open, while the manager is handed the panels it
 * works with through its fields. Panels must exist before the code that refers to them, which sets
 * the order of the building. The doll's callback and the consent button in the settings work on
 * stored choices rather than on panels.
 */
#include "art/characters/figure.h"
#include "frontend/loading.h"
#include "frontend/menu_manager.h"
#include "frontend/selection_manager.h"
#include "gameplay/world/offobject.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/graphics/material.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"
#include "scenes/ui/common_panels.h"
#include "scenes/wiring/wiring.h"
#include "services/ads_consent.h"

using Slot::Middle;

namespace {

void AddLogo(const Screen& panel) {
    // Placed from the top right corner: a centre at -690 and a width of 1000 make the logo span
    // 190 to 1190 units from the right edge.
    const Screen logo = panel.AddGroup("Logo", Placement::At(Anchor::topRight, {-690, -215}, {1000, 230}));
    logo.AddIcon("Flower", Icon::Flower, Middle(-410, 20, 130));
    logo.AddIcon("Heart", Icon::Heart, Middle(410, 20, 130));
    logo.AddLabel("Title", "Plombix", Middle(0, 10, 720, 230), Type::Headline(190, Palette::pink));
}

void AddMainPanel(MenuManager& menu, const Screen& screen, Object& modeLoading) {
    const Screen panel = screen.AddGroup("MainMenuPanel");
    menu.MainMenuPanel = panel;
    AddLogo(panel);
    // The handler keeps a reference to the menu and a bare pointer to the name, so the menu must
    // outlive the buttons and the names must be literals.
    const auto open = [&menu](const char* which) { return [&menu, which] { menu.PanelOns(which); }; };
    panel.AddPill("PanelOns_play", Icon::Play, "Play", Placement::At(Anchor::right, {-635, -10}, {640, 190}))
        .OnClick(open("play"));
    // Modes spans 640 to 1080 units from the right edge and More games 190 to 630, so the pair is
    // centred at 635, right below Play. Modes bypasses the manager and switches its loading screen
    // on directly.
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
    // Closing the panel and answering No both ask for "mainmenu"; only Yes passes "YesExit".
    const auto open = [&menu](const char* which) { return [&menu, which] { menu.PanelOns(which); }; };
    panel.AddCloseButton("CloseExit").OnClick(open("mainmenu"));
    panel.AddLabel("Question", "Do you want to stop playing?", Middle(0, 90, 700, 120), Type::Body(50));
    panel.AddPill("PanelOns_YesExit", Icon::Tick, "Yes", Middle(-180, -120, 320, 150), Palette::coral)
        .OnClick(open("YesExit"));
    panel.AddPill("PanelOns_mainmenu", Icon::Play, "No", Middle(180, -120, 320, 150)).OnClick(open("mainmenu"));
}

/// The settings can take back the answer to the consent question, which is then asked again at the next start.
void AddConsentWithdrawal(const Screen& settings) {
    Object& keeper = settings.GetObject().AddChild("Consent");
    AdsConsent& consent = keeper.Add<AdsConsent>();
    consent.SetEnabled(false);  // it only keeps the answer here; the start scene runs the dialog
    // The component gets a label to refer to, but it is empty and switched off, so nothing of it
    // shows in the settings.
    consent.PrivacyLink = settings.AddLabel("PrivacyLink", "", Middle(0, 0, 10, 10));
    consent.PrivacyLink->GetObject().SetActive(false);

    // Above the board, over the dimmed menu.
    Object& said = settings.Inside(settings.GetObject())
                       .AddLabel("Withdrawn", "We will ask about ads again at the next start.",
                                 Placement::At(Anchor::top, {0, -48}, {1400, 80}), Type::Headline(50))
                       .GetObject();
    offobject& timer = said.Add<offobject>();
    timer.off = true;
    timer.time = 3;
    // Hidden until the button below switches it on.
    said.SetActive(false);
    // One click runs both handlers: the first calls the disabled component directly, the second
    // shows the message.
    settings.AddButton("On_withdraw", Icon::Lock, Slot::Round(Anchor::topLeft, {36, -36}, 136), Palette::sky)
        .OnClick(consent, &AdsConsent::On_withdraw)
        .OnClick(said, &Object::SetActive, true);
}

/// A doll borrowed for a video plays only the visit she was borrowed on: back at the menu, the shared doll material,
/// which still wears her, is given the look of the doll last chosen that is hers, or else the free one.
void GiveBackABorrowedLook(Object& doll, Assets& assets, const PreferenceStore& store) {
    // The callback keeps references to the assets and the store, so both must outlive the doll.
    doll.Add<Hooks>().enabled.Add([&assets, &store] {
        const MaterialPtr material = DollMaterial(assets);
        for (int look = 0; look < figureVariants; ++look) {
            // Only a look that is worn and not owned gets past this. An owned look, or a texture
            // that belongs to no look, leaves the material as it is.
            if (DollTexture(assets, look) != material->mainTexture || IsDollOwned(store, look)) continue;
            const int chosen = store.GetInt("DollSelect");
            // The stored number is checked against the range before it is used to ask about
            // ownership. A stored 3 that is owned gives look 3; if it is not owned, or the number
            // is -1, look 0 is taken.
            const TexturePtr& own =
                DollTexture(assets, chosen >= 0 && chosen < figureVariants && IsDollOwned(store, chosen) ? chosen : 0);
            material->mainTexture = own;
            // Both slots take the same texture; changing only the main one would leave the detail
            // slot as it was.
            material->textures["_DetailAlbedoMap"] = own;
        }
    });
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
    const MenuStage stage = AddMenuStage(scene, Sound::MenuMusic, {1.5f, 1.3f, -20.5f}, {0, 1.05f, -15});
    Object& doll = AddMenuDoll(stage, 3.4f, -1.15f, 12);
    doll.Get<Animator>()->SetBool("dance", true);
    // Added while the scene is being built, so the hook is in place before the menu is used.
    GiveBackABorrowedLook(doll, scene.GetAssets(), scene.GetEngine().Store());

    AddAnalytics(scene);
    AddRemoteSettings(scene);
    MenuManager& menu = stage.managers.Add<MenuManager>();
    menu.moreGamesAddress = scene.GetEngine().GetServices().Settings().moreGamesAddress;
    menu.ClickSource = stage.clicks;
    menu.MusicSource = stage.music;

    const Screen& screen = stage.screen;
    const Screen panels(scene, "Panels", stage.clicks, 10);
    // Made before the main panel, whose Modes button needs a reference to it. The flag tells it
    // apart from the plain loading screen given to the manager further down.
    Object& modeLoading = AddLoadingScreen(panels, "ModeLoading");
    modeLoading.Get<Loading>()->boolmode = true;
    AddMainPanel(menu, screen, modeLoading);
    const Screen settings = AddSettingsPanel(panels, menu);
    menu.Settingpanel = settings;
    // The button is found by its name, so AddSettingsPanel must keep a child called
    // "CloseSettings" that has a Button.
    settings.GetObject().FindChild("CloseSettings")->Get<Button>()->OnClick([&menu] { menu.PanelOns("mainmenu"); });
    AddConsentWithdrawal(settings);
    AddExitPanel(menu, panels);
    menu.Loading = AddLoadingScreen(panels);
    menu.LoadingAds = AddInterstitialPanel(panels);
    // The main panel starts switched off, so it stays unseen until something activates it.
    menu.MainMenuPanel->SetActive(false);
}
