/*
 * Builds the scene where a task level is picked: a doll and a baby on a stage, a coin counter, and
 * a card for each entry of TaskLevels(). A card's click leaves its index in LevelChoice and starts
 * loading the scene that plays it. The Back button raises the same loading screen, but sets
 * boolmode and leaves the choice alone.
 */
#include "frontend/loading.h"
#include "platform/animation/animator.h"
#include "scenes/menus/menus.h"
#include "scenes/taskmode/task_mode.h"
#include "scenes/taskmode/walker.h"
#include "scenes/ui/common_panels.h"
#include "taskmode/coin_manager.h"

using Slot::Middle;

namespace {

constexpr Placement walletPlace = Placement::At(Anchor::topRight, {-245, -100}, {370, 96});

/// Loads a level behind the loading screen, which is left without a flag so that it waits for this.
void PlayLevel(Loading& loading, int level) {
    // Static, so it outlasts this menu; it has to be set before the load starts, as the level is
    // built from it.
    LevelChoice::chosen = level;
    loading.GameScene = "GamePlay";
    loading.GetObject().SetActive(true);
    loading.StartRoutine(loading.LoadScene());
}

}  // namespace

void BuildTaskMenuScene(Scene& scene) {
    const MenuStage stage = AddMenuStage(scene, Sound::FunfairMusic, {-1.5f, 1.3f, -19.5f}, {1.5f, 1.0f, -14});
    AddMenuDoll(stage, 3.6f, -1.75f, 20).Get<Animator>()->Play("cheer");
    Object& baby = scene.Add("MenuBaby", stage.camera.World().Point({-0.95f, -1.3f, 3.1f}));
    // The spot was given in the camera's space, so its height follows the camera's tilt; only x
    // and z are kept, to stand the baby on the ground.
    baby.SetPosition({baby.Position().x, 0, baby.Position().z});
    // Aiming at height zero, the baby's own, turns it without tipping it back.
    baby.LookAt(Vec3(stage.camera.Position().x, 0, stage.camera.Position().z));
    AddFigure(baby, Figure::Baby, 1);

    const Screen& screen = stage.screen;
    CoinManager& wallet = stage.managers.Add<CoinManager>();
    wallet.coinText = screen.AddCoinCounter("coinText", walletPlace);

    const Screen panels(scene, "Panels", stage.clicks, 10);
    Object& loadingObject = AddLoadingScreen(panels);
    Loading& loading = *loadingObject.Get<Loading>();

    screen.AddLabel("TaskModeTitle", "Beat the clock!", Placement::At(Anchor::top, {0, -140}, {1100, 140}),
                    Type::Headline(96));
    const std::vector<TaskLevel>& levels = TaskLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Two by two on the right, beside the doll and the baby, and clear of a banner along the bottom.
        const float x = 260 + 400.0f * (i % 2), y = i < 2 ? 150 : -210;
        // Card 3, for one, lands at x = 260 + 400 = 660, y = -210. With just two rows, a fifth
        // card would cover the third. The index is captured by value, as the click comes long
        // after the loop.
        screen
            .AddChoice(fmt::format("PlayLevel_{}", i), levels[i].icon, levels[i].name, Middle(x, y, 370, 340),
                       levels[i].color)
            .OnClick([&loading, i] { PlayLevel(loading, static_cast<int>(i)); });
    }
    screen.AddButton("Back", Icon::Back, Slot::TopLeft, Palette::coral).OnClick([&loading] {
        loading.boolmode = true;
        loading.GetObject().SetActive(true);
    });
}
