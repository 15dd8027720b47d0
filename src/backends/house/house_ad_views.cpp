/*
 * Builds house ads out of UI objects: small views for banners and medium rectangles, and
 * full-screen ads over a backdrop. Small helpers add one image or text each, and the dressing
 * functions lay them out on a card. Everything hangs from the canvas that MakeAdCanvas returns:
 * small views go under its "Views" child, full-screen ads straight under the canvas. The builders
 * hand back buttons and texts without any click handlers, so the caller wires them up, switches
 * them on and fills in the countdown.
 */
#include "backends/house/house_ad_views.h"

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

constexpr int canvasOrder = 10000;  // above every canvas of the game

// Gives no sprite when the art has no painter for this shape. Callers pass the same colour to the
// image as well.
SpritePtr Surface(const std::function<SpritePtr(Color)>& paint, Color color) { return paint ? paint(color) : nullptr; }

// Works on a copy, so one style of the art can serve texts of several sizes.
TextStyle Styled(const TextStyle& style, float size, Vec2 alignment = Anchor::centre) {
    TextStyle sized = style;
    sized.size = size;
    sized.alignment = alignment;
    return sized;
}

Image& AddImage(Object& parent, std::string name, const Placement& place, SpritePtr sprite, Color color) {
    return AddUiChild(parent, std::move(name), place).Add<Image>(std::move(sprite), color);
}

Text& AddText(Object& parent, std::string name, const Placement& place, std::string text, const TextStyle& style) {
    return AddUiChild(parent, std::move(name), place).Add<Text>(std::move(text), style);
}

/// A tile that can be told from the game at a glance: it says it is an ad.
void AddBadge(Object& parent, const AdArt& art, const Placement& place) {
    Object& badge = AddImage(parent, "AdBadge", place, Surface(art.pill, art.badge), art.badge).GetObject();
    AddText(badge, "Label", Placement::Stretched({8, 4}), "Ad", Styled(art.label, place.size.y * 0.62f));
}

// Without a picture nothing is added and its space stays empty; the words don't move over.
void AddPicture(Object& parent, const AdArt::Attraction& attraction, const Placement& place) {
    if (attraction.picture) AddImage(parent, "Picture", place, attraction.picture, Color::white);
}

// Only a look: the pill has no button of its own, because the card or view around it takes the
// click.
Object& AddPill(Object& parent, const AdArt& art, const Placement& place, std::string caption) {
    Object& pill =
        AddImage(parent, "Play", place, Surface(art.pill, Color::Hex(0x8fd94f)), Color::Hex(0x8fd94f)).GetObject();
    AddText(pill, "Label", Placement::Stretched({24, 10}), std::move(caption), Styled(art.label, place.size.y * 0.5f));
    return pill;
}

// Nearly all measures are multiples of the height. A standard banner has 848 by 128 inside its
// margin, so the words start at 153.6 and are 451.2 wide.
void DressBanner(Object& card, const AdArt& art, const AdArt::Attraction& attraction, Vec2 size) {
    const float h = size.y;
    // The picture reaches from 0.16 to 1.08 heights, which keeps it clear of the words at 1.2.
    AddPicture(card, attraction, Placement::At(Anchor::left, {h * 0.62f, 0}, Vec2(h * 0.92f)));
    const float wordsLeft = h * 1.2f, wordsWidth = size.x - wordsLeft - h * 1.9f;
    AddText(card, "Title", {{wordsLeft, h * 0.16f}, {wordsWidth, h * 0.42f}, Anchor::left, Anchor::left, Anchor::left},
            attraction.title, Styled(art.title, h * 0.36f, Anchor::left));
    AddText(card, "Line", {{wordsLeft, -h * 0.22f}, {wordsWidth, h * 0.34f}, Anchor::left, Anchor::left, Anchor::left},
            attraction.line, Styled(art.body, h * 0.24f, Anchor::left));
    // The pill is centred 0.95 heights from the right edge and reaches 1.7 heights in, within the
    // 1.9 that the words leave free.
    AddPill(card, art, Placement::At(Anchor::right, {-h * 0.95f, 0}, {h * 1.5f, h * 0.62f}), "Play");
    // The badge has a fixed size whatever the banner's: its left edge is 4 and its top 1 inside
    // the card.
    AddBadge(card, art, Placement::At(Anchor::topLeft, {34, -16}, {60, 30}));
}

// Stacks picture, title, line and button downwards. Heights and type sizes are fractions of the
// card's height, so a card 380 high gets a title of size 41.8; the words' and button's widths
// follow its width.
void DressMediumRectangle(Object& card, const AdArt& art, const AdArt::Attraction& attraction, Vec2 size) {
    AddPicture(card, attraction, Placement::At(Anchor::top, {0, -size.y * 0.3f}, Vec2(size.y * 0.42f)));
    AddText(card, "Title", Placement::At(Anchor::centre, {0, -size.y * 0.06f}, {size.x - 60, size.y * 0.14f}),
            attraction.title, Styled(art.title, size.y * 0.11f));
    AddText(card, "Line", Placement::At(Anchor::centre, {0, -size.y * 0.2f}, {size.x - 60, size.y * 0.12f}),
            attraction.line, Styled(art.body, size.y * 0.065f));
    AddPill(card, art, Placement::At(Anchor::bottom, {0, size.y * 0.13f}, {size.x * 0.5f, size.y * 0.16f}), "Play");
    AddBadge(card, art, Placement::At(Anchor::topLeft, {48, -28}, {76, 40}));
}

}  // namespace

Object& MakeAdCanvas(Scene& scene) {
    Object& canvas = scene.Add("HouseAds");
    canvas.Add<Canvas>(canvasOrder);
    canvas.KeepAcrossScenes();
    AddUiChild(canvas, "Views");  // below every full-screen ad, whenever either comes
    return canvas;
}

Placement PlaceView(AdPosition position, Vec2 size) {
    // Indexed by the value of the position, so the order here must match the enumerators of
    // AdPosition, and a new one needs its own entry.
    static constexpr Vec2 anchors[] = {Anchor::topLeft,    Anchor::top,    Anchor::topRight,
                                       Anchor::centre,     Anchor::left,   Anchor::right,
                                       Anchor::bottomLeft, Anchor::bottom, Anchor::bottomRight};
    const Vec2 anchor = anchors[static_cast<int>(position)];
    // Inward from the anchor by half the size, so that the view touches the edge it is anchored to.
    const Vec2 inward = (Vec2(0.5f) - anchor) * size;
    // A view of 860 by 140 at the bottom has the anchor (0.5, 0), which gives (0, 70): its centre
    // sits half its height above the edge.
    return Placement::At(anchor, inward, size);
}

Button& MakeViewAd(Object& canvas, std::string name, AdFormat format, const AdArt& art,
                   const AdArt::Attraction& attraction, Color background, Vec2 size, AdPosition position) {
    // The canvas must have this child, as one from MakeAdCanvas does.
    Object& views = *canvas.FindChild("Views");
    Object& view = AddImage(views, std::move(name), PlaceView(position, size), nullptr, background).GetObject();
    view.SetActive(false);
    const float margin = format == AdFormat::Banner ? 6 : 10;
    Object& card = AddImage(view, "Card", Placement::Stretched(Vec2(margin)), Surface(art.card, attraction.color),
                            attraction.color)
                       .GetObject();
    // The margin is taken off both sides: 860 by 140 becomes 848 by 128 for a banner.
    const Vec2 inside = size - 2 * margin;
    format == AdFormat::Banner ? DressBanner(card, art, attraction, inside)
                               : DressMediumRectangle(card, art, attraction, inside);
    // The button sits on the outer object, so the margin around the card belongs to it too.
    return view.Add<Button>();
}

// The format changes only whether the line about the reward appears; the layout is otherwise the
// same for all full-screen ads.
FullScreenView MakeFullScreenAd(Object& canvas, AdFormat format, const AdArt& art,
                                const AdArt::Attraction& attraction) {
    Image& backdrop = AddImage(canvas, "FullScreenAd", Placement::Stretched(), nullptr, art.dimming);
    // The backdrop fills the canvas, so touches beside the card stop here as well.
    backdrop.blocksTouches = true;
    Object& root = backdrop.GetObject();

    const Vec2 size{1440, 800};
    Object& card =
        AddImage(root, "AdCard", {{0, -10}, size}, Surface(art.card, attraction.color), attraction.color).GetObject();
    AddPicture(card, attraction, {{-390, 10}, Vec2(500)});
    AddText(card, "Title", {{250, 170}, {780, 130}}, attraction.title, Styled(art.title, 92));
    AddText(card, "Line", {{250, 30}, {780, 140}}, attraction.line, Styled(art.body, 54));
    const bool rewarded = format == AdFormat::Rewarded;
    if (rewarded)
        AddText(card, "Reward", {{250, -90}, {780, 70}}, "Watch to the end for your reward", Styled(art.body, 40));
    AddPill(card, art, {{250, -230}, {460, 150}}, "Play now");
    AddBadge(card, art, Placement::At(Anchor::topLeft, {90, -56}, {120, 64}));

    FullScreenView view{.root = &root, .card = &card.Add<Button>()};
    // The countdown and the close button share one centre in the corner. Only one of them is meant
    // to be on at a time, and the caller swaps them.
    Object& timer = AddImage(card, "Countdown", Placement::At(Anchor::topRight, {-80, -80}, Vec2(120)),
                             Surface(art.button, Color::white), Color::white)
                        .GetObject();
    view.countdown = &AddText(timer, "Seconds", Placement::Stretched({16, 16}), "", Styled(art.body, 60));
    Object& close = AddImage(card, "CloseAd", Placement::At(Anchor::topRight, {-80, -80}, Vec2(130)),
                             Surface(art.button, Color::Hex(0xee4a58)), Color::Hex(0xee4a58))
                        .GetObject();
    // Art without a close icon gets a letter instead, so the button is still marked.
    if (art.closeIcon)
        AddImage(close, "Icon", Placement::Stretched({26, 26}), art.closeIcon, Color::white);
    else
        AddText(close, "Icon", Placement::Stretched({20, 20}), "X", Styled(art.label, 72));
    // Stays off until the caller finds that the countdown is over.
    close.SetActive(false);
    view.close = &close.Add<Button>();
    return view;
}
