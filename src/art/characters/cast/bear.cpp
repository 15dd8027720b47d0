/*
 * Designs a toy bear with a single look, so DesignBear takes no variant and its callbacks are
 * plain functions. The paint routine colours the torso, while the sculpting routine gives the
 * limbs and ears the same fur colour directly. A coarse build keeps the outline and leaves out the
 * nose, smile, inner ears, tail and bow.
 */
#include "art/characters/cast/design.h"
#include "art/characters/sculpting/body_parts.h"

namespace {

using Piece = Sculptor::Piece;

constexpr Physique physique{.ankle = 0.05f,
                            .hip = 0.24f,
                            .waist = 0.3f,
                            .shoulder = 0.385f,
                            .neck = 0.44f,
                            .hipWidth = 0.078f,
                            .shoulderWidth = 0.115f,
                            .armLength = 0.155f,
                            .armSpread = 44,
                            .head = {0.195f, 0.168f, 0.168f}};
constexpr Color fur = Color::Hex(0xd9985a), pad = Color::Hex(0xffe6bf), thread = Color::Hex(0x9a6238);

void PaintTummy(Painter& painter) {
    painter.Fill(ClothBand(-10, 130), fur);
    painter.Fill(Form::Ellipse({0, 66}, {42, 36}), pad).Fill(Form::Heart({0, 66}, 30), Palette::pink);
    // Seven short stitches, at 22 to 94 in steps of 12, cross the seam drawn next at 180, the
    // middle of the back.
    for (float y = 22; y < 100; y += 12) painter.Fill(Form::Line({{176, y}, {184, y}}, 2), thread);
    painter.Fill(Form::Line({{180, 0}, {180, 120}}, 1.4f), thread);
}

// The nose and smile are placed from the muzzle's centre, so moving that one point carries them
// along. Only half of the smile is modelled: it starts at x = 0, where its mirror image joins it.
void AddMuzzle(Sculptor& s) {
    const Vec3 centre = s.OnHead(0, -28, 0.86f);
    s.Fit(s.Ball({0.078f, 0.058f, 0.062f}, 12).Move(centre), Bone::Head, pad);
    if (!s.fine) return;
    s.Fit(s.Ball({0.028f, 0.019f, 0.018f}).Move(centre + Vec3(0, 0.026f, 0.053f)), Bone::Head, {Palette::ink, 0.8f});
    const Piece smile = s.Tube({{0, 0.015f, 0.06f, 0.004f},
                                {0.003f, -0.012f, 0.06f, 0.004f},
                                {0.022f, -0.02f, 0.055f, 0.004f},
                                {0.04f, -0.006f, 0.052f, 0.003f}},
                               3)
                            .Move(centre);
    s.Mirror(s.Fit(smile, Bone::Head, Palette::cocoa));
}

void AddRoundEars(Sculptor& s) {
    // Grouping lets both parts of the ear be turned and moved as one. The inner part's offset
    // along y becomes depth after the quarter turn; it reaches 0.028 + 0.018 = 0.046, just beyond
    // the outer ear's 0.04, so it shows.
    Piece ear = s.mesh.Group([&] {
        s.Fit(s.Ball({0.07f, 0.04f, 0.07f}, 12), Bone::Head, fur);
        if (s.fine) s.Fit(s.Ball({0.042f, 0.018f, 0.042f}, 9).Move(0, 0.028f, 0), Bone::Head, Palette::blush);
    });
    s.Mirror(s.Loosen(ear.Turn(90, 0, 0).Move(s.OnHead(90, 46, 1.12f)), Bone::RightHair, 0.08f, 0.4f));
}

void Sculpt(Sculptor& s) {
    AddHead(s);
    AddMuzzle(s);
    AddRoundEars(s);
    AddTorso(s, {.profile = {{0, 0.14f},
                             {0.1f, 0.16f},
                             {0.148f, 0.215f},
                             {0.158f, 0.28f},
                             {0.14f, 0.355f},
                             {0.105f, 0.42f},
                             {0.05f, 0.47f}},
                 .depth = 0.92f});
    // The arm runs on past its full length and closes at 1.32, which forms the paw, so there is no
    // call to AddHands.
    AddArms(s, {{0, -0.3f}, {0.044f, -0.1f}, {0.047f, 0.5f}, {0.05f, 0.95f}, {0.038f, 1.2f}, {0, 1.32f}}, fur, 8);
    AddLegs(s, {{0.05f, -0.1f}, {0.066f, 0.3f}, {0.062f, 0.6f}, {0.056f, 1.05f}}, fur);
    AddShoes(s, {0.064f, 0.08f, 0.085f}, fur, pad);
    if (!s.fine) return;
    s.Fit(s.Ball(Vec3(0.045f)).Move(0, 0.215f, -0.15f), Bone::Tail, pad);
    s.Fit(AddBow(s, 0.18f).Turn(-20, 0, 0).Move(0, 0.42f, 0.108f), Bone::Spine, Palette::cherry);
}

}  // namespace

FigureDesign DesignBear() {
    const Face face{.skin = fur, .iris = Palette::cocoa, .brows = thread, .eyeSize = 0.78f, .catMouth = true};
    return {physique, {.waddle = 9, .armSwing = 0.8f, .armLift = 6}, {.face = face, .cloth = PaintTummy}, Sculpt};
}
