/*
 * Runs the built-in ads on the real engine, from loading through showing and tapping to closing.
 * Every ad event is turned into a line of text such as "banner loaded b1" and kept in order, so a
 * test can ask whether, how often and in what order things happened. Taps go in as finger events
 * at an object's place on the screen. Listeners are attached before the ads are initialised, so
 * nothing is missed.
 */
#include <thread>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace {

using Kind = InputEvent::Kind;

/// The house ads on the real engine; every event is noted with the thread it came on.
struct HouseAdsTest : EngineTest {
    HouseAdsTest() : EngineTest({{"Empty", [](Scene&) {}}}) {
        scene.Load("Empty");
        RunFrames();
        Note(ads.banner, "banner");
        Note(ads.interstitial, "interstitial");
        Note(ads.rewarded, "rewarded");
        ads.started.Add([this] { noted.push_back("started"); });
        ads.Initialise();
        EXPECT_TRUE(RunUntil([&] { return Noted("started"); }));
    }

    void Note(Ads::Events& events, std::string format) {
        const auto note = [this, format = std::move(format)](const char* what) {
            // The trailing pack swallows whatever further arguments an event has, so one listener
            // fits events of different shapes.
            return [this, format, what](const std::string& unit, auto&&...) {
                // Callbacks must arrive on the thread that built the fixture; the list of notes
                // has no lock and relies on it.
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                noted.push_back(fmt::format("{} {} {}", format, what, unit));
            };
        };
        events.loaded.Add(note("loaded"));
        events.displayFailed.Add(note("display failed"));
        events.displayed.Add(note("displayed"));
        events.clicked.Add(note("clicked"));
        events.revenuePaid.Add(note("revenue"));
        events.hidden.Add(note("hidden"));
        events.receivedReward.Add(note("reward"));
    }

    // Matches a whole note, not a part of one.
    bool Noted(std::string_view what) const { return std::ranges::find(noted, what) != noted.end(); }

    /// A finger down and up on the middle of an object, through the real touch path.
    void Tap(std::string_view name) {
        Ref<Object> object = Find(name);
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(object) << name;
        const Vec2 pixel = engine.GetUi().ScreenPoint(*object, {});
        engine.Input().Feed({Kind::FingerDown, 1, pixel});
        // A frame between the two events lets the press be handled before the release.
        RunFrames();
        engine.Input().Feed({Kind::FingerUp, 1, pixel});
        RunFrames();
    }

    /// An active object of the ads' canvas, by name.
    Ref<Object> Find(std::string_view name) const {
        // A hidden object counts as not found, so an empty result means either hidden or absent.
        for (Object* root : scene.Roots())
            if (root->name == "HouseAds")
                if (Ref<Object> found = root->FindChild(name); found && found->IsActive()) return found;
        return {};
    }

    Ads& ads = engine.GetServices().GetAds();
    std::vector<std::string> noted;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HouseAdsTest, ABannerLoadsThenShowsWhenAskedAndReportsItsClicks) {
    ads.CreateBanner("b1", AdPosition::BottomCenter);
    ads.SetBannerWidth("b1", 300);
    ASSERT_TRUE(RunUntil([&] { return Noted("banner loaded b1"); }));
    // Loading alone must not put the banner on the screen.
    EXPECT_FALSE(Find("BannerAd_b1"));
    ads.ShowView("b1");
    RunFrames();
    EXPECT_TRUE(Noted("banner revenue b1"));
    Tap("BannerAd_b1");
    EXPECT_TRUE(Noted("banner clicked b1"));
    ads.HideView("b1");
    EXPECT_FALSE(Find("BannerAd_b1"));
}

TEST_F(HouseAdsTest, AFullScreenAdHoldsTheGameUntilItIsClosed) {
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "i"));
    // Nothing is loaded yet, so showing has to report a failure rather than pass silently.
    ads.Show(AdFormat::Interstitial, "i");
    RunFrames();
    EXPECT_TRUE(Noted("interstitial display failed i"));

    ads.Load(AdFormat::Interstitial, "i");
    ASSERT_TRUE(RunUntil([&] { return ads.IsReady(AdFormat::Interstitial, "i"); }));
    // The game is already paused here, and the ad must still appear and count down.
    engine.Time().SetScale(0);
    ads.Show(AdFormat::Interstitial, "i");
    RunFrames();
    EXPECT_TRUE(Noted("interstitial displayed i"));
    EXPECT_TRUE(Noted("interstitial revenue i"));
    EXPECT_EQ(engine.Time().Scale(), 0);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "i"));
    ads.Show(AdFormat::Interstitial, "i");  // one at a time
    RunFrames();
    // The first failure came from showing before loading, the second from showing while an ad is
    // up.
    EXPECT_EQ(std::ranges::count(noted, "interstitial display failed i"), 2);

    // The close button stays hidden until the five seconds are over.
    EXPECT_FALSE(Find("CloseAd"));
    EXPECT_EQ(Find("Seconds")->Get<Text>()->text, "5");
    // A scale set during the ad is held back: the engine reads 0 again after a frame, and 0.5
    // returns once the ad is closed.
    engine.Time().SetScale(0.5f);  // the game goes on at this pace after the ad
    RunFrames();
    EXPECT_EQ(engine.Time().Scale(), 0);
    const double now = engine.Time().Now();
    // Just past the countdown. The game clock must stand still meanwhile, so the ad cannot be
    // timed by it.
    RunFor(5.1f);
    EXPECT_EQ(engine.Time().Now(), now);
    Tap("CloseAd");
    EXPECT_TRUE(Noted("interstitial hidden i"));
    EXPECT_FALSE(Noted("interstitial reward i"));
    EXPECT_EQ(engine.Time().Scale(), 0.5f);
    EXPECT_FALSE(Find("FullScreenAd"));
}

TEST_F(HouseAdsTest, ARewardedAdPaysWhenClosedAfterItsCountdownAndKeepsFingersFromTheGame) {
    Object& canvas = scene.Add("Game");
    canvas.Add<Canvas>();
    int gamePresses = 0;
    // Fills the whole canvas beneath the ad, so a touch that slipped through anywhere would be
    // counted.
    AddUiChild(canvas, "Under", Placement::Stretched()).Add<Button>().OnClick([&] { ++gamePresses; });
    ads.Load(AdFormat::Rewarded, "r");
    ASSERT_TRUE(RunUntil([&] { return ads.IsReady(AdFormat::Rewarded, "r"); }));
    ads.Show(AdFormat::Rewarded, "r");
    RunFrames();
    Tap("FullScreenAd");
    EXPECT_EQ(gamePresses, 0);
    RunFor(5.1f);
    Tap("CloseAd");
    const auto reward = std::ranges::find(noted, "rewarded reward r");
    ASSERT_NE(reward, noted.end());
    // The reward comes directly before the closing event, so a listener to the latter can already
    // know whether it was earned.
    EXPECT_EQ(*std::next(reward), "rewarded hidden r");
}

}  // namespace
