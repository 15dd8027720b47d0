#pragma once

#include "art/painter.h"
#include "art/palette.h"

/// Faces are painted in degrees round the head from between the eyes: x sideways and y down.
struct Face {
    Color skin;
    Color iris = Palette::cocoa;
    Color brows = Palette::cocoa;
    float eyeSize = 1;
    float browSlant = 0;  // degrees; positive looks stern
    bool lashes = false;
    bool catMouth = false;
    std::function<void(Painter&)> markings;  // under the eyes and mouth
    std::function<void(Painter&)> glasses;   // over them
};

/// Everything about a figure that is painted and not modelled.
struct Look {
    Face face;
    Color hair = Palette::cocoa;
    /// Paints half of the clothes: x runs from 0 in front to 180 behind, y from the collar down to `clothLength`.
    std::function<void(Painter&)> cloth;
    float clothLength = 120;
    /// Flat colours, from `Swatch::FirstOwn` on. A clear one hides whatever is dyed with it.
    std::vector<Color> swatches;
};

namespace Swatch {
enum : int { White, Skin, Hair, FirstOwn };
}

namespace SkinTone {
inline constexpr Color fair = Color::Hex(0xffdfc8), rosy = Color::Hex(0xffd3b6), tan = Color::Hex(0xeab488),
                       brown = Color::Hex(0xb97b52);
}

/// Where things are in a figure's texture, which is the same for all figures.
namespace Atlas {

/// The second face has its eyes shut and its mouth open.
Vec2 OnFace(float longitude, float latitude, bool secondFace);
/// `round` is 0 in front and 1 behind; `down` is 0 at the top and 1 at the bottom.
Vec2 OnCloth(float round, float down);
Vec2 OnHair(float round, float down);
Vec2 OnSwatch(int swatch);

}  // namespace Atlas

/// `size` is the texture's side in pixels.
Bitmap PaintLook(const Look& look, int size);

/// The whole of the cloth between two heights.
Form ClothBand(float top, float bottom);
