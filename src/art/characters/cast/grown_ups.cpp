/*
 * Defines the designs of the Chef, the Doctor and the ice-cream vendor. Each design joins a
 * physique, a gait, a Look with its cloth painter, and a sculpting function; the last two are
 * passed on as callbacks and do not run here. The sculpting functions build a body from common
 * parts and then add the costume, leaving out small pieces when the sculptor is not fine. Colours
 * that continue from cloth to legs are written in both the painter and the sculpting function and
 * have to agree.
 */
#include "art/characters/cast/design.h"
#include "art/characters/sculpting/body_parts.h"
#include "art/characters/sculpting/hair.h"

namespace {

using Piece = Sculptor::Piece;

// Heights rise from ankle to neck. The torso profiles and the ornaments on the chest repeat such
// heights as plain numbers, so a change here means fitting those again; hats follow by themselves
// through HeadCentre.
constexpr Physique stout{.ankle = 0.08f,
                         .hip = 0.54f,
                         .waist = 0.72f,
                         .shoulder = 0.98f,
                         .neck = 1.08f,
                         .hipWidth = 0.125f,
                         .shoulderWidth = 0.215f,
                         .armLength = 0.37f,
                         .armSpread = 38,
                         .head = {0.25f, 0.23f, 0.235f}};
// Shared by the Doctor and the vendor, so a change reaches both.
constexpr Physique slim{.ankle = 0.08f,
                        .hip = 0.68f,
                        .waist = 0.86f,
                        .shoulder = 1.12f,
                        .neck = 1.22f,
                        .hipWidth = 0.095f,
                        .shoulderWidth = 0.175f,
                        .armLength = 0.41f,
                        .armSpread = 22,
                        .head = {0.24f, 0.245f, 0.23f}};
constexpr Color seam = Color::Hex(0xd3d2e6);

void AddSleeves(Sculptor& s, float radius, const Dye& cloth) {
    // The profile starts and ends at radius zero, which closes the sleeve at the shoulder and at
    // the cuff.
    AddArms(
        s, {{0, -0.17f}, {radius, -0.05f}, {radius, 0.4f}, {radius * 0.95f, 0.6f}, {radius * 0.95f, 0.96f}, {0, 0.96f}},
        cloth, 8);
    AddHands(s, 0.066f, Swatch::Skin);
}

void AddTrousers(Sculptor& s, float radius, const Dye& cloth, Color shoes) {
    // The leg narrows to 0.78 of the given radius: the Chef's 0.105 ends at about 0.082. The shoes
    // keep one size whatever the radius.
    AddLegs(s, {{radius, -0.05f}, {radius * 0.92f, 0.38f}, {radius * 0.85f, 0.62f}, {radius * 0.78f, 1}}, cloth);
    AddShoes(s, {0.085f, 0.11f, 0.145f}, {shoes, 0.4f}, Palette::cream);
}

// `hairTop` is passed on to the short hair. The two who wear hats give 45; the Doctor gives 90 and
// adds a sheet of hair as well.
void AddManlyHead(Sculptor& s, float noseSize, float hairTop) {
    AddHead(s);
    AddEars(s);
    AddNose(s, noseSize, {Swatch::Skin, Color::Hex(0xffdcd4)});
    AddShortHair(s, hairTop);
}

// The Chef

void PaintChefJacket(Painter& painter) {
    painter.Fill(Form::Line({{24, 14}, {21, 72}}, 1.2f), seam);
    for (const float y : {32, 46, 60}) painter.Fill(Form::Circle({13, y}, 3.2f), Palette::ink);
    // The same blue as the trousers in SculptChef, so that the cloth runs on into the legs. Change
    // both together.
    painter.Fill(ClothBand(74, 130), Color::Hex(0x5a6aa8));
    // The waistband is filled after the apron and so stays whole across it.
    painter.Fill(Form::Box({0, 90}, {130, 40}, 10), Palette::white).Fill(ClothBand(70, 77), Palette::cherry);
    painter.Fill(Form::Box({0, 90}, {34, 13}, 4).Edge(1.2f), seam);
    painter.Fill(ClothBand(-10, 13), Palette::cherry);
}

void AddToque(Sculptor& s) {
    constexpr int segments = 16;
    Piece hat = s.Lathe(
        {{0.225f, 0}, {0.21f, 0.12f}, {0.265f, 0.17f}, {0.295f, 0.25f}, {0.25f, 0.33f}, {0.13f, 0.37f}, {0, 0.36f}},
        segments);
    // Sixteen segments give eight waves round the hat, two columns of vertices to a wave, so the
    // fold count follows `segments`. The second factor is 0 up to a height of 0.12 and 1 from 0.2,
    // which keeps the band smooth and folds only the crown.
    const auto foldAt = [](Vec3 point) {
        return Cos(Heading(point) * segments / 2) * SmoothStep(0.12f, 0.2f, point.y);
    };
    s.Fit(hat, Bone::Head, Palette::white);
    if (s.fine) {
        // Where foldAt is -1, in the depth of a fold, the colour goes 70% of the way from white to
        // the seam colour.
        hat.Each([&](Vertex& vertex) { vertex.color = Lerp(Palette::white, seam, -0.7f * foldAt(vertex.position)); });
        hat.Deform([&](Vec3 point) { return point + Flat(point) * (0.055f * foldAt(point)); });
    }
    // Comes after the folds, because foldAt needs heights and headings measured from the hat's own
    // axis.
    hat.Turn(-9, 0, -6).Move(s.body.HeadCentre() + Vec3(0.012f, 0.14f, -0.025f));
}

void AddMoustache(Sculptor& s) {
    // Makes a tube point on the head's surface, with the tube's radius as the fourth number.
    const auto at = [&](float longitude, float latitude, float scale, float radius) {
        return Vec4(s.OnHead(longitude, latitude, scale), radius);
    };
    // Starts at longitude 0 so that the mirrored half joins it under the nose. The radius swells
    // from 0.012 to 0.033 and runs out to 0 for a pointed tip.
    const Piece half = s.Tube(
        {at(0, -27, 1.02f, 0.012f), at(16, -32, 1.04f, 0.033f), at(34, -30, 1.08f, 0.022f), at(45, -17, 1.16f, 0)});
    s.Mirror(s.Fit(half, Bone::Head, Swatch::Hair));
}

void SculptChef(Sculptor& s) {
    AddManlyHead(s, 0.17f, 45);
    AddToque(s);
    AddTorso(s, {.profile = {{0, 0.42f},
                             {0.2f, 0.45f},
                             {0.3f, 0.55f},
                             {0.335f, 0.7f},
                             {0.305f, 0.85f},
                             {0.235f, 0.99f},
                             {0.15f, 1.07f},
                             {0.08f, 1.12f}},
                 .depth = 0.92f,
                 .segments = 16});
    AddSleeves(s, 0.074f, Palette::white);
    AddTrousers(s, 0.105f, Color::Hex(0x5a6aa8), Palette::cocoa);
    // The coarse mesh serves for shadows and distant views, so it keeps the hat and body that make
    // the outline and goes without the moustache and bow.
    if (!s.fine) return;
    AddMoustache(s);
    s.Fit(AddBow(s, 0.2f).Turn(-35, 0, 0).Move(0, 1.035f, 0.19f), Bone::Spine, Palette::cherry);
}

// The Doctor

void PaintDoctorCoat(Painter& painter) {
    const Form opening = Form::Polygon({{-5, -10}, {40, -10}, {22, 26}, {0, 62}, {-5, 62}});
    // Filled from the largest to the smallest: growing by 9 and then by 7.5 leaves a seam 1.5 wide
    // round the white lapels, with the teal shirt inside.
    painter.Fill(opening.Grown(9), seam).Fill(opening.Grown(7.5f), Palette::white).Fill(opening, Palette::teal);
    // The front seam starts at 62, where the opening ends, and runs to 200, past the cloth length
    // of 190 in DesignDoctor, so it reaches the hem.
    painter.Fill(Form::Line({{0, 62}, {0, 200}}, 1.8f) | Form::Line({{180, 140}, {180, 200}}, 1.8f), seam);
    for (const float y : {84, 106, 128}) painter.Fill(Form::Circle({0, y}, 3.6f), Palette::teal);
    // Pocket and heart share the centre (44, 132) and have to move together.
    painter.Outlined(Form::Box({44, 132}, {30, 26}, 5), Palette::white, seam, 1.5f)
        .Fill(Form::Heart({44, 132}, 16), Palette::cherry);
    painter.Fill(Form::Box({180, 104}, {70, 10}, 4), Palette::mint).Fill(Form::Heart({180, 58}, 40), Palette::cherry);
}

void PaintGlasses(Painter& painter) {
    // The parts meet by their numbers. A rim of radius 18 round x = 26 spans 8 to 44: the bridge
    // ends near x = 7.7, and the side pieces start at 44.
    painter.Fill(Form::Circle({26, 7}, 18).Edge(2.8f).Paired() | Form::Arc({0, 10}, 10, 220, 320, 2.6f) |
                     Form::Line({{44, 3}, {68, 0}}, 2.6f).Paired(),
                 Color::Hex(0x2f6fc4));
}

void AddHeadMirror(Sculptor& s) {
    Piece band = s.Lathe({{0.22f, -0.02f}, {0.248f, -0.018f}, {0.23f, 0.024f}, {0.2f, 0.026f}}, 16)
                     .Scale({1.04f, 1, 1})
                     .Turn(-14, 0, 0);
    s.Fit(band.Move(s.body.HeadCentre() + Vec3(0, 0.125f, -0.032f)), Bone::Head, Palette::teal);
    // Grouped so that one turn and one move carry the metal dish and its glass together. The glass
    // starts at radius 0.056, just over the dish's last 0.055, which leaves no gap between them.
    Piece mirror = s.mesh.Group([&] {
        s.Fit(s.Lathe({{0, -0.01f}, {0.075f, 0}, {0.07f, 0.018f}, {0.055f, 0.014f}}, 12), Bone::Head,
              {Palette::steel, 1});
        s.Fit(s.Lathe({{0.056f, 0.014f}, {0, 0.008f}}, 12), Bone::Head, {Color::Hex(0xe4f8ff), 1});
    });
    mirror.Turn(70, 0, 0).Move(s.OnHead(0, 44, 1.2f));
}

void AddStethoscope(Sculptor& s) {
    // The tube ends on the middle line at a height of 0.97, where its mirrored half meets it. The
    // gold disc hangs at 0.945, just under that joint.
    const Piece tube = s.Tube({{0.09f, 1.2f, -0.03f, 0.012f},
                               {0.105f, 1.15f, 0.095f, 0.012f},
                               {0.08f, 1.04f, 0.155f, 0.012f},
                               {0, 0.97f, 0.178f, 0.012f}},
                              4);
    s.Mirror(s.Fit(tube, Bone::Spine, Palette::ink));
    s.Fit(s.Ball({0.038f, 0.038f, 0.018f}).Move(0, 0.945f, 0.185f), Bone::Spine, {Palette::gold, 1});
}

void SculptDoctor(Sculptor& s) {
    AddManlyHead(s, 0.12f, 90);
    AddHairSheet(s, {.from = -70,
                     .to = 70,
                     .hem = {{{-1, 14}, {-0.5f, 42}, {0.5f, 42}, {1, 14}}},
                     .locks = 4,
                     .thickness = 0.07f,
                     .rows = 3});
    // The second point lies lower than the first, 0.46 against 0.56, so the coat's hem hangs below
    // its closed underside.
    AddTorso(s, {.profile = {{0, 0.56f},
                             {0.255f, 0.46f},
                             {0.238f, 0.62f},
                             {0.21f, 0.8f},
                             {0.203f, 0.95f},
                             {0.19f, 1.1f},
                             {0.14f, 1.18f},
                             {0.05f, 1.25f}},
                 .skirt = true});
    AddSleeves(s, 0.062f, Palette::white);
    AddTrousers(s, 0.082f, Palette::teal, Palette::blue);
    if (!s.fine) return;
    AddHeadMirror(s);
    AddStethoscope(s);
}

// The ice-cream vendor

void PaintApron(Painter& painter) {
    // Mint for the shirt, and from 128 down the cream of the trousers in SculptVendor.
    painter.Fill(ClothBand(-10, 200), Palette::mint).Fill(ClothBand(128, 200), Palette::cream);
    const Form apron = Form::Box({0, 70}, {76, 70}, 8) | Form::Box({0, 140}, {150, 90}, 8);
    // The straps come before the apron, which covers their lower ends.
    painter.Fill(Form::Line({{32, 40}, {60, 0}}, 7) | Form::Line({{125, 0}, {170, 98}}, 7), Palette::pink);
    painter.Fill(apron, Palette::white);
    // Stripes stand at x = 0, 22, 44 and 66. Intersecting them with the apron's own shape keeps
    // them off the shirt and trousers.
    for (float x = 0; x < 80; x += 22) painter.Fill(apron & Form::Box({x, 150}, {11, 100}), Palette::pink);
    painter.Fill(ClothBand(95, 104), Palette::pink);
    painter.Fill(Form::Polygon({{-9, 66}, {9, 66}, {0, 88}}, 1), Palette::wood)
        .Fill(Form::Circle({0, 60}, 11), Palette::pink);
}

void AddBoater(Sculptor& s) {
    // Brim, ribbon and crown are separate because each has its own colour. The group lets one tilt
    // and one move apply to the whole hat.
    Piece hat = s.mesh.Group([&] {
        s.Fit(s.Lathe({{0.15f, 0}, {0.33f, 0}, {0.33f, 0.018f}, {0.205f, 0.022f}}, 16), Bone::Head, Palette::butter);
        s.Fit(s.Lathe({{0.207f, 0.02f}, {0.202f, 0.08f}}, 16), Bone::Head, Palette::pink);
        s.Fit(s.Lathe({{0.202f, 0.08f}, {0.195f, 0.135f}, {0.175f, 0.15f}, {0, 0.155f}}, 16), Bone::Head,
              Palette::butter);
    });
    hat.Turn(-14, 0, 6).Move(s.body.HeadCentre() + Vec3(-0.012f, 0.155f, -0.03f));
}

void SculptVendor(Sculptor& s) {
    AddManlyHead(s, 0.11f, 45);
    AddBoater(s);
    AddTorso(s, {.profile = {{0, 0.56f},
                             {0.18f, 0.58f},
                             {0.222f, 0.68f},
                             {0.222f, 0.82f},
                             {0.205f, 0.96f},
                             {0.19f, 1.1f},
                             {0.14f, 1.18f},
                             {0.05f, 1.25f}}});
    AddSleeves(s, 0.06f, Palette::mint);
    AddTrousers(s, 0.088f, Palette::cream, Palette::coral);
    if (s.fine) s.Fit(AddBow(s, 0.19f).Turn(-25, 0, 0).Move(0, 1.165f, 0.14f), Bone::Spine, Palette::cherry);
}

}  // namespace

FigureDesign DesignChef() {
    const Color hair = Color::Hex(0x5a3a30);
    const Face face{.skin = SkinTone::rosy, .iris = Palette::bark, .brows = hair, .eyeSize = 0.8f, .browSlant = 12};
    // The cloth length stays at the default of Look, while the other two designs give their own.
    return {stout, {.waddle = 6, .lean = -3}, {.face = face, .hair = hair, .cloth = PaintChefJacket}, SculptChef};
}

FigureDesign DesignDoctor() {
    const Color hair = Color::Hex(0xe4e2f0);
    const Face face{
        .skin = SkinTone::tan, .iris = Palette::bark, .brows = hair, .eyeSize = 0.8f, .glasses = PaintGlasses};
    return {slim, {.waddle = 2, .lean = 2}, {face, hair, PaintDoctorCoat, 190}, SculptDoctor};
}

FigureDesign DesignVendor() {
    const Color hair = Color::Hex(0x47303a);
    const Face face{.skin = SkinTone::brown, .iris = Palette::bark, .brows = hair, .eyeSize = 0.9f, .browSlant = -8};
    // The empty braces keep the default gait.
    return {slim, {}, {face, hair, PaintApron, 180}, SculptVendor};
}
