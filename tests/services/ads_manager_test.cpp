/*
 * Drives the ads manager through its whole life against a fake ad network, attribution service and
 * analytics service. Most tests start a manager, raise network events by format and unit, and
 * compare the calls and tracking records that result. Several things are shared between these
 * steps: the manager's static instance, the static flag that holds back app-open ads, and the
 * stored "RemoveAds" value. Timed work such as the second banner, retries and reloads is reached
 * by running game time, not by waiting.
 */
#include "services/ads_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "services/services_test.h"
#include "taskmode/game_manager.h"

namespace {

using Happening = AdHappening;

/// A manager that has started, with the ad network up, online and with ads on unless a test says otherwise. Each test
/// is a new run of the game, with the manager's statics afresh.
struct AdsManagerTest : ServicesTest {
    // Returns before any frame has run, so the caller can still prepare things and must run frames
    // itself for the manager to get going.
    AdsManager& Make(const std::string& name = "Ads") {
        AdsManager* made = nullptr;
        Build([&] { made = &scene.Add(name).Add<AdsManager>(); });
        return *made;
    }

    // The order matters: the manager asks for initialisation in the first frames, the network then
    // comes up, and the last frames let the manager create banners and load ads in response.
    AdsManager& Started() {
        AdsManager& manager = Make();
        RunFrames();
        ads.Start();
        RunFrames();
        return manager;
    }

    // Frames run after the event, so whatever the manager does in answer has happened by the time
    // the caller checks.
    void Raise(AdFormat format, Happening what, const std::string& unit, double revenue = 0.0025) {
        ads.Raise(format, what, unit, revenue);
        RunFrames();
    }
};

TEST_F(AdsManagerTest, TheFirstManagerOutlivesScenesAndLaterCopiesRemoveThemselves) {
    AdsManager& first = Make();
    RunFrames();
    EXPECT_EQ(engine.targetFrameRate, 60);
    EXPECT_EQ(ads.Count("initialise"), 1);
    EXPECT_TRUE(ads.setup.userConsent);
    EXPECT_EQ(ads.setup.key, "key");

    scene.Load("Second");
    RunFrames();
    Make("Copy");
    // The copy needs frames to notice the first manager and remove itself.
    RunFrames(2);
    EXPECT_EQ(AdsManager::instance.Get(), &first);
    EXPECT_EQ(scene.FindAll<AdsManager>().size(), 1u);
    // Still one: the copy must not initialise the network a second time before it goes.
    EXPECT_EQ(ads.Count("initialise"), 1);
}

TEST_F(AdsManagerTest, StartingMakesTheBannersAndLoadsEveryFormat) {
    Started();
    for (const char* call : {"create banner b1", "create mrec mrec", "load interstitial inter",
                             "load interstitial rinter", "load app-open open", "load rewarded reward"})
        EXPECT_EQ(ads.Count(call), 1) << call;
    // The second banner follows the first by about two seconds, so tests that use it have to run
    // past that point.
    EXPECT_EQ(ads.Count("create banner b2"), 0);
    RunFor(2.05f);
    EXPECT_EQ(ads.Count("create banner b2"), 1);
}

TEST_F(AdsManagerTest, AdsOffOrOfflineAtTheStartMakeNothingButTheRewardedVideo) {
    // Each row gives the stored flag, the connection, whether the five ordinary ad calls are
    // expected, and the number of rewarded loads. The value 2 leaves ads on: 1 is what turns them
    // off, and rewarded video is loaded even then.
    for (const auto& [removeAds, online, interstitials, rewarded] :
         {std::tuple{1, true, 0, 1}, {2, true, 1, 1}, {0, false, 0, 0}}) {
        SCOPED_TRACE(removeAds);
        ads.calls.clear();
        // The static instance would otherwise make the next row's manager look like a later copy,
        // which removes itself.
        AdsManager::instance = {};
        Store().SetInt("RemoveAds", removeAds);
        engine.internetReachable = online;
        Started();
        // Five calls are added up and compared with 5 or 0, so each row means all or none of them.
        EXPECT_EQ(ads.Count("create banner b1") + ads.Count("create mrec mrec") + ads.Count("load app-open open") +
                      ads.Count("load interstitial inter") + ads.Count("load interstitial rinter"),
                  5 * interstitials);
        EXPECT_EQ(ads.Count("load rewarded reward"), rewarded);
        // The manager survives scene changes, so each row has to destroy its own.
        AdsManager::instance->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(AdsManagerTest, TheAttributionStartsTwoSecondsInAndTheDependencyCheckAnswersOnAWorker) {
    // An unknown geography is handled like one outside the GDPR area: same log line, and the flag
    // stays false.
    for (const auto& [geography, gdpr, line] :
         {std::tuple{ConsentGeography::Other, false, "This is not an EU User  ---- Hide Consent Form"},
          {ConsentGeography::Unknown, false, "This is not an EU User  ---- Hide Consent Form"},
          {ConsentGeography::Gdpr, true, "This is an EU User ---- Show Consent Form"}}) {
        AdsManager::instance = {};
        attribution.config.reset();
        ads.geography = geography;
        const int before = TimesLogged(line, LogLevel::Error);  // rows share their lines, so each counts its own
        AdsManager& manager = Make();
        // 1.9 s and then 0.2 s more bracket the two-second mark: nothing is configured before it,
        // and everything is by 2.1 s.
        RunFor(1.9f);
        EXPECT_FALSE(attribution.config);
        RunFor(0.2f);
        ASSERT_TRUE(attribution.config);
        EXPECT_EQ(attribution.preKey, "0123456789abcdef");
        EXPECT_TRUE(attribution.config->logging);
        EXPECT_EQ(attribution.config->gdprArea, gdpr);
        // An area that was never reported counts as false here, so the check holds whether the
        // manager reports "no" or says nothing.
        EXPECT_EQ(attribution.gdprArea.value_or(false), gdpr);
        EXPECT_EQ(TimesLogged(line, LogLevel::Error), before + 1) << line;

        // The check answers on another thread. Joining it first means the values below are final
        // when they are read.
        analytics.JoinWorkers();
        EXPECT_EQ(manager.dependencyStatus->load(), DependencyStatus::Available);
        EXPECT_NE(analytics.continuationThread.load(), std::this_thread::get_id());
        EXPECT_TRUE(analytics.collecting);
        manager.GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(AdsManagerTest, ADependencyCheckThatOutlivesItsManagerTouchesNothingOfIt) {
    analytics.status = DependencyStatus::Missing;
    AdsManager& manager = Make();
    // Taken while the manager is alive, because the result is read after the manager has been
    // destroyed and must not be reached through it.
    const auto status = manager.dependencyStatus;
    // Just past the two-second start, so the check has begun when the manager is destroyed.
    RunFor(2.1f);
    manager.GetObject().Destroy();
    RunFrames();
    analytics.JoinWorkers();
    EXPECT_EQ(status->load(), DependencyStatus::Missing);
    EXPECT_FALSE(analytics.collecting);
}

TEST_F(AdsManagerTest, EachBannerHandlesItsOwnEventsOnceAndTracksThemAsType5) {
    AdsManager& manager = Started();
    manager.isShowBanner = true;
    // The second banner is created about two seconds after the start and must exist before its
    // events are raised.
    RunFor(2.05f);
    Raise(AdFormat::Banner, Happening::Loaded, "b2");
    EXPECT_FALSE(manager.isBannerShowing);
    EXPECT_TRUE(manager.isBannerShowing2);
    EXPECT_EQ(ads.Count("show view b1"), 0);
    EXPECT_EQ(ads.Count("show view b2"), 0);  // the second banner waits to be asked

    // With isShowBanner set, the first banner is shown as soon as it loads, unlike the second.
    Raise(AdFormat::Banner, Happening::Loaded, "b1");
    EXPECT_EQ(ads.Count("show view b1"), 1);
    manager.ShowSmallBanner();  // a second show, and still one handler
    Raise(AdFormat::Banner, Happening::RevenuePaid, "b1");
    Raise(AdFormat::Banner, Happening::Clicked, "b1");
    Raise(AdFormat::Banner, Happening::Clicked, "b1");  // after its handler has gone
    // One paid event and two clicks were raised, yet there is one record of each: the repeated
    // show added no second handler, and the first click used up the click handler.
    ASSERT_EQ(attribution.impressions.size(), 1u);
    ASSERT_EQ(attribution.clicks.size(), 1u);
    EXPECT_EQ(attribution.clicks[0].ad_type, 5);
    EXPECT_EQ(attribution.clicks[0].ad_id, "b1");
    EXPECT_EQ(TimesLogged("TrackAdClick BannerAd 1 ", LogLevel::Error), 1);
    // The click takes the player out of the game. The flag keeps the return from being met by an
    // app-open ad.
    EXPECT_TRUE(AdsManager::OppenApp_Not_Shown);

    manager.ShowSmallBanner2();
    Raise(AdFormat::Banner, Happening::Clicked, "b2");
    EXPECT_EQ(TimesLogged("TrackAdClick BannerAd 2 ", LogLevel::Error), 1);

    Raise(AdFormat::Banner, Happening::LoadFailed, "b1");
    EXPECT_FALSE(manager.isBannerShowing);
    Store().SetInt("RemoveAds", 1);
    // With ads off this call shows nothing, so the count stays at the one show from before.
    // ShowSmallBanner2Extra2 does not apply that test and brings it to 2.
    manager.ShowSmallBanner2();
    EXPECT_EQ(ads.Count("show view b2"), 1);
    manager.ShowSmallBanner2Extra2();
    manager.ResetBannerPos(AdPosition::BottomCenter);
    EXPECT_EQ(ads.Count("show view b2"), 2);
    EXPECT_EQ(ads.Count("move view b1"), 1);
}

TEST_F(AdsManagerTest, TheMediumRectangleShowsOnlyOnceLoaded) {
    AdsManager& manager = Started();
    // Before the rectangle has loaded, neither showing nor hiding reaches the network.
    manager.ShowMediumBanner();
    manager.HideMediumBanner();
    EXPECT_EQ(ads.Count("show view mrec") + ads.Count("hide view mrec"), 0);
    Raise(AdFormat::MediumRectangle, Happening::Loaded, "mrec");
    EXPECT_TRUE(manager.IsMediumBannerReady());
    manager.ShowMediumBanner();
    Raise(AdFormat::MediumRectangle, Happening::Clicked, "mrec");
    Raise(AdFormat::MediumRectangle, Happening::RevenuePaid, "mrec");
    EXPECT_EQ(ads.Count("show view mrec"), 1);
    ASSERT_EQ(attribution.clicks.size(), 1u);
    EXPECT_EQ(attribution.clicks[0].ad_type, 10);
    EXPECT_EQ(attribution.impressions.at(0).ad_type, 10);
}

// The wait doubles with each failure and stops growing at the sixth: 2, 4, 8, 16, 32, 64, then 64
// again. A load that succeeds sets the attempt count back to 0, so the next failure would wait 2
// s.
TEST_F(AdsManagerTest, FailedInterstitialLoadsBackOffUpToAMinuteAndASuccessStartsAgain) {
    Started();
    std::vector<double> gaps;
    double last = engine.Time().Now();
    for (int failure = 0; failure < 7; ++failure) {
        // Counted before the failure is raised, so that the wait below ends on the new load and
        // not on an earlier one.
        const int before = ads.Count("load interstitial inter");
        Raise(AdFormat::Interstitial, Happening::LoadFailed, "inter");
        // The limit of 70 s leaves room for the longest wait of 64 s. ASSERT ends the test at the
        // first missing retry, since later gaps would mean nothing.
        ASSERT_TRUE(RunUntil([&] { return ads.Count("load interstitial inter") > before; }, 70));
        gaps.push_back(engine.Time().Now() - last);
        last = engine.Time().Now();
    }
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.1) << i;
    Raise(AdFormat::Interstitial, Happening::Loaded, "inter");
    EXPECT_EQ(AdsManager::instance->interstitialRetryAttempt, 0);
}

TEST_F(AdsManagerTest, TheTaskModesMoreTimeButtonShowsAnInterstitialOnlyWhileAdsAreOn) {
    Started();
    GameManager* level = nullptr;
    Build([&] {
        level = &scene.Add("Level").Add<GameManager>();
        level->timerPaused = true;
        Object& timer = scene.Add("timerTxt");
        timer.Add<UiRect>();
        level->timerTxt = timer.Add<Text>();
        level->tutorialPanel = scene.Add("tutorialPanel");
    });
    Raise(AdFormat::Interstitial, Happening::Loaded, "inter");
    engine.Time().SetScale(0);
    level->ShowAd();
    EXPECT_EQ(engine.Time().Scale(), 1);
    EXPECT_EQ(ads.Count("show interstitial inter"), 1);

    // Another interstitial is made ready first, so the missing show can only come from the flag
    // and not from an empty slot.
    Raise(AdFormat::Interstitial, Happening::Loaded, "inter");
    Store().SetInt("RemoveAds", 1);
    level->ShowAd();
    EXPECT_EQ(ads.Count("show interstitial inter"), 1);
}

TEST_F(AdsManagerTest, AnInterstitialShowsOnceLoadedAndIsTrackedUnderItsOwnType) {
    AdsManager& manager = Started();
    manager.ShowInterstitial();
    // One load came from the start. Asking with nothing ready makes the second instead of a show.
    EXPECT_EQ(ads.Count("load interstitial inter"), 2);
    EXPECT_EQ(ads.Count("show interstitial inter"), 0);
    Raise(AdFormat::Interstitial, Happening::Loaded, "inter");
    manager.ShowInterstitial();
    manager.ShowInterstitial();  // nothing is ready any more
    EXPECT_EQ(ads.Count("show interstitial inter"), 1);

    // The rewarded interstitial shares the interstitial's events, and its handlers leave them alone.
    Raise(AdFormat::Interstitial, Happening::RevenuePaid, "rinter");
    Raise(AdFormat::Interstitial, Happening::RevenuePaid, "inter", 0.0025);
    // The second paid event for the same unit leaves no record, because the handler has gone after
    // the first.
    Raise(AdFormat::Interstitial, Happening::RevenuePaid, "inter");
    Raise(AdFormat::Interstitial, Happening::Clicked, "inter");
    ASSERT_EQ(attribution.impressions.size(), 1u);
    EXPECT_EQ(attribution.impressions[0].ad_type, 3);
    // The rate is revenue per thousand impressions: 0.0025 * 1000 = 2.5. The analytics event below
    // carries the plain 0.0025.
    EXPECT_DOUBLE_EQ(attribution.impressions[0].ad_ecpm, 2.5);
    EXPECT_EQ(attribution.clicks.at(0).ad_type, 3);
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"ad_impression"});
    const auto& parameters = analytics.logged[0].parameters;
    ASSERT_EQ(parameters.size(), 6u);
    EXPECT_EQ(parameters[0].name, "ad_platform");
    EXPECT_EQ(std::get<std::string>(parameters[0].value), "AppLovin");
    EXPECT_DOUBLE_EQ(std::get<double>(parameters[4].value), 0.0025);

    // Cleared first, so that finding it true afterwards is the work of the closing ad.
    AdsManager::OppenApp_Not_Shown = false;
    const int loads = ads.Count("load interstitial inter");
    Raise(AdFormat::Interstitial, Happening::Hidden, "inter");
    EXPECT_TRUE(AdsManager::OppenApp_Not_Shown);
    // The next interstitial is requested about a second after the close.
    RunFor(1.05f);
    EXPECT_EQ(ads.Count("load interstitial inter"), loads + 1);

    Store().SetInt("RemoveAds", 1);
    Raise(AdFormat::Interstitial, Happening::Loaded, "inter");
    manager.ShowInterstitial();
    EXPECT_EQ(ads.Count("show interstitial inter"), 1);
}

TEST_F(AdsManagerTest, ARewardedInterstitialPaysOnceWhenItClosesAndNothingWhenItCannotShow) {
    AdsManager& manager = Started();
    int paid = 0;
    Raise(AdFormat::Interstitial, Happening::Loaded, "rinter");
    manager.ShowRewardedInterstitial([&] { ++paid; });
    engine.Time().SetScale(0);
    Raise(AdFormat::Interstitial, Happening::Hidden, "inter");  // another unit's close pays nothing
    EXPECT_EQ(paid, 0);
    // The close of its own unit pays. The callback is used up by that, so the repeated close pays
    // nothing more.
    Raise(AdFormat::Interstitial, Happening::Hidden, "rinter");
    Raise(AdFormat::Interstitial, Happening::Hidden, "rinter");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(engine.Time().Scale(), 1);

    Raise(AdFormat::Interstitial, Happening::Loaded, "rinter");
    manager.ShowRewardedInterstitial([&] { ++paid; });
    // A failed display drops the pending reward, so a later close of that unit cannot pay for an
    // ad nobody saw.
    Raise(AdFormat::Interstitial, Happening::DisplayFailed, "rinter");
    EXPECT_FALSE(AdsManager::RewardedinterReward);
    Raise(AdFormat::Interstitial, Happening::Loaded, "rinter");
    // An empty callback is allowed: the ad closes without a call and the total stays at 1.
    manager.ShowRewardedInterstitial(nullptr);
    Raise(AdFormat::Interstitial, Happening::Hidden, "rinter");
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, RewardedVideosPayOnTheirRewardWhateverTheAdsOffFlagSays) {
    AdsManager& manager = Started();
    Store().SetInt("RemoveAds", 1);
    int paid = 0;
    // Nothing is ready, so this request turns into a load, the second after the one made at the
    // start.
    manager.ShowRewardedVideo([&] { ++paid; });
    EXPECT_EQ(ads.Count("load rewarded reward"), 2);
    Raise(AdFormat::Rewarded, Happening::Loaded, "reward");
    manager.ShowRewardedVideo([&] { ++paid; });
    EXPECT_EQ(ads.Count("show rewarded reward"), 1);
    engine.Time().SetScale(0);
    Raise(AdFormat::Rewarded, Happening::ReceivedReward, "reward");
    Raise(AdFormat::Rewarded, Happening::ReceivedReward, "reward");
    // Two callbacks were handed over and two rewards raised, but one payment results. The request
    // that could not show is not paid later, and the callback that was paid is not kept.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(engine.Time().Scale(), 1);
    Raise(AdFormat::Rewarded, Happening::Hidden, "reward");
    // Closing the video loads the next one at once, so a later request can find one ready.
    EXPECT_EQ(ads.Count("load rewarded reward"), 3);
    Raise(AdFormat::Rewarded, Happening::Clicked, "reward");
    EXPECT_EQ(attribution.clicks.at(0).ad_type, 9);
}

TEST_F(AdsManagerTest, AnAppOpenAdFollowsAReturnToTheGameButNotOneAfterAnotherAd) {
    Started();
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(ads.Count("show app-open open"), 0);  // the first one has not loaded yet
    Raise(AdFormat::AppOpen, Happening::Loaded, "open");
    // The first ad to load is shown on arrival. After that a loaded ad waits until the game
    // regains focus.
    EXPECT_EQ(ads.Count("show app-open open"), 1);
    Raise(AdFormat::AppOpen, Happening::Clicked, "open");
    Raise(AdFormat::AppOpen, Happening::Hidden, "open");
    EXPECT_EQ(ads.Count("load app-open open"), 2);
    Raise(AdFormat::AppOpen, Happening::Loaded, "open");
    EXPECT_EQ(ads.Count("show app-open open"), 1);  // later loads wait

    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(ads.Count("show app-open open"), 2);  // its own click suppressed nothing

    Raise(AdFormat::AppOpen, Happening::Loaded, "open");
    // The flag holds back one return and is used up by it. The first focus change below leaves the
    // count at 2, and the second shows the waiting ad.
    AdsManager::OppenApp_Not_Shown = true;
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(ads.Count("show app-open open"), 2);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(ads.Count("show app-open open"), 3);
}

TEST_F(AdsManagerTest, TrackingNeedsTheAdInformationAndClicksAUnit) {
    AdsManager& manager = Make();
    RunFrames();
    const AdInfo info{.adUnitIdentifier = "", .format = "BANNER", .networkName = "Net", .revenue = 0.0025};
    // Of the four calls, one leaves a record. A click needs both a unit and the information, while
    // an impression needs the information alone, so the empty unit still counts there.
    manager.TrackAdClick("", &info, 5);
    manager.TrackAdClick("b1", nullptr, 5);
    manager.TrackAdImpression("", &info, 5);
    manager.TrackAdImpression("b1", nullptr, 5);
    EXPECT_TRUE(attribution.clicks.empty());
    ASSERT_EQ(attribution.impressions.size(), 1u);
    EXPECT_EQ(attribution.impressions[0].mediation_platform, "Max");
    EXPECT_EQ(attribution.impressions[0].currency_type, "USD");
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"ad_impression"});

    // Dropped, because the dependency check has not answered yet. The impression above went out
    // all the same, so it does not wait for that check.
    manager.LogEvent("before");
    // Runs past the two-second mark at which the check begins. Joining the worker then makes its
    // answer available to the next event.
    RunFor(2.1f);
    analytics.JoinWorkers();
    manager.LogEvent("after");
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"ad_impression", "after"}));

    manager.OnPanelOpened("Pause");
    // Offline, panel events are not sent, which leaves the opening as the single record.
    engine.internetReachable = false;
    manager.OnPanelClosed("Pause");
    ASSERT_EQ(attribution.custom.size(), 1u);
    EXPECT_EQ(attribution.custom[0].first, "panel_interaction");
    EXPECT_EQ(attribution.custom[0].second.at("action"), "opened");
}

}  // namespace
