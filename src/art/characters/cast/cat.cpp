/*
 * Designs a ginger cat with one fixed look. Its pattern comes from three places that share the
 * same colours: one painter marks the face, another the coat, and the tail is coloured vertex by
 * vertex as it is sculpted. Ears and tail belong to the outline and are built at both levels of
 * detail, while the whiskers, the inner ears and the bell need a fine sculptor.
 */
#include "art/characters/cast/design.h"
#include "art/characters/sculpting/body_parts.h"

namespace {

using Piece = Sculptor::Piece;

constexpr Physique physique{.ankle = 0.055f,
                            .hip = 0.37f,
                            .waist = 0.46f,
                            .shoulder = 0.58f,
                            .neck = 0.65f,
                            .hipWidth = 0.078f,
                            .shoulderWidth = 0.11f,
                            .armLength = 0.23f,
                            .armSpread = 30,
                            .head = {0.245f, 0.195f, 0.2f}};
constexpr Color fur = Color::Hex(0xffab4d), stripe = Color::Hex(0xe57a2e), bib = Color::Hex(0xfff6e4);

void PaintMarkings(Painter& painter) {
    painter.Fill(Form::Ellipse({0, 44}, {40, 24}) | Form::Ellipse({0, 22}, {9, 16}), bib);
    // Paired applies only to the ellipse it follows, so the stripe at x = 0 stays single between
    // two side ones. On the next line the brackets make it cover both cheek stripes.
    painter.Fill(Form::Ellipse({0, -46}, {4, 22}) | Form::Ellipse({17, -48}, {3.6f, 18}).Paired(), stripe);
    painter.Fill((Form::Ellipse({60, 4}, {10, 2.8f}) | Form::Ellipse({61, 14}, {9, 2.6f})).Paired(), stripe);
}

void PaintCoat(Painter& painter) {
    painter.Fill(ClothBand(-10, 170), fur).Fill(Form::Ellipse({0, 82}, {44, 56}), bib);
    // The stripes are centred on the back at 180 and reach 88 to either side, so they stop at 92,
    // well clear of the bib's edge at 44.
    for (const float y : {44, 70, 96, 120}) painter.Fill(Form::Ellipse({180, y}, {88, 6}), stripe);
    painter.Fill(ClothBand(-10, 22), Palette::teal);
}

void AddPointedEars(Sculptor& s) {
    // One outline serves both the ear and its lining. The lining is narrower and shorter, but its
    // shift of 0.03 brings its base to about 0.095 * 0.3 + 0.03 = 0.059, in front of the ear's
    // 0.095 * 0.55 = 0.052.
    const std::vector<Vec2> cone{{0.095f, -0.03f}, {0.075f, 0.05f}, {0.035f, 0.125f}, {0, 0.15f}};
    Piece ear = s.mesh.Group([&] {
        s.Fit(s.Lathe(cone, 8).Scale({1, 1, 0.55f}), Bone::Head, fur).Gradient(fur, stripe);
        if (s.fine)
            s.Fit(s.Lathe(cone, 6).Scale({0.62f, 0.74f, 0.3f}).Turn(-7, 0, 0).Move(0, 0.005f, 0.03f), Bone::Head,
                  Palette::blush);
    });
    s.Mirror(s.Loosen(ear.Turn(0, 0, -26).Move(s.OnHead(90, 53, 0.97f)), Bone::RightHair, 0.15f, 0.4f));
}

void AddWhiskers(Sculptor& s) {
    for (const float tilt : {-10, 4, 18}) {
        // A lathe stands upright, so about -90 degrees lays the whisker out sideways and the tilt
        // fans the three. A tilt of -10 gives -106, drooping 16 degrees, and 18 gives -78, rising
        // 12. The lowest root gets the one that droops most.
        Piece whisker = s.mesh.Lathe({{0.005f, 0}, {0, 0.17f}}, 3).Turn(0, -8, tilt - 96);
        s.Mirror(s.Fit(whisker.Move(s.OnHead(44, -28 + tilt * 0.3f)), Bone::Head, Palette::white));
    }
}

void AddTail(Sculptor& s) {
    Piece tail = s.Tube({{0, 0.35f, -0.1f, 0.03f},
                         {0, 0.33f, -0.24f, 0.036f},
                         {0, 0.43f, -0.35f, 0.042f},
                         {0, 0.58f, -0.36f, 0.048f},
                         {0, 0.69f, -0.41f, 0.047f},
                         {0, 0.71f, -0.48f, 0}},
                        7);
    // Colour and weights both depend on the height of a vertex in the standing figure, so these
    // limits must change along with the tube's points. Above 0.645 the tip is pale. Below that the
    // sine, in degrees, repeats the stripes every 360 / 2300, or about 0.157. The hold passes
    // smoothly from Tail to TailTip between 0.38 and 0.62.
    s.Fit(tail, Bone::Tail, fur).Each([&](Vertex& vertex) {
        const float height = vertex.position.y;
        vertex.color = height > 0.645f ? bib : Lerp(fur, stripe, 0.5f + Sin(height * 2300));
        s.Weigh(vertex, Bone::Tail, Bone::TailTip, SmoothStep(0.38f, 0.62f, height));
    });
}

void Sculpt(Sculptor& s) {
    AddHead(s);
    AddNose(s, 0.085f, {Palette::pink, 0.4f});
    AddPointedEars(s);
    AddTorso(s, {.profile = {{0, 0.27f},
                             {0.1f, 0.29f},
                             {0.15f, 0.35f},
                             {0.157f, 0.43f},
                             {0.135f, 0.53f},
                             {0.105f, 0.61f},
                             {0.06f, 0.68f}},
                 .depth = 0.9f});
    AddArms(s, {{0, -0.18f}, {0.042f, -0.04f}, {0.04f, 0.4f}, {0.04f, 0.6f}, {0.039f, 1}}, fur);
    AddHands(s, 0.05f, bib, false);
    AddLegs(s, {{0.05f, -0.1f}, {0.072f, 0.15f}, {0.058f, 0.45f}, {0.05f, 0.62f}, {0.044f, 1.03f}}, fur);
    AddShoes(s, {0.062f, 0.075f, 0.095f}, bib, Palette::blush);
    AddTail(s);
    if (!s.fine) return;
    AddWhiskers(s);
    s.Fit(s.Ball(Vec3(0.032f)).Move(0, 0.595f, 0.115f), Bone::Spine, {Palette::gold, 0.9f});
}

}  // namespace

FigureDesign DesignCat() {
    const Face face{.skin = fur,
                    .iris = Palette::lime,
                    .brows = stripe,
                    .browSlant = 8,
                    .catMouth = true,
                    .markings = PaintMarkings};
    return {physique, {.waddle = 5}, {.face = face, .cloth = PaintCoat, .clothLength = 160}, Sculpt};
}
