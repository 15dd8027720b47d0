#pragma once

#include "art/icons/icons.h"
#include "art/palette.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/ui/slots.h"

class AudioSource;
class LookPad;
class OffScreenIndicator;
class TouchStick;

/// Ways to set words.
namespace Type {

/// Ink, for panels, cards and plates.
TextStyle Body(float size = 52, Vec2 alignment = Anchor::centre);
/// Outlined, so that it reads on anything.
TextStyle Headline(float size = 72, Color color = Palette::white);

}  // namespace Type

/// A canvas or a part of one, to describe what is on it:
///
///     hud.AddButton("PickBtn", Icon::Hand, Slot::Action).OnClick(world, &Systemmanager::PickFunction);
///
/// It is a handle, and cheap to copy. Whatever is added is named as given, and later things lie on top.
class Screen {
public:
    /// A new canvas. Its buttons play `clicks`.
    Screen(Scene& scene, std::string name, Ref<AudioSource> clicks, int sortOrder = 0);

    /// The object that switches all of this on and off.
    Object& GetObject() const { return *root; }
    operator Ref<Object>() const { return root; }
    /// The inside of something that was added before, such as a button.
    Screen Inside(Object& object) const { return {*this, object, object}; }

    // Containers

    Screen AddGroup(std::string name, const Placement& place = Placement::Stretched()) const;
    Screen AddCard(std::string name, const Placement& place, Color color = Palette::sky) const;
    /// A cream strip for words, with an icon on its left end if one is given.
    Screen AddPlate(std::string name, const Placement& place, IconArt icon = nullptr) const;
    /// A board under a title ribbon that pops in over a dimmed screen and keeps fingers from what is behind. It starts
    /// switched off. At most 1800 by 860; its contents go 50 inside the edge, and 110 below the top.
    Screen AddPanel(std::string name, std::string title, Vec2 size, Color color = Palette::pink) const;
    /// Covers the whole screen, and keeps fingers from what is behind.
    Screen AddBackdrop(std::string name, Color color) const;

    // Controls

    Button& AddButton(std::string name, IconArt icon, const Placement& place, Color color = Palette::pink) const;
    /// The icon may be null.
    Button& AddPill(std::string name, IconArt icon, std::string caption, const Placement& place,
                    Color color = Palette::lime) const;
    /// A card to choose: a large icon over a caption.
    Button& AddChoice(std::string name, IconArt icon, std::string caption, const Placement& place,
                      Color color = Palette::sky) const;
    /// On a panel's top right corner. What it does is for the scene to wire.
    Button& AddCloseButton(std::string name) const;
    /// Upright when its place is taller than wide. Give it 120 across for the finger; it is drawn slimmer.
    Slider& AddSlider(std::string name, const Placement& place, Color color = Palette::pink) const;
    /// A box whose tick is the child `tickName`, which starts off and is for the scene to switch.
    Button& AddTickBox(std::string name, std::string tickName, const Placement& place) const;
    /// Named "Stick" and "LookPad".
    TouchStick& AddStick(const Placement& place = Slot::Stick) const;
    LookPad& AddLookPad() const;

    // Displays

    Text& AddLabel(std::string name, std::string text, const Placement& place,
                   const TextStyle& style = Type::Body()) const;
    Image& AddImage(std::string name, SpritePtr sprite, const Placement& place, Color color = Color::white) const;
    Image& AddIcon(std::string name, IconArt icon, const Placement& place) const;
    /// A plate with an icon; the name is the text's, and the plate is its parent.
    Text& AddCounter(const std::string& name, IconArt icon, const Placement& place, std::string text = "0") const;
    Text& AddCoinCounter(const std::string& name, const Placement& place = Slot::Balance) const;
    /// An empty bar; the name is the filling's, and the groove is its parent.
    Image& AddProgress(const std::string& name, const Placement& place, Color color = Palette::lime) const;
    /// The same as a slider that only shows its value.
    Slider& AddGauge(std::string name, const Placement& place, Color color = Palette::lime) const;
    Image& AddCrosshair(std::string name) const;
    OffScreenIndicator& AddIndicator(std::string name) const;
    /// Starts off. Switched on, it hides the screen, clears within `seconds` and switches itself off.
    Object& AddFade(std::string name, float seconds = 1, Color color = Palette::blush) const;

private:
    Screen(const Screen& parent, Object& root, Object& content)
        : root(&root), content(&content), clicks(parent.clicks) {}

    Assets& GetAssets() const;
    Screen AddSurface(std::string name, SpritePtr sprite, const Placement& place) const;
    Button& MakeButton() const;

    Object* root;
    Object* content;  // where additions go
    Ref<AudioSource> clicks;
};
