/*
 * Tests the analytics and attribution services that write one JSON record per line, by reading
 * their files back from a temporary folder. Records made before collection is enabled, or before
 * attribution is initialised, are held in memory and written when that call comes. Other tests
 * cover the size caps, the order of keys and the dependency check, which answers through a
 * callback on another thread.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "backends/json/json_lines.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Parsing throws on a broken line, so a record cut short fails the test. A file that is not there
// gives an empty list.
std::vector<Json> Lines(const fs::path& path) {
    std::vector<Json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
    return lines;
}

// Gives the keys in file order, which works because ordered_json keeps it; plain nlohmann::json
// would sort them and the order checks would mean nothing.
std::vector<std::string> Keys(const Json& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    return keys;
}

class AnalyticsFilesTest : public testing::Test {
protected:
    // Tests run in one process share this folder's name, so what one leaves behind would be read
    // by the next.
    ~AnalyticsFilesTest() override { fs::remove_all(folder); }

    // The process id keeps test processes running side by side out of each other's files.
    const fs::path folder = fs::temp_directory_path() / fmt::format("plombix-analytics-{}", getpid());
};

TEST_F(AnalyticsFilesTest, EventsWaitForCollectionAndKeepTheirParametersInOrder) {
    const auto analytics = MakeJsonLinesAnalytics({.folder = folder});
    analytics->LogEvent("Plombix_MainMenu");
    const AnalyticsParameter parameters[] = {
        {"ad_platform", "AppLovin"}, {"ad_source", "House"}, {"ad_unit_name", "0000000000000004"},
        {"ad_format", "INTER"},      {"value", 0.0025},      {"currency", "USD"}};
    analytics->LogEvent("ad_impression", parameters);
    EXPECT_FALSE(fs::exists(folder / "analytics.jsonl"));

    // Writes the waiting events before it returns: the file is read on the next line while the
    // service is still alive.
    analytics->SetCollectionEnabled(true);
    const std::vector<Json> lines = Lines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Plombix_MainMenu");
    EXPECT_EQ(Keys(lines[1]), (std::vector<std::string>{"time", "event", "parameters"}));
    EXPECT_EQ(Keys(lines[1]["parameters"]),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_DOUBLE_EQ(lines[1]["parameters"]["value"].get<double>(), 0.0025);
}

TEST_F(AnalyticsFilesTest, FilesStayUnderTheirCap) {
    // Ten events against room for five: early_0 to early_4 are dropped and early_5 to early_9
    // reach the file.
    const auto analytics = MakeJsonLinesAnalytics({.folder = folder, .maxBytes = 2000, .maxWaiting = 5});
    for (int i = 0; i < 10; ++i) analytics->LogEvent(fmt::format("early_{}", i));
    analytics->SetCollectionEnabled(true);
    EXPECT_EQ(Lines(folder / "analytics.jsonl").front()["event"], "early_5");  // the oldest waiting went first
    // Each line spends over 20 bytes on its keys and event name alone, so 200 of them cannot fit
    // in two files of 2000 bytes and older records have to go.
    for (int i = 0; i < 200; ++i) analytics->LogEvent(fmt::format("event_{}", i));
    EXPECT_LE(fs::file_size(folder / "analytics.jsonl"), 2000u);
    EXPECT_LE(fs::file_size(folder / "analytics.1.jsonl"), 2000u);
    EXPECT_EQ(Lines(folder / "analytics.jsonl").back()["event"], "event_199");
    // Just the current file and one older one remain, however often the log has rolled over.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(AnalyticsFilesTest, TheDependencyCheckAnswersOnAWorkerThread) {
    // An output stream does not create folders, so this one must exist before the file is written
    // into it.
    fs::create_directories(folder);
    // A folder cannot be made beneath a plain file, which gives the second case a place that fails
    // even for a user with full rights.
    std::ofstream(folder / "plain") << "a file where a folder should be";
    for (const auto& [place, expected] : {std::pair{folder / "ok", DependencyStatus::Available},
                                          {folder / "plain" / "below", DependencyStatus::Missing}}) {
        const auto analytics = MakeJsonLinesAnalytics({.folder = place});
        std::promise<std::pair<DependencyStatus, std::thread::id>> answer;
        analytics->CheckAndFixDependencies([&](DependencyStatus status) {
            answer.set_value({status, std::this_thread::get_id()});
        });
        // Blocks until the callback has run, so the locals it captured by reference are still
        // there when it uses them.
        const auto [status, thread] = answer.get_future().get();
        EXPECT_EQ(status, expected) << NameOf(status);
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

// The address space of this process, from Linux's /proc. The text after the seven characters of
// the label is in kilobytes, so "VmSize: 204800 kB" gives 200; stol skips the blanks and stops at
// the unit. Without such a line the result is 0.
long VirtualMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return std::stol(line.substr(7)) / 1024;
    return 0;
}

// Every scene asks again, so a long game asks hundreds of times.
TEST_F(AnalyticsFilesTest, RepeatedDependencyChecksDoNotPileUpThreads) {
    const auto analytics = MakeJsonLinesAnalytics({.folder = folder});
    const long before = VirtualMegabytes();
    for (int check = 0; check < 200; ++check) {
        std::promise<void> answered;
        analytics->CheckAndFixDependencies([&](DependencyStatus) { answered.set_value(); });
        // One check is answered before the next begins, so growth comes from threads left behind,
        // not from many running together.
        answered.get_future().get();
    }
    // An unjoined thread keeps its stack reserved, commonly 8 MB on Linux; 200 of them would add
    // about 1600 MB.
    EXPECT_LT(VirtualMegabytes() - before, 100);
}

TEST_F(AnalyticsFilesTest, AttributionRecordsKeepTheirFieldsInOrder) {
    const auto attribution = MakeJsonLinesAttribution({.folder = folder});
    attribution->TrackAdClick({.ad_platform = "House",
                               .ad_type = 5,
                               .ad_id = "0000000000000001",
                               .mediation_platform = "Max",
                               .checkId = "123"});
    attribution->Initialise("0000000000000000", {.logging = true});
    attribution->TrackAdImpression({.ad_platform = "House",
                                    .mediation_platform = "Max",
                                    .ad_id = "0000000000000001",
                                    .ad_type = 5,
                                    .ad_ecpm = 2.5,
                                    .currency_type = "USD",
                                    .is_rendered = true});
    attribution->TrackCustomEvent("panel_interaction", {{"panel_name", "Pause"}, {"action", "opened"}});

    const std::vector<Json> lines = Lines(folder / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["record"], "ad_click");  // made before the start, and kept for it
    EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"time", "record", "ad_platform", "ad_type", "ad_id",
                                                        "mediation_platform", "customProperties", "checkId"}));
    EXPECT_EQ(lines[1]["record"], "start");
    EXPECT_EQ(lines[1]["logging"], true);
    // Fields the caller left out, such as ad_appid and checkId here, are written all the same, so
    // every impression has the same columns.
    EXPECT_EQ(Keys(lines[2]), (std::vector<std::string>{"time", "record", "ad_platform", "mediation_platform",
                                                        "ad_appid", "ad_id", "ad_type", "ad_ecpm", "currency_type",
                                                        "is_rendered", "customProperties", "checkId"}));
    EXPECT_DOUBLE_EQ(lines[2]["ad_ecpm"].get<double>(), 2.5);
    EXPECT_EQ(lines[3]["attributes"]["action"], "opened");
    EXPECT_EQ(lines[1].dump().find("0000000000000000"), std::string::npos);  // the key is not written down
}

}  // namespace
