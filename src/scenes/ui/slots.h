#pragma once

#include "platform/ui/ui_rect.h"

/// The places of the HUD. They stay clear of each other, of the screen's edge and of `AdStrip` on every screen from
/// 4:3 to 21:9.
namespace Slot {

constexpr Placement Round(Vec2 anchor, Vec2 position, float size) {
    return Placement::At(anchor, position, Vec2(size));
}

inline constexpr Placement Stick = Round(Anchor::bottomLeft, {270, 250}, 420);
// In place of the stick.
inline constexpr Placement SteerLeft = Round(Anchor::bottomLeft, {170, 195}, 220);
inline constexpr Placement SteerRight = Round(Anchor::bottomLeft, {410, 195}, 220);

// Round the right thumb, easiest first.
inline constexpr Placement Action = Round(Anchor::bottomRight, {-190, 190}, 240);
inline constexpr Placement Action2 = Round(Anchor::bottomRight, {-420, 135}, 180);
inline constexpr Placement Action3 = Round(Anchor::bottomRight, {-400, 335}, 180);
inline constexpr Placement Action4 = Round(Anchor::bottomRight, {-195, 412}, 180);
inline constexpr Placement Action5 = Round(Anchor::bottomRight, {-600, 240}, 160);
inline constexpr Placement Action6 = Round(Anchor::bottomRight, {-580, 420}, 160);

inline constexpr Placement TopRight = Round(Anchor::topRight, {-105, -100}, 144);
inline constexpr Placement TopRight2 = Round(Anchor::topRight, {-257, -100}, 144);
inline constexpr Placement TopRight3 = Round(Anchor::topRight, {-409, -100}, 144);
inline constexpr Placement Balance = Placement::At(Anchor::topLeft, {245, -100}, {370, 96});
/// In place of the balance: a menu's way back.
inline constexpr Placement TopLeft = Round(Anchor::topLeft, {105, -100}, 144);

inline constexpr Placement Task = Placement::At(Anchor::top, {0, -100}, {900, 128});
inline constexpr Placement UnderTask = Placement::At(Anchor::top, {0, -222}, {520, 84});
/// For a pill that offers what is near, such as a ride: above the stick, clear of the doll, who stands in the middle
/// of the lower half, and of the phone, which opens down the right.
inline constexpr Placement Prompt = Placement::At(Anchor::bottomLeft, {565, 590}, {480, 140});
/// The button of a game played on a panel in the middle, below the panel.
inline constexpr Placement UnderPanel = Placement::At(Anchor::bottom, {0, 250}, {480, 140});
inline constexpr Placement AdStrip = Placement::At(Anchor::bottom, {0, 70}, {860, 140});

/// Down the right edge: three places, then three more beside them.
constexpr Placement RightEdge(int index) {
    return Round(Anchor::topRight, {-105 - 140 * (index / 3), -244 - 132 * (index % 3)}, 130);
}
constexpr Placement LeftEdge(int index) {
    return Round(Anchor::topLeft, {105 + 140 * (index / 3), -244 - 132 * (index % 3)}, 130);
}

/// From the middle of a panel, a card or the screen.
constexpr Placement Middle(float x, float y, float width, float height) { return {{x, y}, {width, height}}; }
constexpr Placement Middle(float x, float y, float size) { return Middle(x, y, size, size); }

}  // namespace Slot
