/*
 * Turns a variant number into one of four babies that share a body and differ only in their
 * colours. DesignBaby copies a row of the table, puts its skin, hair and eye colours in the look,
 * and gives the romper colour to two callbacks, one to paint the cloth and one to sculpt. Both
 * need the same colour, or the sleeves and legs would not match the torso.
 */
#include "art/characters/cast/design.h"
#include "art/characters/sculpting/body_parts.h"
#include "art/characters/sculpting/hair.h"

namespace {

using Piece = Sculptor::Piece;

constexpr Physique physique{.ankle = 0.04f,
                            .hip = 0.21f,
                            .waist = 0.26f,
                            .shoulder = 0.335f,
                            .neck = 0.385f,
                            .hipWidth = 0.056f,
                            .shoulderWidth = 0.085f,
                            .armLength = 0.135f,
                            .armSpread = 38,
                            .head = {0.165f, 0.152f, 0.152f}};

struct Baby {
    Color skin, hair, iris, romper;
};

constexpr Baby babies[] = {
    {SkinTone::fair, Color::Hex(0xf2b552), Palette::blue, Color::Hex(0x8fd0fa)},
    {SkinTone::brown, Color::Hex(0x53343a), Palette::bark, Palette::butter},
    {SkinTone::rosy, Color::Hex(0xe07a40), Palette::leaf, Color::Hex(0xffa9c8)},
    {SkinTone::tan, Palette::cocoa, Palette::bark, Color::Hex(0x92e6bd)},
};

// Later fills cover earlier ones, so the plain band comes first, then the dots, then the bib over
// them and the star on top. The middle row is shifted by 15, half the gap between columns, to
// stagger the dots.
void PaintRomper(Painter& painter, Color romper) {
    painter.Fill(ClothBand(-10, 150), romper);
    for (float x = 0; x <= 180; x += 30)
        painter.Fill(Form::Circle({x, 96}, 4) | Form::Circle({x + 15, 74}, 4) | Form::Circle({x, 52}, 4),
                     Palette::white);
    painter.Outlined(Form::Ellipse({0, 26}, {48, 42}) | ClothBand(-10, 16), Palette::white, Palette::coral, 3);
    painter.Fill(Form::Star({0, 46}, 12, 6).Grown(1.5f), Palette::gold);
}

// The sheet goes right round the head, so the first and last hem values must agree for its ends to
// meet at the back. Here both are 0, while the hem rises to 50 over the brow.
void AddCurl(Sculptor& s) {
    AddHairSheet(s, {.from = -180,
                     .to = 180,
                     .hem = {{{-1, 0}, {-0.5f, 32}, {0, 50}, {0.5f, 32}, {1, 0}}},
                     .locks = 9,
                     .tips = 9,
                     .thickness = 0.05f,
                     .rows = 4});
    // The fourth number of each point is the tube's radius; it ends at 0 to close the curl in a
    // tip.
    const Piece curl = s.Tube({{0, -0.01f, 0, 0.018f},
                               {-0.012f, 0.04f, 0, 0.015f},
                               {0.018f, 0.072f, 0, 0.012f},
                               {0.044f, 0.048f, 0, 0.009f},
                               {0.022f, 0.034f, 0, 0}},
                              5)
                           .Move(s.OnHead(0, 80, 1.04f));
    s.Fit(curl, Bone::Head, Swatch::Hair);
}

void Sculpt(Sculptor& s, Color romper) {
    AddHead(s);
    AddEars(s);
    AddNose(s, 0.07f, {Swatch::Skin, Color::Hex(0xffe6e0)});
    if (s.fine) AddCurl(s);
    AddTorso(s, {.profile = {{0, 0.125f},
                             {0.08f, 0.14f},
                             {0.118f, 0.185f},
                             {0.12f, 0.245f},
                             {0.104f, 0.31f},
                             {0.082f, 0.36f},
                             {0.04f, 0.41f}},
                 .depth = 0.95f});
    // Each pair is a radius and a fraction of the arm's length. The last two share 0.95, which
    // closes the sleeve with a flat cuff as wide as the hand below.
    AddArms(s, {{0, -0.25f}, {0.036f, -0.08f}, {0.036f, 0.5f}, {0.033f, 0.95f}, {0, 0.95f}}, romper);
    AddHands(s, 0.033f, Swatch::Skin);
    AddLegs(s, {{0.045f, -0.1f}, {0.054f, 0.3f}, {0.048f, 0.6f}, {0.038f, 1.05f}}, romper);
    AddShoes(s, {0.045f, 0.058f, 0.06f}, Palette::white, Palette::blush);
}

}  // namespace

FigureDesign DesignBaby(int variant) {
    const Baby baby = babies[variant % std::size(babies)];
    const Look look{.face = {.skin = baby.skin, .iris = baby.iris, .brows = baby.hair, .browSlant = -10},
                    .hair = baby.hair,
                    .cloth = [baby](Painter& painter) { PaintRomper(painter, baby.romper); },
                    .clothLength = 136};
    // The callbacks capture the row by value because they outlive this call.
    return {physique, {.waddle = 9, .armSwing = 0.45f, .armLift = 26}, look, [baby](Sculptor& s) {
                Sculpt(s, baby.romper);
            }};
}
