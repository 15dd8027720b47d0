#include "art/town/street_furniture.h"
#include "gameplay/baby/mission_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/minigame/mini_game_controller.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "scenes/ui/motion.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using Slot::Middle;

namespace {

const Transform stall = At({-9.5f, 0, 1}, 90);
constexpr int goodGame = 3;  // catches that count as a win for the baby's chain

/// Offers its button while the doll stands at the stall.
class StallZone : public Component {
public:
    Ref<Object> offer;
    Ref<Object> board;  // while it is up, the game's own button stands in the offer's place
    bool inside = false;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) Show(inside = true);
    }
    void OnTriggerLeave(Collider& other) override {
        if (other.HasTag("Player")) Show(inside = false);
    }
    void Show(bool near) { offer->SetActive(near && !board->IsOn()); }
};

void AddBoard(World& world, MiniGameController& game) {
    // The marker wanders over the board's middle, so that all of it stays on the card drawn about it.
    const Screen panel = world.hud.AddGroup("miniGamePanel", Middle(0, 20, 780, 300));
    panel.AddCard("Board", Middle(0, 0, 900, 440), Palette::butter);
    game.miniGamePanel = panel;
    game.targetArea = panel.AddIcon("targetArea", Icon::Heart, Middle(0, 0, 130));
    game.targetArea->color = Palette::white.WithAlpha(0.75f);
    game.movingObject = panel.AddIcon("movingObject", Icon::Star, Middle(-250, 120, 110));
    game.timerText = panel.AddLabel("timerText", "", Middle(-290, -170, 260, 70), Type::Body(42));
    game.scoreText = panel.AddLabel("scoreText", "", Middle(270, -170, 300, 70), Type::Body(42));
    game.catchButton = world.walker.AddPill("TryCatch", Icon::Hand, "Catch!", Slot::UnderPanel, Palette::orange)
                           .OnClick(game, &MiniGameController::TryCatch);
    game.catchButton->GetObject().SetActive(false);
}

}  // namespace

void AddCatchStall(World& world) {
    Object& stallObject = world.town.AddChild("CatchStall", stall);
    MiniGameController& game = stallObject.Add<MiniGameController>();
    AddBoard(world, game);
    world.ui.miniGamePanel = game.miniGamePanel;

    Button& start = world.walker.AddPill("StartGame", Icon::Star, "Catch game", Slot::Prompt, Palette::sky)
                        .OnClick(game, &MiniGameController::StartGame);
    start.GetObject().SetActive(false).Add<PopIn>();
    Object& zone = stallObject.AddChild("StallZone", Vec3(0, 0, 1.2f)).SetLayer(Layer::Zone);
    zone.Add<Collider>(Shape::Sphere(1.8f), Axis::up).SetTrigger();
    StallZone& near = zone.Add<StallZone>();
    near.offer = start.GetObject();
    near.board = game.miniGamePanel;

    // While a game runs, its button stands where the offer was; a good game feeds the baby's chain.
    // The doll stands at the stall meanwhile, so her walking controls step aside.
    Hooks& hooks = game.miniGamePanel->Add<Hooks>();
    const auto walkingControls = [&walker = world.walker.GetObject()](bool shown) {
        for (const char* control : {"LookPad", "Stick", "Jump", "Sprint", "Aim"})
            if (const Ref<Object> found = walker.FindChild(control)) found->SetActive(shown);
    };
    hooks.enabled.Add([&start = start.GetObject(), &game, walkingControls] {
        start.SetActive(false);
        game.catchButton->GetObject().SetActive(true);
        walkingControls(false);
    });
    hooks.disabled.Add([&game, &near, &start = start.GetObject(), walkingControls] {
        walkingControls(true);
        game.catchButton->GetObject().SetActive(false);
        start.SetActive(near.inside);
        if (game.score >= goodGame && MissionManager::Instance) MissionManager::Instance->OnMiniGameSuccess();
    });
}
