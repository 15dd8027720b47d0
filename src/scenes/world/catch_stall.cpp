#include "art/town/street_furniture.h"
#include "gameplay/baby/mission_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/minigame/mini_game_controller.h"
#include "gameplay/world/offobject.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/ui/motion.h"
#include "scenes/ui/skin.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using Slot::Middle;

namespace {

const Transform stall = At({-9.5f, 0, 1}, 90);
constexpr int goodGame = 3;  // catches that count as a win for the baby's chain
// Canvas units.
constexpr Vec2 field{300, 100};  // where the star's middle wanders: a lane across the heart
constexpr float heartSize = 190, starSize = 96;
constexpr float starSpeed = 200;  // canvas units a second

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
    // The star wanders along a lane not much wider than the heart, so that it comes over the heart every few seconds,
    // and a catch counts wherever the star's middle is on the heart. All of the star stays on the card about it, and
    // the clock and the score sit below the field.
    const Screen panel = world.hud.AddGroup("miniGamePanel", Middle(0, 60, field.x, field.y));
    constexpr float below = -field.y / 2 - 110, labelWidth = 300;
    panel.AddCard("Board",
                  Middle(0, (field.y / 2 + 100 + below - 60) / 2, 2 * labelWidth + 140, field.y / 2 + 160 - below),
                  Palette::butter);
    // The lane the star runs along, under the heart.
    panel.AddImage("Lane", Skin::Groove(world.assets), Middle(0, 0, field.x + starSize, field.y + starSize),
                   Palette::white.WithAlpha(0.6f));
    game.miniGamePanel = panel;
    game.moveSpeed = starSpeed;
    game.catchRange = heartSize * 0.42f;
    game.targetArea = panel.AddIcon("targetArea", Icon::Heart, Middle(0, 0, heartSize));
    game.targetArea->color = Palette::white.WithAlpha(0.75f);
    game.movingObject = panel.AddIcon("movingObject", Icon::Star, Middle(-field.x / 2, field.y / 2, starSize));
    game.timerText =
        panel.AddLabel("timerText", "", Middle(-labelWidth / 2 - 20, below, labelWidth, 70), Type::Body(42));
    game.scoreText =
        panel.AddLabel("scoreText", "", Middle(labelWidth / 2 + 20, below, labelWidth, 70), Type::Body(42));
    game.catchButton = world.walker.AddPill("TryCatch", Icon::Hand, "Catch!", Slot::UnderPanel, Palette::orange)
                           .OnClick(game, &MiniGameController::TryCatch);
    game.catchButton->GetObject().SetActive(false);
}

/// For a few seconds after a round, a card over the stall says how it went.
Text& AddResultCard(World& world) {
    const Screen card = world.hud.AddCard("CatchResult", Middle(0, 60, 620, 250), Palette::butter);
    card.GetObject().SetActive(false).Add<PopIn>();
    offobject& fades = card.GetObject().Add<offobject>();
    fades.off = true;
    fades.time = 3.5f;
    card.AddIcon("Star", Icon::Star, Middle(-220, 0, 120));
    return card.AddLabel("ResultText", "", Middle(60, 0, 440, 200), Type::Body(50));
}

std::string ResultOf(int catches) {
    const char* verdict = catches >= goodGame ? "You won!" : catches == goodGame - 1 ? "So close!" : "Try again!";
    return fmt::format("{}\nCatches: {}/3", verdict, catches);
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
    Text& result = AddResultCard(world);
    hooks.disabled.Add([&game, &near, &start = start.GetObject(), walkingControls, &result] {
        walkingControls(true);
        result.text = ResultOf(game.score);
        result.GetObject().Parent()->SetActive(true);
        game.catchButton->GetObject().SetActive(false);
        start.SetActive(near.inside);
        if (game.score >= goodGame && MissionManager::Instance) MissionManager::Instance->OnMiniGameSuccess();
    });
}
