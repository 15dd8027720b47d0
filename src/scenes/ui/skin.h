#pragma once

#include "platform/core/assets.h"
#include "platform/ui/sprite.h"

/// The sweet-shop look of the UI's surfaces, in any colour.
namespace Skin {

SpritePtr RoundButton(Assets& assets, Color color);
SpritePtr PillButton(Assets& assets, Color color);
/// A cream board in a coloured frame.
SpritePtr Board(Assets& assets, Color frame);
/// A pastel tile with a white rim.
SpritePtr Card(Assets& assets, Color color);
SpritePtr Ribbon(Assets& assets, Color color);
/// A cream strip for words over the world.
SpritePtr Plate(Assets& assets);
/// The hollow of a bar or a tick box, and what fills a bar.
SpritePtr Groove(Assets& assets);
SpritePtr Filling(Assets& assets, Color color);
SpritePtr StickBase(Assets& assets);
SpritePtr Crosshair(Assets& assets);

}  // namespace Skin
