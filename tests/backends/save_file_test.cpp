/*
 * Tests the SQLite save file through whole preference stores, each opened on the same temporary
 * folder. Most tests write through one store, let it close, and read through a new one, so values
 * have to pass through the file. The others kill a writing process, damage the file or make the
 * folder read-only, then check what is left and what was logged. The log sink gathers lines of
 * every level, so an empty list means nothing was reported.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "backends/sqlite/sqlite_preferences.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SaveFileTest : public testing::Test {
protected:
    SaveFileTest() { fs::create_directories(folder); }
    ~SaveFileTest() override {
        // One test takes away the right to write, and without it the files in the folder could not
        // be removed.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    PreferenceStore Open() { return {MakeSqlitePreferences(folder), log}; }
    // Gives all keys the same value, so a save that mixes two states shows up as keys that differ.
    static void SetAll(PreferenceStore& store, int value) {
        for (int key = 0; key < keys; ++key) store.SetInt(fmt::format("a rather long key {}", key), value);
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static constexpr int keys = 600;  // several pages
    const fs::path folder = fs::temp_directory_path() / fmt::format("plombix-save-{}", getpid());
    const fs::path file = folder / "save.sqlite";
    std::vector<std::string> errors;
    DebugLog log{[this](LogLevel, std::string_view line) { errors.emplace_back(line); }};
};

TEST_F(SaveFileTest, ValuesComeBackWithTheirTypesAndOthersReadAsTheDefault) {
    {
        PreferenceStore store = Open();
        store.SetInt("coins'; --", 7);
        store.SetFloat("whole", 1);
        store.SetFloat("endless", infinity);
        store.SetInt("rich", INT_MAX - 1);
        // The sum would pass INT_MAX, so it has to stop there instead of overflowing.
        EXPECT_EQ(store.AddInt("rich", 100), INT_MAX);
    }
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("coins'; --"), 7);
    EXPECT_EQ(store.GetFloat("whole"), 1);
    // A value is only read back as the type it was stored with: 1 as a float is not an int, and
    // "rich" below is not a float. Infinity also reads as the default.
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetFloat("rich", -1), -1);
    EXPECT_EQ(store.GetFloat("endless", -1), -1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(SaveFileTest, AWriterKilledAtAnyMomentLeavesOneWholeSave) {
    Random random(1);
    int newest = 0;
    // Runs at least 25 rounds, and more, up to 2000, while no writer has lived long enough to
    // finish a save.
    for (int round = 0; round < 25 || (newest == 0 && round < 2000); ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            PreferenceStore store = Open();
            // The child never leaves this loop except by the kill, so the fixture's destructor
            // does not run in it and the folder stays. Starting at newest + 1 makes values grow
            // from round to round.
            for (int value = newest + 1;; ++value) {
                SetAll(store, value);
                store.Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 40'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is gone before its file is opened.
        waitpid(writer, nullptr, 0);

        const PreferenceStore store = Open();
        // A finished save may not be lost: after 7, the file may hold 7 or something newer, but
        // the same in all keys.
        ASSERT_GE(store.GetInt("a rather long key 0"), newest);
        newest = store.GetInt("a rather long key 0");
        for (int key = 1; key < keys; ++key) ASSERT_EQ(store.GetInt(fmt::format("a rather long key {}", key)), newest);
    }
    EXPECT_GT(newest, 0);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(SaveFileTest, ATruncatedOrGarbageFileIsSetAsideAndANewOneBegins) {
    int number = 0;
    for (const bool truncated : {true, false}) {
        {
            PreferenceStore store = Open();
            SetAll(store, 1);
        }
        if (truncated)
            fs::resize_file(file, fs::file_size(file) / 2);
        else
            std::ofstream(file) << std::string(5000, '?');
        // Read before the next Open, which moves the damaged file to a new name.
        const std::string damaged = Contents(file);

        Open().SetInt("fresh", 2);
        // Empties the list as well, so the second round sees only its own message.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(Contents(fmt::format("{}.damaged-{}", file.string(), ++number)), damaged);
        EXPECT_EQ(Open().GetInt("fresh"), 2);
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenIsReportedOnceAndLeftIntact) {
    Open().SetInt("coins", 5);
    const std::string before = Contents(file);
    fs::permissions(folder, fs::perms(0555));
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || seteuid(65534) == 0);  // root could write anyway
    {
        PreferenceStore store = Open();
        // Each of the 1994 saves fails, yet the count goes on in memory and only one message may
        // be logged.
        for (int coins = 6; coins < 2000; ++coins, store.Save()) EXPECT_EQ(store.AddInt("coins", 1), coins);
    }
    ASSERT_TRUE(!root || seteuid(0) == 0);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Contents(file), before);
}

}  // namespace
