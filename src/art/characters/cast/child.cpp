/*
 * Designs four children from a table whose rows hold colours, a choice of outfit and a function
 * that builds the hair. DesignChild picks a row and copies it into the callbacks for paint and
 * sculpture. Clothes are separate shells over bare arms and legs, so the limb helpers run more
 * than once with different profiles. The accent colour ties an outfit together: it goes to the
 * shirt's stripes, the shoes and most of the hair ornaments.
 */
#include "art/characters/cast/design.h"
#include "art/characters/sculpting/body_parts.h"
#include "art/characters/sculpting/hair.h"

namespace {

using Piece = Sculptor::Piece;

constexpr Physique physique{.ankle = 0.06f,
                            .hip = 0.42f,
                            .waist = 0.52f,
                            .shoulder = 0.67f,
                            .neck = 0.735f,
                            .hipWidth = 0.066f,
                            .shoulderWidth = 0.115f,
                            .armLength = 0.25f,
                            .armSpread = 26,
                            .head = {0.212f, 0.198f, 0.198f}};

// The flag switches between skirt and shorts, and also sets the lashes and the emblem on the
// chest. The hair functions share one signature so that the table can hold them; one that needs no
// accent leaves the parameter unnamed.
struct Child {
    Color skin, hair, iris, shirt, bottoms, accent;
    bool girl;
    void (*addHair)(Sculptor&, Color accent);
};

// The hem is highest at 0.4 rather than in the middle, which sweeps the fringe to one side: 0.4 of
// 70 is 28 degrees off centre.
void AddFringe(Sculptor& s, float tips) {
    AddHairSheet(s, {.from = -70,
                     .to = 70,
                     .hem = {{{-1, 6}, {-0.6f, 30}, {0.4f, 36}, {1, 6}}},
                     .tips = tips,
                     .thickness = 0.07f,
                     .rows = 3});
}

void AddCap(Sculptor& s, Color accent) {
    AddEars(s);
    AddShortHair(s, 40);
    // Crown and brim are built about the cap's own origin and grouped, so a single turn sets both
    // askew before they move to the head. The brim's centre lies 0.17 forward and its radius is
    // 0.15, so it reaches 0.32, beyond the crown's 0.23.
    Piece cap = s.mesh.Group([&] {
        s.Fit(s.Lathe({{0.23f, 0}, {0.212f, 0.06f}, {0.16f, 0.12f}, {0.08f, 0.152f}, {0, 0.16f}}, 14), Bone::Head,
              accent);
        s.Fit(s.Ball({0.15f, 0.016f, 0.15f}, 10).Move(0, 0.012f, 0.17f), Bone::Head, Palette::white);
    });
    cap.Turn(-16, 18, 0).Move(s.body.HeadCentre() + Vec3(0, 0.08f, -0.022f));
}

void AddTufts(Sculptor& s, Color) {
    AddEars(s);
    AddShortHair(s);
    AddFringe(s, 12);
    if (!s.fine) return;
    for (const Vec2 at : {Vec2(20, 66), Vec2(-50, 72), Vec2(150, 74)}) {
        Piece tuft =
            s.Lathe({{0.055f, 0}, {0.035f, 0.05f}, {0, 0.09f}}, 6).Turn(0, 0, -18).Place(s.FromHead(at.x, at.y));
        s.Fit(tuft, Bone::Head, Swatch::Hair);
    }
}

void AddBobWithBow(Sculptor& s, Color accent) {
    AddFringe(s, 5);
    // The back sheet starts at 64 and ends at 296, the same as -64, so it overlaps the fringe by 6
    // degrees on each side and leaves no gap. It also covers the sides of the head, and this style
    // adds no ears.
    AddHairSheet(s, {.from = 64,
                     .to = 296,
                     .hem = {{{0, -44}}},
                     .locks = 6,
                     .tips = 5,
                     .thickness = 0.11f,
                     .curl = 0.25f,
                     .rows = 5});
    if (s.fine) s.Fit(AddBow(s, 0.2f).Turn(-20, 20, -28).Move(s.OnHead(48, 48, 1.2f)), Bone::Head, accent);
}

void AddTopKnot(Sculptor& s, Color accent) {
    AddEars(s);
    AddShortHair(s);
    AddFringe(s, 6);
    // Knot and band lie in the same direction from the head. The band's smaller distance, 1.12
    // against 1.42, puts it at the root of the knot.
    s.Fit(s.Ball(Vec3(0.09f), 10).Place(s.FromHead(180, 72, 1.42f)), Bone::Head, Swatch::Hair);
    if (s.fine) s.Fit(s.mesh.Torus(0.062f, 0.02f, 8, 4).Place(s.FromHead(180, 72, 1.12f)), Bone::Head, accent);
}

constexpr Child children[] = {
    {SkinTone::rosy, Palette::bark, Palette::blue, Palette::white, Palette::violet, Palette::teal, false, AddCap},
    {SkinTone::fair, Color::Hex(0x47354f), Palette::bark, Palette::white, Palette::cherry, Palette::gold, true,
     AddBobWithBow},
    {SkinTone::tan, Color::Hex(0x7a4a2e), Palette::leaf, Palette::white, Palette::leaf, Palette::orange, false,
     AddTufts},
    {SkinTone::brown, Color::Hex(0x53343a), Palette::bark, Palette::blush, Palette::blue, Palette::pink, true,
     AddTopKnot},
};

/// Dungarees or a pinafore over a striped shirt.
void PaintClothes(Painter& painter, const Child& child) {
    // The order matters: the stripes go over the shirt, and the bottoms then hide whatever lies
    // beneath the bib and straps. The last stripe spans 76 to 84, ending just above the waistband
    // at 88.
    painter.Fill(ClothBand(-10, 180), child.shirt);
    for (float y = 16; y < 90; y += 20) painter.Fill(ClothBand(y, y + 8), child.accent);
    painter.Fill(ClothBand(88, 180) | Form::Box({0, 80}, {80, 70}, 8) | Form::Line({{31, 50}, {52, 0}}, 13) |
                     Form::Line({{130, 0}, {172, 92}}, 13),
                 child.bottoms);
    painter.Fill(Form::Circle({29, 54}, 4.5f), Palette::gold);
    painter.Fill(child.girl ? Form::Heart({0, 74}, 28) : Form::Star({0, 74}, 14, 7), Palette::white);
}

void AddClothes(Sculptor& s, const Child& child) {
    Torso torso{.profile = {{0, 0.33f},
                            {0.11f, 0.345f},
                            {0.142f, 0.41f},
                            {0.138f, 0.5f},
                            {0.128f, 0.6f},
                            {0.11f, 0.69f},
                            {0.035f, 0.755f}}};
    if (child.girl) {
        // Overwrites the first three points and keeps the rest, so the profile must have at least
        // three. The hem flares to 0.2 at a height of 0.3, and the underside rises inside it to
        // 0.38. A skirt takes the place of the shorts built in the other branch.
        std::ranges::copy(std::array{Vec2(0, 0.38f), Vec2(0.2f, 0.3f), Vec2(0.175f, 0.39f)}, torso.profile.begin());
        torso.skirt = true;
    } else {
        AddLegs(s, {{0.07f, -0.05f}, {0.068f, 0.42f}, {0.04f, 0.42f}}, child.bottoms);
    }
    AddTorso(s, torso);
    // The last two points share 0.36, so the sleeve turns inwards there to 0.03. That is less than
    // the bare arm's radius of about 0.033, so no gap shows at the cuff. The shorts close round
    // the leg in the same way.
    AddArms(s, {{0, -0.18f}, {0.046f, -0.06f}, {0.048f, 0.36f}, {0.03f, 0.36f}}, child.shirt);
    AddShoes(s, {0.056f, 0.08f, 0.09f}, child.accent, Palette::white);
}

void Sculpt(Sculptor& s, const Child& child) {
    AddHead(s);
    AddNose(s, 0.07f, {Swatch::Skin, Color::Hex(0xffe6e0)});
    child.addHair(s, child.accent);
    AddClothes(s, child);
    // The bare limbs begin inside the clothes, the arm at 0.2 while the sleeve ends at 0.36, so
    // the two overlap.
    AddArms(s, {{0.034f, 0.2f}, {0.033f, 0.5f}, {0.028f, 1.02f}}, Swatch::Skin, 6);
    AddHands(s, 0.043f, Swatch::Skin);
    AddLegs(s, {{0.052f, 0.1f}, {0.047f, 0.4f}, {0.044f, 0.62f}, {0.037f, 1.02f}}, Swatch::Skin, 7);
}

}  // namespace

FigureDesign DesignChild(int variant) {
    // The remainder keeps the index within the table: with four rows, variant 5 gives row 1.
    const Child child = children[variant % std::size(children)];
    const Look look{.face = {.skin = child.skin, .iris = child.iris, .brows = child.hair, .lashes = child.girl},
                    .hair = child.hair,
                    .cloth = [child](Painter& painter) { PaintClothes(painter, child); },
                    .clothLength = 170};
    return {physique, {.waddle = 4, .armSwing = 1.15f}, look, [child](Sculptor& s) { Sculpt(s, child); }};
}
