#include "frontend/loading.h"
#include "frontend/modemanager.h"
#include "platform/animation/animator.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"
#include "scenes/ui/common_panels.h"
#include "services/ad_panels.h"

using Slot::Middle;

void BuildModeScene(Scene& scene) {
    const MenuStage stage = AddMenuStage(scene, Sound::MenuMusic, {-3, 1.3f, 20.5f}, {0, 1.05f, 14});
    // Beside the cards rather than behind them, her bear in front of her at her right hand.
    AddMenuDoll(stage, 3.6f, -2.3f, 22, {0.5f, 0, 0.8f}).Get<Animator>()->Play("wave");

    AddAnalytics(scene);
    Modemanager& modes = stage.managers.Add<Modemanager>();
    modes.ClickSource = stage.clicks;
    modes.MusicSource = stage.music;

    const Screen& screen = stage.screen;
    screen.AddLabel("ModeTitle", "How do you want to play?", Placement::At(Anchor::top, {0, -150}, {1300, 140}),
                    Type::Headline(96));
    screen.AddChoice("ModeSelect_0", Icon::Flower, "Explore the town", Middle(-330, -60, 560, 560), Palette::mint)
        .OnClick(modes, &Modemanager::ModeSelect, 0);
    screen.AddButton("Back", Icon::Back, Slot::TopLeft, Palette::coral).OnClick(modes, &Modemanager::Back);

    const Screen panels(scene, "Panels", stage.clicks, 10);
    modes.Loading = AddLoadingScreen(panels);
    // The task mode has a menu of its own, which the loading screen reaches by its name.
    Loading& toTasks = *AddLoadingScreen(panels, "TaskModeLoading").Get<Loading>();
    // On the way to the task mode an interstitial is offered, as on the way from the main menu to the dolls.
    Button& tasks =
        screen.AddChoice("TaskMode", Icon::Clock, "Beat the clock", Middle(330, -60, 560, 560), Palette::sky);
    Show_Admob_InterstitialAd& offer = tasks.GetObject().Add<Show_Admob_InterstitialAd>();
    tasks.OnClick(offer, &Show_Admob_InterstitialAd::ShowInterStitial).OnClick([&toTasks] {
        toTasks.GameScene = "MainMenu";
        toTasks.GetObject().SetActive(true);
        toTasks.StartRoutine(toTasks.LoadScene());
    });
}
