/*
 * Builds the game's interface out of skinned images, texts and nested groups. A Screen is a pair
 * of pointers, one to the object that is switched on and off and one to the object that receives
 * additions, plus the click sound it hands down to the screens made from it. The container methods
 * return a new Screen for what they added, so layouts nest by calling on the result, while the
 * display methods return the component or object to wire. The objects belong to the scene, so a
 * Screen must not be used after they are gone.
 */
#include "scenes/ui/screen.h"

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/off_screen_indicator.h"
#include "scenes/ui/motion.h"
#include "scenes/ui/skin.h"

namespace {

constexpr Color dimming = Palette::ink.WithAlpha(0.6f);
constexpr float ribbonHeight = 170;

}  // namespace

TextStyle Type::Body(float size, Vec2 alignment) { return {size, Palette::ink, alignment}; }

TextStyle Type::Headline(float size, Color color) {
    return {.size = size, .color = color, .outline = 0.085f, .outlineColor = Palette::ink, .shadow = 0.06f};
}

// `content` is initialised from the member `root`, which works because `root` is declared first in
// the class; keep that order.
Screen::Screen(Scene& scene, std::string name, Ref<AudioSource> clicks, int sortOrder)
    : root(&scene.Add(std::move(name))), content(root), clicks(clicks) {
    root->Add<Canvas>(sortOrder);
}

Assets& Screen::GetAssets() const { return root->GetScene().GetAssets(); }

Screen Screen::AddGroup(std::string name, const Placement& place) const {
    return Inside(AddUiChild(*content, std::move(name), place));
}

Screen Screen::AddSurface(std::string name, SpritePtr sprite, const Placement& place) const {
    return Inside(AddImage(std::move(name), std::move(sprite), place).GetObject());
}

Screen Screen::AddCard(std::string name, const Placement& place, Color color) const {
    return AddSurface(std::move(name), Skin::Card(GetAssets(), color), place);
}

Screen Screen::AddPlate(std::string name, const Placement& place, IconArt icon) const {
    const Screen plate = AddSurface(std::move(name), Skin::Plate(GetAssets()), place);
    // The icon is sized from the placement, not from the finished layout, so `place` needs a real
    // height. At 100 the icon is 130 across and stands out beyond the strip.
    const float height = place.size.y;
    if (icon) plate.AddIcon("Icon", icon, Slot::Round(Anchor::left, {height * 0.38f, 2}, height * 1.3f));
    return plate;
}

Screen Screen::AddBackdrop(std::string name, Color color) const {
    Image& backdrop = AddImage(std::move(name), nullptr, Placement::Stretched(), color);
    backdrop.blocksTouches = true;
    return Inside(backdrop.GetObject());
}

Screen Screen::AddPanel(std::string name, std::string title, Vec2 size, Color color) const {
    const Screen backdrop = AddBackdrop(std::move(name), dimming);
    // Off from the start, so FadeIn takes its starting time when the panel is opened, not when it
    // is built.
    backdrop.root->SetActive(false).Add<FadeIn>();

    const Screen board = backdrop.AddSurface("Board", Skin::Board(GetAssets(), color), {{0, -10}, size});
    board.root->Add<PopIn>();
    // The ribbon is 240 narrower than the board, within limits: a board of 1100 gets 860, one of
    // 700 gets 560 and one of 1800 gets 900. The title then keeps 190 clear of the ribbon's ends
    // in all.
    const Vec2 ribbonSize{std::clamp(size.x - 240, 560.0f, 900.0f), ribbonHeight};
    board.AddSurface("Ribbon", Skin::Ribbon(GetAssets(), color), Placement::At(Anchor::top, {0, -14}, ribbonSize))
        .AddLabel("Title", std::move(title), Slot::Middle(0, 16, ribbonSize.x - 190, 104), Type::Headline(76));
    // Switching acts on the backdrop and takes the board along, while whatever the caller adds
    // lands on the board.
    return {*this, *backdrop.root, *board.root};
}

Text& Screen::AddLabel(std::string name, std::string text, const Placement& place, const TextStyle& style) const {
    return AddUiChild(*content, std::move(name), place).Add<Text>(std::move(text), style);
}

Image& Screen::AddImage(std::string name, SpritePtr sprite, const Placement& place, Color color) const {
    return AddUiChild(*content, std::move(name), place).Add<Image>(std::move(sprite), color);
}

Image& Screen::AddIcon(std::string name, IconArt icon, const Placement& place) const {
    return AddImage(std::move(name), IconSprite(GetAssets(), icon), place);
}

Text& Screen::AddCounter(const std::string& name, IconArt icon, const Placement& place, std::string text) const {
    const float height = place.size.y;
    // The label is narrowed by 0.7 of the height and moved right by half of that, which leaves the
    // left end to the icon. At a height of 80 that is 56 and 28, with text of 46.4; from a height
    // of about 97 the text stays at 56.
    Placement beside = Placement::Stretched({height * 0.7f, height * 0.1f});
    beside.position = {height * 0.35f, 3};
    return AddPlate(name + "Plate", place, icon)
        .AddLabel(name, std::move(text), beside, Type::Body(std::min(height * 0.58f, 56.0f)));
}

Text& Screen::AddCoinCounter(const std::string& name, const Placement& place) const {
    return AddCounter(name, Icon::Coin, place);
}

Image& Screen::AddProgress(const std::string& name, const Placement& place, Color color) const {
    Image& filling = AddSurface(name + "Groove", Skin::Groove(GetAssets()), place)
                         .AddImage(name, Skin::Filling(GetAssets(), color), Placement::Stretched());
    // The caller gets the filling to set its amount. To hide the whole bar, switch off its parent,
    // the groove.
    filling.SetFillAmount(0);
    return filling;
}

Image& Screen::AddCrosshair(std::string name) const {
    return AddImage(std::move(name), Skin::Crosshair(GetAssets()), Slot::Middle(0, 0, 104));
}

OffScreenIndicator& Screen::AddIndicator(std::string name) const {
    Placement belowTask = Placement::Stretched({420, 200});
    belowTask.position.y = -10;
    auto& indicator = AddGroup(std::move(name), belowTask).root->Add<OffScreenIndicator>();
    indicator.marker = IconSprite(GetAssets(), Icon::Marker);
    indicator.arrow = IconSprite(GetAssets(), Icon::Pointer);
    return indicator;
}

Object& Screen::AddFade(std::string name, float seconds, Color color) const {
    Object& fade = AddImage(std::move(name), nullptr, Placement::Stretched(), color).GetObject();
    // FadeAway divides by `seconds`, so it must be above zero. With 2, the colour holds for 0.6
    // seconds, clears until 2, and the object then goes off, ready to be switched on again. Unlike
    // AddBackdrop, this does not ask the image to block touches.
    fade.SetActive(false).Add<FadeAway>(seconds);
    return fade;
}
