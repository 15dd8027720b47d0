/*
 * Turns the command line into session options and one script, plays the script in a session, and
 * gives the outcome as the exit code. The script is read in full before the session is built, so a
 * mistake in it ends the run before any step is played.
 */
#include "playtest/script.h"
#include "scenes/scene_list.h"
#include "scenes/ui/ad_art.h"

namespace {

constexpr int failed = 1, unreadable = 2;
constexpr const char* usage = "usage: plombix-playtest [--seed N] [--save DIR] [--size WxH] [--fps N] [--log] SCRIPT";

void ReadOption(Words& words, SessionOptions& options) {
    if (words.Take("--seed"))
        options.seed = words.Integer();
    else if (words.Take("--save"))
        options.saveFolder = words.Word();
    else if (words.Take("--size"))
        options.size = words.Size();
    else if (words.Take("--fps"))
        options.framesPerSecond = std::max(1, words.Integer());
    else if (words.Take("--log"))
        options.logToConsole = true;
    else
        throw ScriptError(usage);
}

// Exactly one word must be left when the loop ends, and it is taken as the script, so options come
// before it.
void Run(Words arguments) {
    // Declared before the session so that it is destroyed after it: the session may save here
    // until its end.
    const ThrowAwayFolder folder;
    SessionOptions options{.scenes = GameScenes(), .saveFolder = folder.path, .prepare = [](Engine& engine) {
                               engine.GetServices().GetAds().art = GameAdArt(engine.GetAssets());
                           }};
    while (arguments.Count() != 1) ReadOption(arguments, options);

    Script script;
    script.Read(arguments.Word());
    Session session(std::move(options));
    script.Play(session);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Run(Words({arguments + 1, arguments + count}));
        return 0;
    } catch (const ScriptError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return unreadable;
    } catch (const Failure& error) {
        fmt::print(stderr, "{}\n", error.what());
        return failed;
    }
}
