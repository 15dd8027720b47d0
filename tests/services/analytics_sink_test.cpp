/*
 * Checks the two analytics senders and the test of whether the internet can be reached. Most tests
 * use the fake analytics service, whose dependency check runs on a worker, so they join that
 * worker before reading its results. The reachability test instead builds its own engine and talks
 * to a real HTTP server on the local machine. The last test covers the names of design and
 * progression events and their length limit.
 */
#include <httplib.h>

#include "services/firebase_handler.h"
#include "services/services_test.h"

namespace {

struct AnalyticsSinkTest : ServicesTest {
    AnalyticsSinkTest() {
        // Both instances are static and the first live object keeps the role, so a leftover from
        // an earlier test would stand in the way of the new one.
        FirebaseHandler::instance = {};
        FirebaseEventHandler::instance = {};
    }

    template <class T>
    T& Make() {
        T* made = nullptr;
        Build([&] { made = &scene.Add("Analytics").Add<T>(); });
        return *made;
    }
};

TEST_F(AnalyticsSinkTest, EventsGoOutByNameAndIntoTheLog) {
    FirebaseHandler& sink = Make<FirebaseHandler>();
    EXPECT_EQ(FirebaseHandler::instance.Get(), &sink);
    sink.LogEvent("Plombix_fail");
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"Plombix_fail"});
    // The log line carries the prefix "d_", while the event itself goes out under its bare name.
    EXPECT_EQ(TimesLogged("d_Plombix_fail"), 1);
    scene.Load("Second");
    RunFrames();
    EXPECT_FALSE(FirebaseHandler::instance);  // callers skip their events while none is live
}

TEST_F(AnalyticsSinkTest, FourSecondsInOnlineTheDependencyCheckSwitchesCollectionOn) {
    // The rows differ in connection and answer. Offline, the check is never made, so its count
    // stays 0 even though the service is available.
    for (const auto& [online, status, checks, collecting] : {std::tuple{true, DependencyStatus::Available, 1, true},
                                                             {true, DependencyStatus::Missing, 1, false},
                                                             {false, DependencyStatus::Available, 0, false}}) {
        analytics.checks = 0;
        analytics.collecting = false;
        analytics.status = status;
        engine.internetReachable = online;
        FirebaseHandler& sink = Make<FirebaseHandler>();
        // 3.9 s and then 0.2 s more bracket the four-second mark at which the check is made.
        RunFor(3.9f);
        EXPECT_EQ(analytics.checks, 0);
        RunFor(0.2f);
        analytics.JoinWorkers();
        EXPECT_EQ(analytics.checks, checks);
        EXPECT_EQ(analytics.collecting, collecting);
        EXPECT_FALSE(sink.NetworkService);  // a build without an address asks nobody
        sink.GetObject().Destroy();
    }
    EXPECT_EQ(TimesLogged("Could not resolve all Firebase dependencies: Missing", LogLevel::Error), 1);
}

TEST(Reachability, AnAnswerOf200MeansTheInternetIsReachable) {
    httplib::Server server;
    server.Get("/up", [](const auto&, auto& response) { response.set_content("ok", "text/plain"); });
    server.Get("/down", [](const auto&, auto& response) { response.status = 503; });
    // The system picks a free port, so the test cannot clash with another process. Binding comes
    // before the thread starts, so the port is known and open when the first request is sent.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    for (const auto& [path, reachable] : {std::pair{"/up", true}, {"/down", false}}) {
        Backends backends = MakeBackends({});
        backends.services.settings.reachabilityAddress = fmt::format("http://127.0.0.1:{}{}", port, path);
        Engine engine(std::move(backends), {{"Only", [](Scene&) {}}}, 1);
        engine.GetScene().Load(0);
        engine.RunFrame(0.02f);
        FirebaseHandler* sink = nullptr;
        engine.GetScene().Build([&](Scene& scene) { sink = &scene.Add("Sink").Add<FirebaseHandler>(); });
        // Starts out as the opposite of the expected answer, so the loop below can end early only
        // when a real answer has changed it.
        sink->NetworkService = !reachable;
        // The call returns the value known so far and does not wait. The answer arrives in a later
        // frame.
        EXPECT_EQ(sink->CheckInternet(), !reachable);
        // The answer comes over loopback in real time.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sink->NetworkService != reachable && std::chrono::steady_clock::now() < patience) {
            // Frames have to keep running for the sender to take in the answer, and the short
            // sleep gives the server thread time to work.
            engine.RunFrame(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // EXPECT lets the test carry on after a failure. Leaving early would skip the join below
        // and destroy a running thread, which ends the whole program.
        EXPECT_EQ(sink->NetworkService, reachable) << path;
    }
    // Stopping makes the listening call return. Without it the join would wait forever.
    server.stop();
    serving.join();
}

TEST_F(AnalyticsSinkTest, DesignAndProgressionEventsKeepToFortyCharacters) {
    FirebaseEventHandler& events = Make<FirebaseEventHandler>();
    FirebaseEventHandler& later = Make<FirebaseEventHandler>();
    EXPECT_EQ(FirebaseEventHandler::instance.Get(), &events);  // the first one keeps the role
    events.Analytics_DesignEvent("too early");
    // Frames start the check, the join waits for the worker's answer, and further frames let the
    // objects take it in and mark themselves ready.
    RunFrames();
    analytics.JoinWorkers();
    RunFrames();
    ASSERT_TRUE(events.firebaseInitialized && later.firebaseInitialized);
    EXPECT_EQ(TimesLogged("QV >>Enabling data collection Firebase."), 2);
    analytics.logged.clear();

    // The space becomes an underscore, and the prefix counts towards the limit: 3 + 18 + 1 + 18 =
    // 40, which just fits.
    events.Analytics_DesignEvent(std::string(18, 'a') + " " + std::string(18, 'b'));
    // With the prefix this is 3 + 38 = 41 characters, so it is not sent, though it still appears
    // in the log.
    events.Analytics_DesignEvent(std::string(38, 'c'));
    events.Analytics_ProgressionEvent_Start("W", 12);
    events.Analytics_ProgressionEvent_Failed(std::string(23, 'w'), 12);  // 41 characters
    const std::vector<std::string> sent = analytics.Names();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "FB_" + std::string(18, 'a') + "_" + std::string(18, 'b'));
    EXPECT_EQ(sent[0].size(), 40u);
    // The sent name joins the world and "Level" directly, while the log line puts an underscore
    // between them. Changing one form does not change the other.
    EXPECT_EQ(sent[1], "FB_WLevel_12_Start");
    EXPECT_EQ(TimesLogged("Analytics Design Event : " + std::string(38, 'c')), 1);
    EXPECT_EQ(TimesLogged("FB_W_Level_12_Start"), 1);
    EXPECT_EQ(TimesLogged("_Failed"), 0);
}

}  // namespace
