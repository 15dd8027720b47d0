/*
 * Builds a screen's controls out of simpler parts. A typical function adds a surface, card or
 * group at the given place, puts icons and captions inside it, and hangs the working component on
 * that part's root. The button makers end in `MakeButton`, which gives them all the same click
 * sound. Inner sizes are mostly fractions of `place.size`, so those controls scale with their
 * place, while the slider's handle and the stick's parts have fixed sizes.
 */
#include "platform/audio/audio_source.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/touch_stick.h"
#include "scenes/ui/screen.h"
#include "scenes/ui/skin.h"

namespace {
constexpr float grooveThickness = 54, handleSize = 104;
}

Button& Screen::MakeButton() const {
    // The handler keeps its own `clicks`, since the `Screen` it comes from is often a local that
    // is gone before the first press. A screen without a click source gets silent buttons.
    return root->Add<Button>().OnPress([source = clicks] {
        if (source) source->Play();
    });
}

Button& Screen::AddButton(std::string name, IconArt icon, const Placement& place, Color color) const {
    const Screen face = AddSurface(std::move(name), Skin::RoundButton(GetAssets(), color), place);
    face.AddIcon("Icon", icon, {{0, place.size.y * 0.025f}, place.size * 0.64f});
    return face.MakeButton();
}

Button& Screen::AddPill(std::string name, IconArt icon, std::string caption, const Placement& place,
                        Color color) const {
    const Screen face = AddSurface(std::move(name), Skin::PillButton(GetAssets(), color), place);
    // A 480 by 140 pill with an icon sets aside 86.8 for it, so the caption is 480 - 86.8 - 84 =
    // 309.2 wide and moves 43.4 to the right. Without an icon the caption is centred.
    const float height = place.size.y, iconRoom = icon ? height * 0.62f : 0, lift = height * 0.035f;
    if (icon) face.AddIcon("Icon", icon, Slot::Round(Anchor::left, {height * 0.58f, lift}, height * 0.66f));
    face.AddLabel("Caption", std::move(caption),
                  Slot::Middle(iconRoom / 2, lift, place.size.x - iconRoom - height * 0.6f, height * 0.7f),
                  Type::Headline(height * 0.42f));
    return face.MakeButton();
}

Button& Screen::AddChoice(std::string name, IconArt icon, std::string caption, const Placement& place,
                          Color color) const {
    const Screen card = AddCard(std::move(name), place, color);
    // Measured before `caption` is moved away below. No caption takes no height, which leaves the
    // icon the whole card.
    const float captionHeight = caption.empty() ? 0 : std::min(place.size.y * 0.22f, 84.0f);
    const float iconSize = std::min(place.size.x, place.size.y - captionHeight) * 0.74f;
    card.AddIcon("Icon", icon, Slot::Middle(0, captionHeight * 0.45f + 4, iconSize));
    card.AddLabel("Caption", std::move(caption),
                  Placement::At(Anchor::bottom, {0, 28 + captionHeight / 2}, {place.size.x - 50, captionHeight}),
                  Type::Body(captionHeight * 0.7f));
    return card.MakeButton();
}

Button& Screen::AddCloseButton(std::string name) const {
    return AddButton(std::move(name), Icon::Close, Slot::Round(Anchor::topRight, {-36, -36}, 136), Palette::cherry);
}

Slider& Screen::AddSlider(std::string name, const Placement& place, Color color) const {
    const bool vertical = place.size.y > place.size.x;
    const float length = std::max(place.size.x, place.size.y);
    const Screen area = AddGroup(std::move(name), place);
    auto& slider = area.root->Add<Slider>();
    slider.vertical = vertical;

    Image& filling = area.AddProgress("Fill", Slot::Middle(0, 0, length - handleSize / 2, grooveThickness), color);
    // The fill is laid out lengthwise in either case. Turning its parent stands the fill up
    // together with whatever else that parent holds.
    if (vertical) filling.GetObject().Parent()->Rotate(Euler(0, 0, 90));
    slider.fill = filling;
    // One handle shorter than the place on both axes: of a length of 600, 496 is left, and a
    // handle centred on either end reaches 248 + 52 = 300, the place's own edge.
    slider.handle = area.AddGroup("Travel", {{}, place.size - handleSize})
                        .AddImage("Handle", Skin::RoundButton(GetAssets(), Palette::gold), {{}, Vec2(handleSize)})
                        .Get<UiRect>();
    return slider;
}

Slider& Screen::AddGauge(std::string name, const Placement& place, Color color) const {
    const Screen area = AddGroup(std::move(name), place);
    auto& gauge = area.root->Add<Slider>();
    gauge.interactable = false;
    gauge.fill = area.AddProgress("Fill", Placement::Stretched(), color);
    return gauge;
}

Button& Screen::AddTickBox(std::string name, std::string tickName, const Placement& place) const {
    const Screen box = AddCard(std::move(name), place, Palette::lilac);
    box.AddIcon(std::move(tickName), Icon::Tick, {{0, 5}, place.size * 0.7f}).GetObject().SetActive(false);
    return box.MakeButton();
}

TouchStick& Screen::AddStick(const Placement& place) const {
    const Screen area = AddGroup("Stick", place);
    area.AddImage("Base", Skin::StickBase(GetAssets()), Slot::Middle(0, 0, 330));
    const Screen knob = area.AddSurface("Knob", Skin::RoundButton(GetAssets(), Palette::pink), Slot::Middle(0, 0, 170));
    knob.AddIcon("Icon", Icon::Star, Slot::Middle(0, 5, 96));
    auto& stick = area.root->Add<TouchStick>();
    // The star is a child of the knob and travels with it, while the base stays put.
    stick.knob = knob.root->Get<UiRect>();
    return stick;
}

LookPad& Screen::AddLookPad() const { return AddGroup("LookPad").root->Add<LookPad>(); }
