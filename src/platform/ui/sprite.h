#pragma once

#include "platform/graphics/texture.h"
#include "platform/ui/ui_rect.h"

/// A picture for the UI: either painted on demand at the size it is shown, or a region of a texture.
struct Sprite {
    Vec2 size{100};  // canvas units
    /// The width and height of the corners, which keep their shape while the rest stretches. With a width alone, the
    /// two ends scale with the height, as a pill's do.
    Vec2 border{0};
    std::function<Bitmap(int width, int height)> paint;

    TexturePtr texture;
    Rect region{{0, 0}, {1, 1}};  // texture coordinates
};

using SpritePtr = std::shared_ptr<const Sprite>;
