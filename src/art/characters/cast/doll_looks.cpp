/*
 * Turns a variant number into the Look that the doll wears. OutfitOf picks a row of colours, face,
 * hair style and print, and DollLook moves that row into swatches and a cloth painter. The painter
 * keeps its own copy of the row, so it can run after DollLook has returned. On the dress, later
 * fills cover earlier ones, so the order of painting is part of the design.
 */
#include "art/characters/cast/doll_looks.h"

namespace {

constexpr float dressLength = 118, sashTop = 44, sashBottom = 54, laceTop = 108;

struct Outfit {
    Face face;
    Color hair, dress, hem, ribbon, shoes, trinket;
    int hairStyle;  // its swatch; the next one is for its ties, bow or tiara
    // Runs after the skirt and before the lace and sash, which cover whatever a print puts under
    // them.
    std::function<void(Painter&)> print;
};

/// Staggered rows of one motif on the skirt.
void Scatter(Painter& painter, const Form& motif, Color color, float spacing) {
    int row = 0;
    // Rows are half a spacing apart and odd ones start half a spacing in. With spacing 30 they lie
    // at y = 68, 83 and 98 and start at x = 0, 15 and 0.
    for (float y = 68; y < laceTop - 4; y += spacing * 0.5f, ++row)
        for (float x = row % 2 * spacing / 2; x <= 180; x += spacing) painter.Fill(motif.Moved({x, y}), color);
}

void Dots(Painter& painter) { Scatter(painter, Form::Circle({0, 0}, 3.7f), Palette::white, 22.5f); }

void Daisies(Painter& painter) {
    Scatter(painter, Form::Circle({3.8f, 0}, 2.6f).Ringed(5), Palette::white, 30);
    // The same spacing as the petals, or the centres would miss their flowers.
    Scatter(painter, Form::Circle({0, 0}, 2.2f), Palette::coral, 30);
}

void Stripes(Painter& painter) {
    for (const float y : {66, 80, 94}) painter.Fill(ClothBand(y, y + 6), Palette::white);
}

void Stars(Painter& painter) { Scatter(painter, Form::Star({0, 0}, 5, 2.3f).Grown(0.5f), Palette::butter, 30); }

void Freckles(Painter& painter) {
    for (const Vec2 at : {Vec2(33, 28), Vec2(39, 30.5f), Vec2(44, 26.5f)})
        painter.Fill(Form::Circle(at, 1.1f).Paired(), Color::Hex(0xd98a5c));
}

void PaintDress(Painter& painter, const Outfit& outfit) {
    painter.Fill(ClothBand(-10, sashBottom), outfit.dress);
    // Overlaps the bodice from 44 to 54, and the sash later hides that overlap.
    painter.Fill(ClothBand(sashTop, dressLength + 10), {outfit.dress, outfit.hem});
    outfit.print(painter);

    painter.Fill(ClothBand(laceTop, dressLength + 10), Palette::white);
    // Hem-coloured circles bite scallops into the white lace: centred at 107 with radius 5.4, they
    // reach down to 112.4, past its top at 108.
    for (float x = 0; x <= 180; x += 11.25f) painter.Fill(Form::Circle({x, laceTop - 1}, 5.4f), outfit.hem);
    painter.Fill(ClothBand(sashTop, sashBottom), outfit.ribbon);

    painter.Fill(ClothBand(-10, 9) | Form::Ellipse({28, 6}, {30, 14}) | Form::Ellipse({130, 4}, {70, 13}),
                 Palette::white);
    painter.Fill(Form::Ellipse({0, 27}, {5, 2.7f}) | Form::Ellipse({0, 36}, {5, 2.7f}), Palette::white);
}

Outfit OutfitOf(int variant) {
    using namespace Palette;
    const Color blonde = Color::Hex(0xffd067), black = Color::Hex(0x53343a), ginger = Color::Hex(0xf0783a),
                plum = Color::Hex(0x554080);
    const Outfit outfits[] = {
        {{SkinTone::fair, blue, Color::Hex(0xd39a45)},
         blonde,
         Color::Hex(0xff8fbc),
         pink,
         white,
         cherry,
         pink,
         DollSwatch::Pigtails,
         Dots},
        {{SkinTone::brown, Color::Hex(0xb8702c), black},
         black,
         Color::Hex(0xffd84f),
         Color::Hex(0xffb838),
         coral,
         coral,
         gold,
         DollSwatch::Puffs,
         Daisies},
        {{.skin = SkinTone::rosy, .iris = leaf, .brows = Color::Hex(0xc9602e), .markings = Freckles},
         ginger,
         Color::Hex(0x5fd8c8),
         teal,
         butter,
         gold,
         teal,
         DollSwatch::Ponytail,
         Stripes},
        {{SkinTone::tan, violet, plum},
         plum,
         Color::Hex(0xbb97f7),
         violet,
         blush,
         pink,
         gold,
         DollSwatch::LongHair,
         Stars},
    };
    return outfits[variant % std::size(outfits)];
}

}  // namespace

Look DollLook(int variant) {
    const Outfit outfit = OutfitOf(variant);
    Look look{.face = outfit.face,
              .hair = outfit.hair,
              .cloth = [outfit](Painter& painter) { PaintDress(painter, outfit); },
              .clothLength = dressLength,
              .swatches = {outfit.dress, outfit.ribbon, outfit.shoes}};
    look.face.lashes = true;
    look.face.eyeSize = 1.12f;
    // The three swatches above fill Sleeves, Ribbon and Shoes, in the order of the enum. This adds
    // eight clear ones, and then two are coloured: for Puffs, index 5 gets the hair and 6 the
    // trinket.
    look.swatches.resize(DollSwatch::End - DollSwatch::Sleeves, Color::clear);
    look.swatches[outfit.hairStyle - Swatch::FirstOwn] = outfit.hair;
    look.swatches[outfit.hairStyle + 1 - Swatch::FirstOwn] = outfit.trinket;
    return look;
}
