/*
 * Opens the window, builds the engine from backends and scenes, loads scene 0 and runs the loop
 * until it ends. The order in Play matters: the display is made first and so outlives the engine,
 * whose pageOpener refers to it. A DisplayError ends the program with a message and a failure
 * code.
 */
#include <cstdlib>
#include <random>

#include "app/backends.h"
#include "app/build_settings.h"
#include "app/game_loop.h"
#include "art/palette.h"
#include "scenes/scene_list.h"
#include "scenes/ui/ad_art.h"

namespace {

void Play() {
    Display display({});
    // The first real picture takes a moment to make; the window shows the splash's colour at once.
    display.ShowBlank(Palette::blush);
    Backends backends = MakeBackends(
        {.dataFolder = UserDataFolder(), .logToConsole = true, .sound = true, .services = BuildSettings()});
    // Has to be read before backends is moved into the engine.
    const bool silent = !backends.audio;
    Engine engine(std::move(backends), GameScenes(), std::random_device()());
    if (silent) engine.Log().Warning("There is no sound device: the game plays silently.");
    engine.GetServices().GetAds().art = GameAdArt(engine.GetAssets());
    engine.pageOpener = [&](const std::string& address) {
        if (!display.GetWindow().OpenPage(address)) engine.Log().Warning("Could not open {}", address);
    };
    engine.GetScene().Load(0);
    GameLoop(engine, display).Run();
}

}  // namespace

int main() {
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const DisplayError& error) {
        fmt::print(stderr, "Plombix cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
