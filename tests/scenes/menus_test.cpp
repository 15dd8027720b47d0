/*
 * Walks through the start screen, main menu, doll selection and mode screen, calling their
 * managers and reading what they show and what they store. Each screen's manager is reached
 * through its static instance, so the right scene must be loaded first. The preference store
 * outlasts scene changes, and many tests use this: they write to it, visit a screen, act, visit
 * again and see what was remembered. Changes of scene that a button starts take time and are
 * waited for with Arrives.
 */
#include "art/characters/figure.h"
#include "frontend/menu_manager.h"
#include "frontend/modemanager.h"
#include "frontend/selection_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"
#include "services/ads_consent.h"
#include "support/engine_test.h"

namespace {

class Menus : public EngineTest {
protected:
    Menus() : EngineTest(GameScenes()) {}

    // Loads the scene directly, past any loading screen, and runs two frames so that its managers
    // have started before a test calls them.
    void Visit(std::string_view name) {
        scene.Load(name);
        RunFrames(2);
    }
    /// Loads through the loading screen that a button has switched on.
    bool Arrives(std::string_view name, float seconds = 5) {
        // Gives false and does not fail the test when the time runs out, so each caller decides
        // whether to stop or go on.
        return RunUntil([&] { return scene.Name() == name; }, seconds);
    }
    PreferenceStore& Store() { return engine.Store(); }
    static MenuManager& Menu() { return *MenuManager::instance; }
    static SelectionManager& Wardrobe() { return *SelectionManager::instance; }
};

TEST_F(Menus, TheFirstVisitWritesTheDefaultsOnceAndLaterVisitsShowWhatWasStored) {
    // Values are stored without FirstTime, so the first visit must overwrite them: 0 becomes 2 and
    // 0.3 becomes 1.
    Store().SetInt("graphic", 0);
    Store().SetFloat("Sound", 0.3f);
    Visit("PlombixMainMenu");
    EXPECT_EQ(Store().GetInt("graphic"), 2);
    EXPECT_EQ(Store().GetFloat("Sound"), 1);
    EXPECT_EQ(Store().GetFloat("Music"), 1);
    EXPECT_EQ(Store().GetInt("FirstTime"), 1);
    EXPECT_TRUE(Menu().HighTick->IsOn());
    EXPECT_TRUE(Menu().MainMenuPanel->IsOn());

    // FirstTime is now stored, so these choices must survive the second visit and not be replaced
    // by the defaults.
    Menu().GraphicSetting(1);
    Menu().SetSoundVol(0.4f);
    Visit("PlombixMainMenu");
    EXPECT_EQ(Store().GetInt("graphic"), 1);
    EXPECT_EQ(engine.GetGraphics().Quality(), 1);
    EXPECT_TRUE(Menu().MedTick->IsOn());
    EXPECT_FALSE(Menu().HighTick->IsOn() || Menu().LowTick->IsOn());
    EXPECT_FLOAT_EQ(Menu().SoundSlider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(Menu().ClickSource->volume, 0.4f);
}

TEST_F(Menus, OnlyTheExactPanelNamesDoAnything) {
    Visit("PlombixMainMenu");
    const auto shown = [] {
        return std::array{Menu().MainMenuPanel->IsOn(), Menu().Settingpanel->IsOn(), Menu().ExitPanel->IsOn()};
    };
    // "Setting" differs from the accepted "setting" only in its capital, which shows that case
    // counts. The panels are compared as a set, so an unknown name may not hide the main menu
    // either.
    for (const char* unknown : {"Setting", "EXITPANEL", "", "quit"}) {
        Menu().PanelOns(unknown);
        EXPECT_EQ(shown(), (std::array{true, false, false})) << unknown;
    }
    Menu().PanelOns("setting");
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    Menu().PanelOns("exitpanel");
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    Menu().PanelOns("mainmenu");
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    EXPECT_FALSE(engine.QuitRequested());
    // Only a request to quit is recorded, so the test can go on and read it.
    Menu().PanelOns("YesExit");
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Menus, PlayLeadsToTheDollsAndEveryModeToTheTown) {
    Visit("PlombixMainMenu");
    Menu().PanelOns("play");
    ASSERT_TRUE(Arrives("PlombixSelection"));
    Wardrobe().BackBt();
    ASSERT_TRUE(Arrives("PlombixMainMenu"));

    for (const int mode : {0, 1, 5}) {
        // Choosing a mode leaves this screen, so it has to be loaded again for each one.
        Visit("PlombixMode");
        Modemanager::Instance->ModeSelect(mode);
        EXPECT_TRUE(Arrives("PlombixGamePlay")) << mode;
    }
    Visit("PlombixMode");
    Modemanager::Instance->Back();
    EXPECT_TRUE(Arrives("PlombixSelection"));
}

TEST_F(Menus, BrowsingGoesRoundTheDollsBothWays) {
    Visit("PlombixSelection");
    EXPECT_EQ(Wardrobe().dollno, 0);
    // There are four dolls, 0 to 3, so stepping back from 0 wraps to 3 and stepping on from 3
    // wraps to 0.
    Wardrobe().PreviousDoll();
    EXPECT_EQ(Wardrobe().dollno, 3);
    EXPECT_TRUE(Wardrobe().Hover[3]->IsOn());
    EXPECT_FALSE(Wardrobe().Hover[0]->IsOn());
    Wardrobe().NextDoll();
    EXPECT_EQ(Wardrobe().dollno, 0);
    EXPECT_EQ(Wardrobe().DollMaterial->mainTexture, Wardrobe().DollTexture[0]);
}

TEST_F(Menus, ABorrowedDollIsOpenUntilTheScreenIsLeft) {
    Visit("PlombixSelection");
    Wardrobe().ClickModel(1);
    EXPECT_TRUE(Wardrobe().CarsBuy->IsOn());
    EXPECT_TRUE(Wardrobe().WatchVideo->IsOn());
    EXPECT_FALSE(Wardrobe().Selectbtn->IsOn());
    EXPECT_EQ(Wardrobe().CashRequired->text, "150");

    // Opens the doll for this visit only. Nothing is written to the store, which is why the next
    // visit finds her locked again.
    Wardrobe().WatchUnlock();
    EXPECT_TRUE(Wardrobe().Selectbtn->IsOn());
    EXPECT_FALSE(Wardrobe().CarsBuy->IsOn());
    EXPECT_EQ(Wardrobe().CashRequired->text, "0");
    EXPECT_FALSE(Store().Has("Doll1"));

    Visit("PlombixSelection");
    Wardrobe().ClickModel(1);
    EXPECT_FALSE(Wardrobe().Selectbtn->IsOn());
}

TEST_F(Menus, ADollIsBoughtOnlyWhenTheBalanceCoversHerPrice) {
    // Ten short of her price of 150, so the purchase must be refused and the balance left
    // untouched.
    Store().SetInt("DollCoin", 140);
    Visit("PlombixSelection");
    Wardrobe().ClickModel(1);
    Wardrobe().BuyDoll();
    EXPECT_TRUE(Wardrobe().LowCashText->IsOn());
    EXPECT_EQ(Store().GetInt("DollCoin"), 140);
    EXPECT_FALSE(Store().Has("Doll1"));

    // Changed while the screen is open, so BuyDoll has to read the balance afresh: 200 - 150
    // leaves 50.
    Store().SetInt("DollCoin", 200);
    Wardrobe().BuyDoll();
    EXPECT_EQ(Store().GetInt("DollCoin"), 50);
    EXPECT_EQ(Store().GetInt("Doll1"), 1);
    EXPECT_EQ(Wardrobe().cash->text, "$ 50");
    EXPECT_TRUE(Wardrobe().Selectbtn->IsOn());

    Visit("PlombixSelection");
    Wardrobe().ClickModel(1);
    EXPECT_TRUE(Wardrobe().IsDollUnlocked(1));
    // The label is plain when the screen opens and has a dollar sign right after a purchase.
    EXPECT_EQ(Wardrobe().cash->text, "50");
}

TEST_F(Menus, TheChosenDollIsTheOneWhoPlays) {
    Visit("PlombixSelection");
    Wardrobe().ClickModel(2);
    // A borrowed doll may be selected as well, so the choice is stored without her being bought.
    Wardrobe().WatchUnlock();
    Wardrobe().DollSelect();
    EXPECT_EQ(Store().GetInt("DollSelect"), 2);
    ASSERT_TRUE(Arrives("PlombixGamePlay"));
    EXPECT_EQ(DollMaterial(engine.GetAssets())->mainTexture, DollTexture(engine.GetAssets(), 2));
}

TEST_F(Menus, AnyAnswerButNoneSkipsTheDialogAndAWithdrawalBringsItBack) {
    Store().SetInt("ConsentAd", 2);
    Visit("Start");
    AdsConsent& consent = *scene.Find<AdsConsent>();
    EXPECT_FALSE(consent.consentad_untickpanel->IsOn());
    EXPECT_TRUE(consent.UserSplash->IsOn());
    // Withdrawing does not stop the way to the main menu that is already under way. It takes
    // effect at the next visit, when the dialog is shown again.
    consent.On_withdraw();
    EXPECT_TRUE(Arrives("PlombixMainMenu", 7));
    // The clock has run since the engine started, so this covers the two frames of Visit as well
    // as the splash.
    EXPECT_NEAR(engine.Time().Now(), 5.1, 0.1);

    Visit("Start");
    AdsConsent& again = *scene.Find<AdsConsent>();
    EXPECT_TRUE(again.consentad_untickpanel->IsOn());
    EXPECT_FALSE(again.UserSplash->IsOn());
    again.On_consentokMainbutton();
    EXPECT_EQ(Store().GetInt("ConsentAd"), 1);
    // Longer than the five seconds or so that the splash took above, so a move to the menu would
    // have happened by now.
    RunFor(6);
    EXPECT_EQ(scene.Name(), "Start");
    EXPECT_TRUE(again.consentad_untickpanel->IsOn());
}

}  // namespace
