#include "frontend/loading.h"
#include "frontend/modemanager.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"
#include "scenes/ui/common_panels.h"
#include "services/ad_panels.h"

using Slot::Middle;

namespace {

constexpr float dollAhead = 3.6f;  // metres in front of the camera

/// Keeps the doll to the left of the cards however wide the screen is: on a narrow screen the cards take a share of
/// its width, on a wide one of its height.
class BesideTheCards : public Component {
public:
    Ref<Camera> camera;
    Vec3 right;
    float across = 0;  // metres to the camera's right, where she stands now

private:
    static constexpr float share = 0.85f;    // of the half width, from the middle
    static constexpr float farthest = 2.3f;  // metres: on a wide screen she stays by the cards, her bear in view

    void OnFrame() override {
        const float halfWidth = dollAhead * std::tan(glm::radians(camera->fieldOfView / 2)) * camera->Aspect();
        const float wanted = -std::min(halfWidth * share, farthest);
        if (std::abs(wanted - across) < 0.01f) return;
        GetObject().SetPosition(GetObject().Position() + right * (wanted - across));
        across = wanted;
    }
};

}  // namespace

void BuildModeScene(Scene& scene) {
    const MenuStage stage = AddMenuStage(scene, Sound::MenuMusic, {-3, 1.3f, 20.5f}, {0, 1.05f, 14});
    // Beside the cards rather than behind them, her bear in front of her at her right hand.
    constexpr float across = -2.3f;
    Object& doll = AddMenuDoll(stage, dollAhead, across, 22, {0.5f, 0, 0.8f});
    doll.Get<Animator>()->Play("wave");
    BesideTheCards& place = doll.Add<BesideTheCards>();
    place.camera = stage.camera.Get<Camera>();
    place.right = glm::cross(Axis::up, Normalized(Flat(stage.camera.Forward())));
    place.across = across;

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
