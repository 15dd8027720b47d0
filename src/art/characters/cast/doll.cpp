/*
 * Designs the doll, whose shape is the same for each variant; only the look changes. Sculpt is
 * given no variant, so a fine figure carries pigtails, puffs, ponytail and long hair all at once,
 * each with swatches of its own that the look can colour or leave clear. A coarse figure stops at
 * the bob, dress and limbs. Hair that swings is tied to a hair bone, while ties and bows stay
 * fixed to the head.
 */
#include "art/characters/cast/design.h"
#include "art/characters/cast/doll_looks.h"
#include "art/characters/sculpting/body_parts.h"
#include "art/characters/sculpting/hair.h"

namespace {

using Piece = Sculptor::Piece;

constexpr Physique physique{.ankle = 0.07f,
                            .hip = 0.53f,
                            .waist = 0.67f,
                            .shoulder = 0.8f,
                            .neck = 0.87f,
                            .hipWidth = 0.068f,
                            .shoulderWidth = 0.118f,
                            .armLength = 0.29f,
                            .armSpread = 33,
                            .head = {0.232f, 0.22f, 0.215f}};

void AddDress(Sculptor& s) {
    // The profile starts on the axis at 0.5 and drops to the hem at 0.395, so the skirt is hollow
    // underneath, and then climbs to the neck.
    AddTorso(s, {.profile = {{0, 0.5f},
                             {0.275f, 0.395f},
                             {0.255f, 0.46f},
                             {0.205f, 0.565f},
                             {0.112f, 0.66f},
                             {0.118f, 0.76f},
                             {0.102f, 0.83f},
                             {0.03f, 0.885f}},
                 .depth = 0.9f,
                 .segments = 20,
                 .skirt = true,
                 .pleats = 0.05f});
    if (!s.fine) return;
    // The puffed sleeve narrows to 0.036 at 0.3 of the arm, just wider than the bare arm there,
    // which AddLimbs builds from 0.1 onwards.
    AddArms(s, {{0, -0.2f}, {0.05f, -0.11f}, {0.063f, 0.08f}, {0.036f, 0.3f}}, DollSwatch::Sleeves, 8);

    // The sash is tied behind, where the player sees it.
    s.Fit(AddBow(s, 0.27f).Turn(-28, 180, 0).Move(0, 0.685f, -0.135f), Bone::Hips, DollSwatch::Ribbon);
    // The loose ends hang against the skirt, so they follow its back bone, while the bow itself
    // stays with the hips.
    const Piece end = s.Ball({0.028f, 0.085f, 0.012f}, 5).Turn(40, -18, 16).Move(0.045f, 0.6f, -0.19f);
    s.Mirror(s.Fit(end, Bone::SkirtBack, DollSwatch::Ribbon));
}

void AddLimbs(Sculptor& s) {
    AddArms(s, {{0.036f, 0.1f}, {0.034f, 0.4f}, {0.034f, 0.6f}, {0.028f, 1.02f}}, Swatch::Skin, 6);
    AddHands(s, 0.046f, Swatch::Skin);
    AddLegs(s, {{0.058f, 0}, {0.05f, 0.38f}, {0.046f, 0.52f}, {0.046f, 0.68f}}, Swatch::Skin, 7);
    // The sock begins inside the leg, at radius 0.044 against the leg's 0.046, then steps out to
    // 0.053 to form its rim. Skin runs on to 0.68 and the sock starts at 0.64, so the overlap
    // hides the join.
    AddLegs(s, {{0.044f, 0.64f}, {0.053f, 0.66f}, {0.047f, 0.76f}, {0.038f, 1.02f}}, Palette::white, 7);
    AddShoes(s, {0.058f, 0.088f, 0.092f}, {DollSwatch::Shoes, Color::white, 0.5f}, Palette::white);
}

// The base hair beneath all the other styles. Its front and back sheets overlap by 6 degrees at
// each side, since 294 is the same as -66 and the front reaches -72.
void AddBob(Sculptor& s) {
    AddHairSheet(s, {.from = -72,
                     .to = 72,
                     .hem = {{{-1, -6}, {-0.6f, 20}, {-0.2f, 29}, {0.2f, 34}, {0.6f, 24}, {1, -6}}},
                     .locks = 5,
                     .tips = 8,
                     .thickness = 0.075f,
                     .rows = 4});
    AddHairSheet(s, {.from = 66,
                     .to = 294,
                     .hem = {{{-1, -40}, {0, -42}, {1, -40}}},
                     .locks = 7,
                     .tips = 8,
                     .thickness = 0.1f,
                     .curl = 0.34f,
                     .rows = 5});
}

void AddPigtails(Sculptor& s) {
    // One tress is modelled and then mirrored. Its points give a position and a radius, swelling
    // to 0.088 before tapering to nothing.
    s.Mirror(AddTress(s,
                      {{0.17f, 0.14f, -0.05f, 0.03f},
                       {0.3f, 0.16f, -0.07f, 0.062f},
                       {0.375f, 0.02f, -0.08f, 0.088f},
                       {0.355f, -0.14f, -0.08f, 0.06f},
                       {0.41f, -0.26f, -0.08f, 0}},
                      Bone::RightHair, DollSwatch::Pigtails));
    Piece tie = s.mesh.Torus(0.047f, 0.022f, 7, 4).Place(s.FromHead(104, 36, 1.2f));
    s.Mirror(s.Fit(tie, Bone::Head, DollSwatch::PigtailTies));
}

void AddPuffs(Sculptor& s) {
    const Piece puff = s.Ball({0.118f, 0.108f, 0.118f}, 10).Place(s.FromHead(104, 45, 1.5f));
    // Fitting gives the puff to the head first; loosening then lets it swing with the hair bone.
    // The tie lies in the same direction but closer in, and is not loosened, so it holds still.
    s.Mirror(s.Loosen(s.Fit(puff, Bone::Head, DollSwatch::Puffs), Bone::RightHair, 0.15f, 0.35f));
    const Piece tie =
        s.Lathe({{0.082f, -0.02f}, {0.098f, 0.005f}, {0.085f, 0.03f}}, 8).Place(s.FromHead(104, 45, 1.12f));
    s.Mirror(s.Fit(tie, Bone::Head, DollSwatch::PuffTies));
}

void AddPonytail(Sculptor& s) {
    AddTress(s,
             {{0, 0.15f, -0.15f, 0.03f},
              {0, 0.23f, -0.27f, 0.068f},
              {0, 0.1f, -0.37f, 0.098f},
              {0.01f, -0.09f, -0.35f, 0.07f},
              {-0.03f, -0.25f, -0.41f, 0}},
             Bone::BackHair, DollSwatch::Ponytail);
    s.Fit(AddBow(s, 0.34f).Turn(-15, 0, 0).Move(s.OnHead(180, 58, 1.3f)), Bone::Head, DollSwatch::PonytailBow);
}

void AddLongHair(Sculptor& s) {
    // This sheet is thicker than the back of the bob, 0.14 against 0.1, and hangs lower, so it
    // lies over the bob instead of sinking into it.
    const Piece hair = AddHairSheet(s,
                                    {.from = 96,
                                     .to = 264,
                                     .hem = {{{-1, -56}, {0, -68}, {1, -56}}},
                                     .locks = 5,
                                     .tips = 13,
                                     .thickness = 0.14f,
                                     .curl = 0.14f,
                                     .rows = 3,
                                     .crown = 26},
                                    DollSwatch::LongHair);
    s.Loosen(hair, Bone::BackHair, 0.6f, 0.3f);

    constexpr int points = 5;
    // Ten columns round for five points, so the columns fall in turn on a peak and a dip. At the
    // top edge u = 0 gives 0.085 + 0.025 = 0.11 and u = 0.1 gives 0.06. Another number of columns
    // would miss the peaks or dips. The bottom edge stays level because v is 0 there.
    Piece crown = s.mesh.Surface(2 * points, 1, [](float u, float v) {
        const float radius = 0.07f + 0.025f * v, height = v * (0.085f + 0.025f * Cos(u * 360 * points));
        return Vec3(-radius * Sin(u * 360), height, radius * Cos(u * 360));
    });
    // The surface is a thin sheet that faces one way, so a flipped copy supplies the other side.
    s.Fit(crown.Place(s.FromHead(35, 74, 1.04f)), Bone::Head, {DollSwatch::Tiara, Color::white, 0.6f}).Copy().Flip();
}

void Sculpt(Sculptor& s) {
    AddHead(s);
    AddNose(s, 0.06f, {Swatch::Skin, Color::Hex(0xffece6)});
    AddBob(s);
    AddDress(s);
    AddLimbs(s);
    if (!s.fine) return;  // a shadow knows nothing of clear swatches
    AddPigtails(s);
    AddPuffs(s);
    AddPonytail(s);
    AddLongHair(s);
}

}  // namespace

// The gait keeps its defaults, and the variant goes to the look alone.
FigureDesign DesignDoll(int variant) { return {physique, {}, DollLook(variant), Sculpt}; }
