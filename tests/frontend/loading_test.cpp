/*
 * Tests the loading screen, which fills a bar, counts up in its text and then moves to the scene
 * chosen by its flags. The fixture registers an empty start scene and four slow ones, and builds a
 * switched-off screen in the current scene. A test sets the flags, switches the screen on and runs
 * frames until the scene's name changes.
 */
#include "frontend/loading.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace {

void Empty(Scene&) {}

/// Takes a frame for each step, and so longer to load than the bar takes to fill.
SceneEntry SlowScene(std::string name) {
    return {std::move(name), Empty, std::vector<std::function<void(Assets&)>>(20, [](Assets&) {})};
}

class LoadingTest : public EngineTest {
protected:
    LoadingTest()
        : EngineTest({{"Start", Empty},
                      SlowScene("PlombixMainMenu"),
                      SlowScene("PlombixMode"),
                      SlowScene("PlombixSelection"),
                      SlowScene("PlombixGamePlay")}) {
        scene.Load("Start");
        RunFrames();
    }

    /// A loading screen as every scene has one: switched off, with an empty bar.
    Loading& AddLoadingScreen() {
        Loading* loading = nullptr;
        Build([&] {
            // Left switched off so that the caller can set the flags before the screen begins to
            // work.
            Object& screen = scene.Add("Loading").SetActive(false);
            loading = &screen.Add<Loading>();
            Object& bar = screen.AddChild("loadingBar");
            bar.Add<UiRect>();
            bar.Add<Image>().SetFillAmount(0);
            loading->loadingBar = bar;
            Object& text = screen.AddChild("loadingText");
            text.Add<UiRect>();
            loading->loadingText = text.Add<Text>();
        });
        return *loading;
    }
};

TEST_F(LoadingTest, WithNoSceneChosenItStays) {
    AddLoadingScreen().GetObject().SetActive(true);
    // More frames than the 20 steps of a slow scene, so a load begun by mistake would show.
    RunFrames(30);
    EXPECT_EQ(scene.Name(), "Start");
}

TEST_F(LoadingTest, TheFirstChosenSceneLoadsOnceTheBarIsFull) {
    struct Case {
        bool mainmenu, mode, selection, gameplay;
        const char* loaded;
    };
    // Several flags are set at once to test their order: main menu before mode, mode before
    // selection, selection before gameplay.
    for (const Case& chosen :
         {Case{false, false, false, true, "PlombixGamePlay"}, Case{false, false, true, true, "PlombixSelection"},
          Case{false, true, true, true, "PlombixMode"}, Case{true, true, false, true, "PlombixMainMenu"}}) {
        // The case before ended in another scene, and the loop below only runs in "Start".
        scene.Load("Start");
        RunFrames();
        Loading& loading = AddLoadingScreen();
        loading.boolmainmenu = chosen.mainmenu;
        loading.boolmode = chosen.mode;
        loading.boolselection = chosen.selection;
        loading.boolgameplay = chosen.gameplay;
        loading.GetObject().SetActive(true);

        std::vector<std::string> shown;
        int frames = 0;
        for (; frames < 60 && scene.Name() == "Start"; ++frames) {
            // Notes the text only when it changes. It is read while "Start" is still the scene, as
            // the screen belongs to that scene.
            if (shown.empty() || shown.back() != loading.loadingText->text) shown.push_back(loading.loadingText->text);
            RunFrames();
        }
        EXPECT_EQ(scene.Name(), chosen.loaded);
        EXPECT_GT(frames, 13);  // the full bar waits for the load
        // Eleven texts in all: the empty one from before the first step, then 10% to 100% with
        // none skipped or repeated.
        std::vector<std::string> counted{""};
        for (int percent = 10; percent <= 100; percent += 10)
            counted.push_back(fmt::format("<size=35>{}%</size>", percent));
        EXPECT_EQ(shown, counted) << chosen.loaded;
    }
}

}  // namespace
