/*
 * Builds the scene in which the player looks through the dolls, buys one or tries one. The `dolls`
 * table feeds both the cards and the lists handed to SelectionManager, so one index means the same
 * doll in all of them. The builder adds the manager first, since the widgets need it twice: their
 * clicks are bound to its methods, and their objects are stored in its fields. The rewarded panel
 * has to exist before the buttons, because the "Try free" pill calls the component on it.
 */
#include "art/characters/figure.h"
#include "art/effects.h"
#include "frontend/selection_manager.h"
#include "gameplay/world/offobject.h"
#include "platform/animation/animator.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"
#include "scenes/ui/common_panels.h"
#include "services/ad_panels.h"

using Slot::Middle;

namespace {

struct DollOnShow {
    const char* name;
    IconArt portrait;
    Color card;
    const char* greeting;  // the state she shows herself with
    int price;             // coins
};

// The row number is the doll's index: cards pass it to ClickModel, and it also picks the texture
// through DollTexture. A row put in the middle therefore moves the later dolls on to other
// textures.
constexpr DollOnShow dolls[] = {
    {"Rosie", Icon::DollPigtails, Palette::pink, "wave", 0},
    {"Sunny", Icon::DollPuffs, Palette::butter, "twirl", 150},
    {"Coral", Icon::DollPonytail, Palette::mint, "curtsy", 300},
    {"Violet", Icon::DollLongHair, Palette::lilac, "cheer", 500},
};

void AddDollCards(SelectionManager& selection, const Screen& screen) {
    const float spacing = 250;
    for (int i = 0; i < std::ssize(dolls); ++i) {
        // Four cards centred on -150: i = 0 gives -525 and i = 3 gives 225. The 1.5 is half of 4 -
        // 1, so it has to follow the number of dolls.
        const float x = (i - 1.5f) * spacing - 150;
        screen
            .AddChoice(fmt::format("ClickModel_{}", i), dolls[i].portrait, dolls[i].name,
                       Placement::At(Anchor::bottom, {x, 300}, {220, 250}), dolls[i].card)
            .OnClick(selection, &SelectionManager::ClickModel, i);
        // Pushed in the same loop as the cards, so Hover[i] is the marker above card i.
        selection.Hover.push_back(
            screen.AddIcon("Hover", Icon::Down, Placement::At(Anchor::bottom, {x, 480}, Vec2(80))).GetObject());
    }
}

void AddChoiceButtons(SelectionManager& selection, const Screen& screen, RewardedLoadingAds& rewarded) {
    // "Play" and "Try free" both take `lower`, so only one of them can be on view without covering
    // the other. The price pill stands 180 higher, which leaves a gap of 20 between pills 160
    // high.
    const Placement right = Placement::At(Anchor::bottomRight, {-290, 330}, {460, 160});
    const Placement lower = Placement::At(Anchor::bottomRight, {-290, 150}, {460, 160});
    selection.Selectbtn = screen.AddPill("Selectbtn", Icon::Play, "Play", lower)
                              .OnClick(selection, &SelectionManager::DollSelect)
                              .GetObject();
    const Screen buy = screen.Inside(screen.AddPill("CarsBuy", Icon::Coin, "", right, Palette::orange)
                                         .OnClick(selection, &SelectionManager::BuyDoll)
                                         .GetObject());
    selection.CarsBuy = buy;
    selection.CashRequired = buy.AddLabel("CashRequired", "0", Middle(40, 6, 260, 110), Type::Headline(70));
    // The rewarded panel is told to lead to a video before the button switches it on.
    selection.WatchVideo = screen.AddPill("WatchVideo", Icon::Video, "Try free", lower, Palette::violet)
                               .OnClick(rewarded, &RewardedLoadingAds::setvalue, 1)
                               .OnClick(selection, &SelectionManager::WatchUnlock)
                               .GetObject();

    // The underscore is there because `short` is a keyword.
    Object& short_ =
        screen
            .AddLabel("LowCashText", "Not enough coins yet!",
                      Placement::At(Anchor::bottomRight, {-330, 485}, {520, 80}), Type::Headline(46, Palette::cherry))
            .GetObject();
    offobject& timer = short_.Add<offobject>();
    timer.off = true;
    timer.time = 2;
    selection.LowCashText = short_.SetActive(false);
}

}  // namespace

void BuildSelectionScene(Scene& scene) {
    // The camera looks down by about 16 degrees, a drop of 1.18 m over 4 m, which lifts the doll
    // in the picture, above the cards along the bottom.
    const MenuStage stage = AddMenuStage(scene, Sound::MenuMusic, {-0.6f, 1.3f, -30.9f}, {-1.6f, 0.12f, -27});
    Object& doll = AddMenuDoll(stage, 3, -0.25f);

    AddAnalytics(scene);
    SelectionManager& selection = stage.managers.Add<SelectionManager>();
    selection.ClickSource = stage.clicks;
    selection.MusicSource = stage.music;
    selection.DollModel = doll;
    selection.DollMaterial = DollMaterial(scene.GetAssets());
    for (int i = 0; i < std::ssize(dolls); ++i) {
        selection.DollTexture.push_back(DollTexture(scene.GetAssets(), i));
        selection.ani.push_back(dolls[i].greeting);
        selection.prices.push_back(dolls[i].price);
    }
    selection.totalDolls = static_cast<int>(std::size(dolls));

    Object& sparkle = doll.AddChild("loadingParticle");
    AddEffect(sparkle, Effect::SparkleMarker);
    selection.loadingParticle = sparkle;
    Object& confetti = doll.AddChild("PurchaseParticle").SetActive(false);
    AddEffect(confetti, Effect::Confetti);
    offobject& confettiTimer = confetti.Add<offobject>();
    confettiTimer.off = true;
    confettiTimer.time = 3;
    selection.PurchaseParticle = confetti;

    const Screen& screen = stage.screen;
    screen.AddButton("BackBt", Icon::Back, Slot::TopLeft, Palette::coral).OnClick(selection, &SelectionManager::BackBt);
    selection.cash = screen.AddCoinCounter("cash", Placement::At(Anchor::topRight, {-245, -100}, {370, 96}));
    screen.AddButton("PreviousDoll", Icon::Left, Slot::Round(Anchor::left, {150, 40}, 170), Palette::sky)
        .OnClick(selection, &SelectionManager::PreviousDoll);
    screen.AddButton("NextDoll", Icon::Right, Slot::Round(Anchor::right, {-150, 40}, 170), Palette::sky)
        .OnClick(selection, &SelectionManager::NextDoll);
    const Screen panels(scene, "Panels", stage.clicks, 10);
    selection.Loading = AddLoadingScreen(panels);
    selection.LoadingAds = AddRewardedPanel(panels);
    AddDollCards(selection, screen);
    // Reads the component from LoadingAds, so the panel must have been assigned by now.
    AddChoiceButtons(selection, screen, *selection.LoadingAds->Get<RewardedLoadingAds>());
}
