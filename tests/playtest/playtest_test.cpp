/*
 * Tests the script player: what it can do in the yard, what it reports on failure, how exactly it
 * times taps, which lines it refuses and where a run saves. Yard scripts go through PlayInYard,
 * which gives back an empty string or the failure's message, while unreadable ones throw. TapTimes
 * builds its own small scene and session, because it needs the engine's clock at the moment of a
 * tap.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "playtest/errors.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/yard.h"
#include "scenes/ui/screen.h"

namespace {

TEST(Yard, TheDollWalksOverARampAndPushesACrateIntoAZoneWithHerBearBehind) {
    // The stick stays pushed from the drag until the release, so she keeps walking while pictures
    // are taken. The crate is first found on its mark, which shows that it had not moved before
    // she pushed it away.
    const std::string script = R"(
        drag Stick 0 200
        expect within 3 near Player Summit 0.3
        quality 0
        shot pictures/yard_q0.png
        quality 1
        shot pictures/yard_q1.png
        quality 2
        shot pictures/yard_q2.png
        expect near Crate CrateMark 0.1
        expect within 3 not near Crate CrateMark 1.5
        expect within 3 on Panel
        release Stick
        expect within 5 near Follower Player 2
    )";
    EXPECT_EQ(PlayInYard(script), "");
}

TEST(Playtest, WalksThroughDoorsAndAfterMovingTargets) {
    // The apple lies 1 m behind the front wall, so standing outside would also count as near it;
    // the distance from Front shows that she went in. Broken is switched off because a random tap
    // on it would fail the run.
    const std::string script = R"(
        switch Zone off
        go apple
        expect near Player apple 2.6
        expect not near Player Front 1.8
        aim apple
        go Stroller 1
        expect near Player Stroller 2
        switch Broken off
        monkey 20
    )";
    EXPECT_EQ(PlayInYard(script), "");
}

TEST(Playtest, SaysWhatItFoundInstead) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Open\nexpect text Panel \"Go on\"", "test:3: expect text Panel \"Go on\"\n  the text is \"Paused\""},
        {"tap Open\ntap Open", "covered by \"Hud/Panel\""},
        {"switch Hud/Open off\ntap Open", "hidden"},
        {"expect within 1 off Pannel", "no such object"},
        {"store Coins 5\nexpect store Coins 6 # five", "the value is 5"},
        {"tap Broken", "missing reference"},
    };
    for (const auto& [commands, message] : cases)
        EXPECT_THAT(PlayInYard(commands), testing::HasSubstr(message)) << commands;
}

/// When each tap of a script lands, played at the given frame rate: seconds from the first.
std::vector<double> TapTimes(int framesPerSecond, const std::string& commands) {
    std::vector<double> taps;
    // The scene's builder needs the session and the session needs the builder, so the pointer is
    // filled in afterwards, before any tap can happen.
    Session* played = nullptr;
    const auto build = [&](Scene& scene) {
        Screen(scene, "Hud", {}).AddButton("Bell", Icon::Play, Slot::Action).OnClick([&] {
            taps.push_back(played->GetEngine().Time().Now());
        });
    };
    Session session({.scenes = {{"Bells", build}}, .framesPerSecond = framesPerSecond});
    played = &session;
    std::istringstream text("start\n" + commands);
    Script script;
    script.Read(text, "test");
    script.Play(session);
    const double first = taps.empty() ? 0 : taps.front();
    for (double& tap : taps) tap -= first;
    return taps;
}

TEST(Playtest, KeepsTheRhythmOfTapsAndWaitsAtAnyFrameRate) {
    const std::string rhythm = "tap Bell\nwait 2.6\ntap Bell\nwait 0.95\ntap Bell\ntap Bell\nwait 2.6\ntap Bell";
    const std::vector<double> atSixty = TapTimes(60, rhythm);
    ASSERT_EQ(atSixty.size(), 5u);
    for (const int framesPerSecond : {30, 144}) {
        const std::vector<double> taps = TapTimes(framesPerSecond, rhythm);
        // The loop below indexes both lists by the same number, so their lengths must agree first.
        ASSERT_EQ(taps.size(), atSixty.size()) << framesPerSecond;
        // Each tap lands within half a frame of its time, and so does the first one that the others are timed from.
        const double slack = 1.0 / std::min(framesPerSecond, 60);
        for (std::size_t i = 0; i < taps.size(); ++i)
            EXPECT_NEAR(taps[i], atSixty[i], slack) << framesPerSecond << " frames a second, tap " << i;
    }
}

TEST(Playtest, RefusesScriptsItCannotRead) {
    // In order: an unknown command, a missing value, a word for a number, one argument too many,
    // an unknown condition, an open quote and a file that is not there.
    for (const char* line : {"dance", "wait", "wait soon", "tap A B", "expect sunny", "tap \"A", "include nowhere"})
        EXPECT_THROW(PlayInYard(line), ScriptError) << line;
}

}  // namespace

// A killed run leaves its folder behind, and process ids come round again: a new run must not play on that save.
TEST(Playtest, EachRunSavesIntoAFreshFolderOfItsOwn) {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    // Bears this process's own id, as a folder left by an earlier run with the same id would.
    const std::filesystem::path leftOver = temp / fmt::format("plombix-playtest-{}", getpid());
    std::filesystem::create_directories(leftOver);
    std::ofstream(leftOver / "save.sqlite") << "an old run's coins";
    std::filesystem::path used;
    {
        // Both live at once, so the process id alone cannot tell them apart. They are gone at the
        // end of the block, which is checked through the path kept in used.
        const ThrowAwayFolder first, second;
        EXPECT_NE(first.path, second.path);
        for (const ThrowAwayFolder* folder : {&first, &second}) {
            EXPECT_EQ(folder->path.parent_path(), temp);
            EXPECT_TRUE(std::filesystem::is_empty(folder->path)) << folder->path;
        }
        used = first.path;
    }
    EXPECT_FALSE(std::filesystem::exists(used));
    std::filesystem::remove_all(leftOver);
}
