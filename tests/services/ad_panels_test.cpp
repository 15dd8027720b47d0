/*
 * Checks the components that sit on a loading panel, a pause object and a banner holder, and how
 * each passes its request to the ads manager. A test builds its component on an inactive object,
 * wires it up and then activates it, because activation is what sets these components going. It
 * then runs frames and counts the calls that reached the fake ad network. Those counts add up over
 * the whole test, so an unchanged number means that the last step asked for nothing.
 */
#include "services/ad_panels.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "services/services_test.h"

namespace {

/// A started ads manager with an interstitial ready, and panels with a bar and a label.
struct AdPanelsTest : ServicesTest {
    // The two static references outlive a test, so they are cleared before anything is built. The
    // manager gets its first frames before the network starts, and the interstitial is reported
    // loaded last, once the manager is there to hear of it.
    AdPanelsTest() {
        InterstitialMatching::ins = {};
        RewardedVideoAdz::ins = {};
        Build([&] { manager = &scene.Add("Ads").Add<AdsManager>(); });
        RunFrames();
        ads.Start();
        RunFrames();
        ads.Raise(AdFormat::Interstitial, AdHappening::Loaded, "inter");
        RunFrames();
    }

    template <class Panel>
    Panel& MakePanel() {
        Panel* panel = nullptr;
        Build([&] {
            Object& canvas = scene.Add("Canvas");
            canvas.Add<Canvas>();
            Object& object = AddUiChild(canvas, "LoadingAds");
            // The object is off before the panel is added, so the panel cannot begin while its bar
            // and label are still null. The test switches it on later.
            object.SetActive(false);
            panel = &object.Add<Panel>();
            panel->SliderBar = &AddUiChild(object, "SliderBar").Add<Slider>();
            panel->loadingTxt = &AddUiChild(object, "loadingTxt").Add<Text>();
        });
        return *panel;
    }

    /// Runs the panel until it switches itself off, noting each label it showed.
    std::vector<std::string> RunPanel(Component& panel, int frames = 600) {
        std::vector<std::string> labels;
        // The frame limit keeps a panel that never closes from hanging the test. Such a panel
        // gives back 600 labels, which fails the callers' size checks.
        for (int frame = 0; frame < frames && panel.GetObject().IsActive(); ++frame) {
            RunFrames();
            labels.push_back(Label(panel));
        }
        return labels;
    }

    static std::string Label(Component& panel) { return panel.GetObject().FindChild("loadingTxt")->Get<Text>()->text; }

    AdsManager* manager = nullptr;
};

TEST_F(AdPanelsTest, TheInterstitialPanelUnpausesFillsItsBarAndAsksForOneInterstitial) {
    InterstitialMatching& panel = MakePanel<InterstitialMatching>();
    // Time is stopped first so that the check after activation proves the panel itself set the
    // scale back to 1.
    engine.Time().SetScale(0);
    panel.GetObject().SetActive(true);
    EXPECT_EQ(engine.Time().Scale(), 1);
    const std::vector<std::string> labels = RunPanel(panel);
    EXPECT_FALSE(panel.GetObject().IsActive());
    // At 60 frames a second, 0.4 s is 24 frames. One frame is then about 100 / 24 = 4.2% of the
    // bar, which is why the first label reads 4%.
    EXPECT_NEAR(labels.size(), 24, 1);  // 0.4 s
    EXPECT_EQ(labels.front(), "<size=150>4%</size>");
    EXPECT_EQ(Label(panel), "0");
    EXPECT_EQ(ads.Count("show interstitial inter"), 1);
    EXPECT_EQ(InterstitialMatching::ins.Get(), &panel);
}

TEST_F(AdPanelsTest, TheInterstitialPanelAsksForNoAdWhileAdsAreOffAndKeepsItsAuthoredSpeedOnce) {
    InterstitialMatching& panel = MakePanel<InterstitialMatching>();
    // The authored value serves the first run, which leaves 25 behind. Half the value takes twice
    // as long: 50 fills the bar in about 12 frames, 25 in about 24.
    panel.Loading_Time = 50;
    Store().SetInt("RemoveAds", 1);
    panel.GetObject().SetActive(true);
    EXPECT_NEAR(RunPanel(panel).size(), 12, 1);
    EXPECT_EQ(panel.Loading_Time, 25);
    panel.GetObject().SetActive(true);
    EXPECT_NEAR(RunPanel(panel).size(), 24, 1);
    EXPECT_EQ(ads.Count("show interstitial inter"), 0);

    // The interstitial raised by the fixture is still unshown, so being offline is what makes the
    // difference here. The panel closes during activation, before a frame is run.
    engine.internetReachable = false;
    panel.GetObject().SetActive(true);
    EXPECT_FALSE(panel.GetObject().IsActive());  // offline it goes at once
}

TEST_F(AdPanelsTest, TheRewardedPanelRunsOnlyWhenAskedAndEndsEachTime) {
    Build([&] { scene.Add("Video").Add<RewardedVideoAdz>(); });
    RewardedLoadingAds& panel = MakePanel<RewardedLoadingAds>();
    panel.GetObject().SetActive(true);
    // While it waits the panel logs "0" at least once a frame, hence 30 lines or more after 30
    // frames.
    RunFrames(30);
    EXPECT_TRUE(panel.GetObject().IsActive());  // "Reward" is not 1: it waits
    EXPECT_GE(TimesLogged("0"), 30);
    panel.GetObject().SetActive(false);

    panel.setvalue(1);
    EXPECT_EQ(Store().GetInt("Reward"), 1);
    ads.Raise(AdFormat::Rewarded, AdHappening::Loaded, "reward");
    for (int showing = 1; showing <= 2; ++showing) {
        panel.GetObject().SetActive(true);
        EXPECT_NEAR(RunPanel(panel).size(), 67, 2);  // about 1.1 s
        EXPECT_FALSE(panel.GetObject().IsActive());
        // The manager's start already made one load call, and each showing adds exactly one call,
        // either a show or a load. The sum is therefore 2 after the first showing and 3 after the
        // second.
        EXPECT_EQ(ads.Count("show rewarded reward") + ads.Count("load rewarded reward"), showing + 1);
    }
    ads.Raise(AdFormat::Rewarded, AdHappening::ReceivedReward, "reward");
    RunFrames();
    EXPECT_EQ(TimesLogged("Reward Game", LogLevel::Warning), 1);

    panel.GetObject().SetActive(true);
    // Calling this directly ends the panel at once, without the bar having to fill.
    panel.rewardshowstart();
    EXPECT_TRUE(panel.once);
    EXPECT_FALSE(panel.GetObject().IsActive());
    EXPECT_EQ(TimesLogged("ENTER??"), 1);
}

TEST_F(AdPanelsTest, TheRewardedPanelWithoutAVideoComponentSkipsTheCall) {
    // No RewardedVideoAdz is built here and the fixture cleared its static reference, so the panel
    // finds nobody to ask. It must still run to its end and close.
    RewardedLoadingAds& panel = MakePanel<RewardedLoadingAds>();
    panel.setvalue(1);
    panel.GetObject().SetActive(true);
    RunPanel(panel);
    EXPECT_FALSE(panel.GetObject().IsActive());
}

TEST_F(AdPanelsTest, TheMediumRectangleAndTheInterstitialButtonFollowTheirObjects) {
    ShowMediumRectangle* holder = nullptr;
    Show_Admob_InterstitialAd* button = nullptr;
    ads.Raise(AdFormat::MediumRectangle, AdHappening::Loaded, "mrec");
    RunFrames();
    Build([&] {
        Object& object = scene.Add("Pause");
        object.SetActive(false);
        holder = &object.Add<ShowMediumRectangle>();
        // Set while the object is still inactive, because the rectangle is shown during activation
        // and a later change would miss it.
        holder->IsShowMedium = true;
        button = &object.Add<Show_Admob_InterstitialAd>();
    });
    holder->GetObject().SetActive(true);
    EXPECT_EQ(ads.Count("show view mrec"), 1);
    holder->GetObject().SetActive(false);
    EXPECT_EQ(ads.Count("hide view mrec"), 1);
    EXPECT_TRUE(button->Go);

    Store().SetInt("RemoveAds", 1);
    holder->GetObject().SetActive(true);
    // Still 1, the show from the first activation: with ads off, activating the holder adds no
    // call.
    EXPECT_EQ(ads.Count("show view mrec"), 1);
    button->ShowInterStitial();  // still asks; the manager applies the ads-off test itself
    Store().SetInt("RemoveAds", 0);
    button->ShowInterStitial();
    // Two presses give one show. The first came while ads were off and left the loaded
    // interstitial unused for the second.
    EXPECT_EQ(ads.Count("show interstitial inter"), 1);
}

TEST_F(AdPanelsTest, TheBannerHolderOutlivesItsScene) {
    Build([&] { scene.Add("Banners").Add<BannerAdz>(); });
    scene.Load("Second");
    RunFrames();
    const auto holders = scene.FindAll<BannerAdz>();
    ASSERT_EQ(holders.size(), 1u);
    // The manager outlives the scene change too, so the holder's reference to it still points at a
    // live object.
    EXPECT_EQ(holders[0]->mediation.Get(), manager);
}

}  // namespace
