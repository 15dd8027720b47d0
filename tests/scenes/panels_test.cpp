/*
 * Tests the panels by calling the panel manager's button handlers directly and checking which
 * panels are on, what has been stored and how fast game time runs. Settings and the ad switch live
 * in the store and are tested across reloads, while the ad pacing value belongs to the manager in
 * the loaded scene.
 */
#include "frontend/loading.h"
#include "frontend/panel_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/town_fixture.h"

namespace {

class Panels : public TownTest {
protected:
    static PanelManager& Manager() { return *World().panelManager; }
    bool On(std::string_view name) { return Named(name).IsActive(); }
};

TEST_F(Panels, TheInterstitialPanelShowsOnlyWithAdsOnAndTheValueBelow45) {
    struct Case {
        int removeAds;
        float admint;
        bool shown;
    };
    // The limit itself is excluded: 44.9 shows the panel and 45 does not. With ads removed even 0
    // shows nothing.
    for (const Case& pacing : {Case{0, 44.9f, true}, Case{0, 45, false}, Case{0, 120, false}, Case{1, 0, false}}) {
        engine.Store().SetInt("RemoveAds", pacing.removeAds);
        Reload();
        // Set after the reload, so that it reaches the manager of the newly loaded scene.
        Manager().admint = pacing.admint;
        Manager().Complete();
        EXPECT_EQ(On("LoadingAds"), pacing.shown) << pacing.removeAds << " " << pacing.admint;
    }
}

TEST_F(Panels, BeingCaughtShowsTheFailPanelAndAnInterstitialAfterThreeSecondsOfPlay) {
    World().Fail();
    EXPECT_FALSE(World().Player->IsActive());
    EXPECT_TRUE(World().BearAi->IsActive());
    Manager().PauseFunction(0);
    EXPECT_EQ(engine.Time().Scale(), 0);
    // Five seconds at time scale 0 must not use up the three-second delay, which therefore runs on
    // game time.
    RunFor(5);
    EXPECT_FALSE(On("FailPanel"));

    Manager().PauseFunction(1);
    EXPECT_FALSE(On("PausePanel"));
    RunFor(2.9f);
    EXPECT_FALSE(On("FailPanel"));
    RunFor(0.2f);
    EXPECT_TRUE(On("FailPanel"));
    // The value of 40 is below the limit of 45, which is why the interstitial panel comes up with
    // the fail panel.
    EXPECT_EQ(Manager().admint, 40);
    EXPECT_TRUE(On("LoadingAds"));
}

TEST_F(Panels, SettingsAreStoredAtOnceAndAQualityOutsideTheChoicesLeavesTheTicks) {
    Manager().SoundSlider->SetValue(0.25f);
    Manager().MusicSlider->SetValue(0.5f);
    EXPECT_EQ(engine.Store().GetFloat("Sound"), 0.25f);
    EXPECT_EQ(Manager().ClickSource->volume, 0.25f);
    EXPECT_EQ(engine.Store().GetFloat("Music"), 0.5f);
    EXPECT_EQ(Manager().MusicSource->volume, 0.5f);

    Manager().GraphicSetting(0);
    // A choice of 3 is out of range and must leave the stored value, the quality and the ticks at
    // 0.
    Manager().GraphicSetting(3);
    EXPECT_EQ(engine.Store().GetInt("graphic"), 0);
    EXPECT_EQ(engine.GetGraphics().Quality(), 0);
    EXPECT_TRUE(Manager().LowTick->IsOn() && !Manager().MedTick->IsOn() && !Manager().HighTick->IsOn());

    engine.Store().SetInt("graphic", 7);
    Reload();
    // A stored 7 is loaded as quality 2, yet no tick is lit, as none of the three stands for 7.
    EXPECT_EQ(engine.GetGraphics().Quality(), 2);
    EXPECT_FALSE(Manager().LowTick->IsOn() || Manager().MedTick->IsOn() || Manager().HighTick->IsOn());
    Reload();
    EXPECT_EQ(engine.Store().GetFloat("Sound"), 0.25f);
    EXPECT_EQ(Manager().SoundSlider->Value(), 0.25f);
}

TEST_F(Panels, RestartAndNextLevelUnpauseAndLoadTheTownAgain) {
    for (const bool next : {false, true}) {
        // This reference turns null when the old scene's object is destroyed, which is how the
        // loop below knows that the town was really loaded again.
        const Ref<Systemmanager> before = Systemmanager::ins;
        Manager().PauseFunction(0);
        next ? Manager().NextLevel() : Manager().Restart();
        // Checked before any frame runs, while the loading screen of the old scene still exists;
        // its add flag tells the next level from a restart.
        const Loading& loading = *Manager().Loading->Get<Loading>();
        EXPECT_TRUE(loading.boolgameplay);
        EXPECT_EQ(loading.add, next);
        EXPECT_EQ(engine.Time().Scale(), 1);
        EXPECT_TRUE(RunUntil([&] { return !before; }, 2));
        RunFrames(2);
        EXPECT_TRUE(World().Player->IsActive());
    }
}

}  // namespace
