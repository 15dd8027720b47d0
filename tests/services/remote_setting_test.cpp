/*
 * Runs the RemoteSetting component in a live scene against a scripted settings source and checks
 * what a fetch leaves behind: the stored RemoveAds number, the switches on RemoteSetting::instance
 * and the log lines. A test sets the answer, adds the component through Make and runs a few frames
 * so that the fetch can complete. Others hold the answer back, change scene meanwhile or let the
 * start of the service fail, to check that the switches do not depend on the component staying
 * alive.
 */
#include "services/remote_setting.h"
#include "services/services_test.h"

namespace {

struct RemoteSettingTest : ServicesTest {
    // `live` is static, so without this a component from an earlier test could still be referred
    // to here.
    RemoteSettingTest() { RemoteSetting::live = {}; }

    RemoteSetting& Make() {
        RemoteSetting* made = nullptr;
        // The lambda has to run before Build returns, because `made` is dereferenced straight
        // afterwards.
        Build([&] { made = &scene.Add("Remote").Add<RemoteSetting>(); });
        return *made;
    }

    void Answer(SettingsOrigin origin, SettingValues values) {
        // Only stores the answer. It has to be set before the frames in which the component
        // fetches, since the fake hands out what it holds at that moment.
        remote.answer = {.origin = origin, .values = std::move(values)};
    }
};

TEST_F(RemoteSettingTest, EveryFetchWritesTheAdsOffFlag) {
    EXPECT_EQ(Store().GetInt("RemoveAds"), 0);  // a new installation shows ads until its first fetch
    // RemoveAds is the reverse of adson: false gives 1 and true gives 0. The cached and default
    // rows carry no values at all and still give 1, so a missing adson counts as ads off.
    for (const auto& [origin, values, removeAds, vehicleads, line] :
         {std::tuple{SettingsOrigin::Remote, SettingValues{{"adson", false}}, 1, false,
                     "Using remote configuration values."},
          {SettingsOrigin::Remote, SettingValues{{"adson", true}, {"vehicleads", true}}, 0, true,
           "Using remote configuration values."},
          {SettingsOrigin::Cached, SettingValues{}, 1, false, "Using cached configuration values."},
          {SettingsOrigin::Default, SettingValues{}, 1, false, "Using default configuration values."}}) {
        // Each row on its own: a scene of its own, and its own line counted.
        scene.Load("First");
        RunFrames();
        // The first two rows log the same line, so the second starts from 1 and must reach 2; an
        // absolute count would not fit both.
        const int before = TimesLogged(line);
        Answer(origin, values);
        RemoteSetting& made = Make();
        RunFrames(3);
        EXPECT_EQ(Store().GetInt("RemoveAds"), removeAds);
        EXPECT_EQ(TimesLogged(line), before + 1) << line;
        EXPECT_EQ(made.vehicleads, vehicleads);
        EXPECT_EQ(RemoteSetting::instance->vehicleads, vehicleads);
        EXPECT_EQ(RemoteSetting::instance->Admint, 120);
    }
    EXPECT_GE(TimesLogged("Fetched value for 'someKey': defaultValue"), 1);
    const SettingsRequest& asked = remote.requests.back();
    EXPECT_TRUE(asked.online);
    EXPECT_EQ(asked.expected.at("adson"), SettingType::Bool);
    EXPECT_EQ(asked.expected.at("someKey"), SettingType::Text);
}

TEST_F(RemoteSettingTest, TheSwitchesOutliveTheirSceneAndANewComponentStartsFromTheDefaults) {
    EXPECT_FALSE(RemoteSetting::instance->vehicleads);
    Answer(SettingsOrigin::Remote, {{"adson", true}, {"vehicleads", true}, {"someKey", std::string("hello")}});
    Make();
    RunFrames(3);
    EXPECT_TRUE(RemoteSetting::instance->vehicleads);
    EXPECT_EQ(TimesLogged("Fetched value for 'someKey': hello"), 1);

    scene.Load("Second");
    RunFrames();
    EXPECT_FALSE(RemoteSetting::live);
    EXPECT_TRUE(RemoteSetting::instance->vehicleads);

    remote.answering = false;
    // The first fetch had adson on and so wrote 0. Setting 1 by hand shows that a component still
    // waiting for its answer leaves the flag alone.
    Store().SetInt("RemoveAds", 1);
    Make();
    RunFrames(3);
    EXPECT_FALSE(RemoteSetting::instance->vehicleads);  // until this one's own fetch completes
    EXPECT_EQ(Store().GetInt("RemoveAds"), 1);
}

TEST_F(RemoteSettingTest, AnAnswerThatComesAfterItsSceneIsGoneIsStillApplied) {
    remote.answering = false;
    Answer(SettingsOrigin::Remote, {{"adson", true}, {"vehicleads", true}});
    Make();
    RunFrames(3);
    // Proves that the fetch was made and is held; otherwise AnswerLate would have nothing to
    // answer.
    ASSERT_EQ(remote.waiting.size(), 1u);
    scene.Load("Second");  // the player has tapped Play meanwhile
    RunFrames();
    EXPECT_FALSE(RemoteSetting::live);

    remote.AnswerLate();
    RunFrames(2);
    EXPECT_TRUE(RemoteSetting::instance->vehicleads);
    EXPECT_EQ(Store().GetInt("RemoveAds"), 0);
    EXPECT_EQ(TimesLogged("Using remote configuration values."), 1);
    EXPECT_EQ(TimesLogged("Fetched value for 'someKey': defaultValue"), 1);
}

TEST_F(RemoteSettingTest, AServiceThatFailsToStartIsStillAsked) {
    remote.failure = "no network";
    engine.internetReachable = false;
    Answer(SettingsOrigin::Default, {});
    Make();
    RunFrames(3);
    EXPECT_EQ(TimesLogged("Cloud services could not be initialised: no network", LogLevel::Error), 1);
    // The failed start is logged as an error, yet one fetch still goes out, marked offline because
    // the engine reports no connection.
    ASSERT_EQ(remote.requests.size(), 1u);
    EXPECT_FALSE(remote.requests[0].online);
    EXPECT_EQ(Store().GetInt("RemoveAds"), 1);
}

}  // namespace
