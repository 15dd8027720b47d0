/*
 * Paints the pictorial icons, each as a stack of coloured shapes laid from back to front in the
 * same centred, y-down coordinates. Because later calls cover earlier ones, pieces such as
 * handles, stems and legs come first and tuck their ends under the body painted next. Mirrored or
 * ringed copies are made about the origin, so a shape is drawn once off centre and repeated.
 * Changing the order of calls changes what is hidden.
 */
#include "art/icons/icon_painter.h"

namespace {

// The corner radius of 16 is half the box's height, so its ends are half circles. The two puffs
// reach down only to y 4 and 5, above the box's lower edge at 16, so the underside stays flat.
Form Cloud() { return Form::Box({0, 0}, {86, 32}, 16) | Form::Circle({-13, -17}, 21) | Form::Circle({16, -12}, 17); }

}  // namespace

void Icon::Coin(IconPainter& pen) {
    pen.Part(Form::Circle({}, 44), Palette::gold);
    pen.Detail(Form::Circle({}, 32), Palette::orange);
    // Two smaller in radius and two lower than the orange disc, this one leaves a crescent of it 4
    // wide at the top and nothing at the bottom, which makes the middle look sunken.
    pen.Detail(Form::Circle({0, 2}, 30), Lerp(Palette::orange, Palette::gold, 0.5f));
    pen.Detail(Form::Star({0, 1}, 20, 10).Grown(3), Lighter(Palette::butter));
    pen.Shine(Form::Arc({}, 38, 200, 255, 4.5f));
}

void Icon::Star(IconPainter& pen) {
    pen.Part(Form::Star({0, 4}, 42, 22).Grown(6), Palette::gold);
    pen.Face({0, 3}, 0.95f);
    pen.Shine(Form::Line({{-2, -34}, {-8, -22}}, 4));
}

void Icon::Flower(IconPainter& pen) {
    // The petals are ringed about the origin before they are moved; moved first, they would only
    // sit closer in. Unmoved they reach 46 up but about 41 down, so the shift of 2 centres the
    // flower.
    pen.Part(Form::Circle({0, -26}, 20).Ringed(5).Moved({0, 2}) | Form::Circle({}, 20), Palette::pink);
    pen.Detail(Form::Circle({0, -31}, 6).Ringed(5).Moved({0, 2}), Palette::blush);
    pen.Part(Form::Circle({0, 2}, 15), Palette::gold);
}

void Icon::Apple(IconPainter& pen) {
    pen.Part(Form::Curve({{2, -26}, {5, -38}, {12, -44}}, 7), Palette::cocoa);
    // The second argument is the leaf's own centre, so the leaf tilts where it is.
    pen.Part(Form::Ellipse({18, -38}, {15, 8}).Turned(-30, {18, -38}), Palette::leaf);
    pen.Part(Form::Circle({-15, 6}, 31) | Form::Circle({15, 6}, 31) | Form::Ellipse({0, 22}, {30, 20}),
             Palette::cherry);
    // The two round halves meet in a dip at about y -21, and this curve follows it just inside the
    // edge.
    pen.Detail(Form::Curve({{-7, -23}, {0, -19}, {7, -23}}, 4), Deeper(Palette::cherry, 0.5f));
    pen.Shine(Form::Arc({-15, 4}, 20, 195, 250, 7));
}

void Icon::Heart(IconPainter& pen) {
    pen.Part(Form::Heart({0, 2}, 90), Lerp(Palette::cherry, Palette::pink, 0.4f));
    pen.Shine(Form::Arc({-20, -12}, 16, 185, 265, 6));
}

void Icon::Trophy(IconPainter& pen) {
    pen.Part(Form::Circle({29, -19}, 13).Edge(6).Paired(), Palette::orange);
    pen.Part(Form::Box({0, 20}, {13, 26}), Palette::orange);
    // The ellipse runs from y -69 to 13, and the box cuts it at -40, which gives the cup a
    // straight rim and a rounded bottom.
    pen.Part(Form::Ellipse({0, -28}, {29, 41}) & Form::Box({0, 0}, {80, 80}), Palette::gold);
    pen.Part(Form::Box({0, 37}, {48, 15}, 5), Palette::violet);
    pen.Detail(Form::Star({0, -16}, 13, 6.5f).Grown(2), Palette::white);
}

void Icon::Gift(IconPainter& pen) {
    pen.Part((Form::Ellipse({16, -32}, {15, 9}).Turned(-25, {16, -32})).Paired(), Palette::gold);
    pen.Part(Form::Box({0, 18}, {68, 50}, 6), Palette::pink);
    pen.Detail(Form::Box({0, 18}, {16, 50}), Palette::gold);
    pen.Part(Form::Box({0, -11}, {82, 20}, 6), Palette::pink);
    pen.Detail(Form::Box({0, -11}, {18, 20}), Palette::butter);
}

void Icon::Lock(IconPainter& pen) {
    // The corner radius of 21 is half the width, so the top of the shackle is a half circle. Its
    // lower end, at y 23, disappears behind the body, which starts at -10.
    pen.Part(Form::Box({0, -8}, {42, 62}, 21).Edge(11), Palette::steel);
    pen.Part(Form::Box({0, 17}, {72, 54}, 13), Palette::gold);
    pen.Detail(Form::Circle({0, 11}, 8) | Form::Line({{0, 11}, {0, 27}}, 8));
}

void Icon::Shop(IconPainter& pen) {
    pen.Part(Form::Box({0, 15}, {70, 52}, 5), Palette::cream);
    pen.Part(Form::Box({17, 27}, {17, 28}, 2), Palette::teal);
    pen.Part(Form::Box({-14, 21}, {22, 15}, 3), Palette::glass);
    const Form frill = Form::Circle({0, -7}, 9);
    // Five scallops of radius 9 stand 18 apart, so they just touch. The middle one stays outside
    // the pairing because it is its own mirror image.
    const Form awning = Form::Polygon({{-33, -37}, {33, -37}, {42, -9}, {-42, -9}}, 3) | frill |
                        (frill.Moved({18, 0}) | frill.Moved({36, 0})).Paired();
    pen.Part(awning, Palette::cherry);
    // Each stripe widens to x 9 to 27 at the bottom, exactly the width of the scallop centred on
    // 18, so whole scallops alternate in colour. The awning clips the stripes to its edge.
    pen.Detail(awning & Form::Polygon({{7, -42}, {21, -42}, {27, -8}, {27, 4}, {9, 4}}).Paired(), Palette::white);
}

void Icon::Phone(IconPainter& pen) {
    pen.Part(Form::Box({}, {54, 88}, 12), Palette::violet);
    pen.Detail(Form::Box({0, -4}, {42, 62}, 5), Palette::white);
    pen.Detail(Form::Heart({0, -4}, 27), Palette::pink);
    pen.Detail(Form::Circle({0, 35}, 4), Palette::white);
}

void Icon::Camera(IconPainter& pen) {
    pen.Part(Form::Box({0, 6}, {88, 60}, 13) | Form::Box({0, -24}, {36, 22}, 8), Palette::cream);
    // The band is as wide as the body, which works only because it lies between y -6 and 20, where
    // the body's sides are straight; nearer the corners its square ends would stick out.
    pen.Detail(Form::Box({0, 7}, {88, 26}), Palette::coral);
    pen.Part(Form::Circle({0, 6}, 20), Palette::white);
    pen.Detail(Form::Circle({0, 6}, 14), Palette::blue);
    pen.Shine(Form::Circle({-4, 1}, 4.5f));
    pen.Detail(Form::Circle({32, -14}, 4), Palette::orange);
}

void Icon::Clock(IconPainter& pen) {
    pen.Part(Form::Circle({25, -29}, 14).Paired(), Palette::gold);
    pen.Part(Form::Circle({0, 5}, 37) | Form::Line({{20, 30}, {28, 42}}, 9).Paired(), Palette::cherry);
    pen.Detail(Form::Circle({0, 4}, 28), Palette::white);
    pen.Detail(Form::Line({{0, -14}, {0, 5}, {13, 13}}, 6));
}

void Icon::Flag(IconPainter& pen) {
    const Form cloth = Form::Box({6, -14}, {64, 48}, 3);
    pen.Part(cloth, Palette::white);
    // Twelve squares in four columns and three rows fill the cloth, and those whose column and row
    // add up to an even number are painted. Square 5 is column 1, row 1, so it is drawn at (-2,
    // -14); square 4 is column 0, row 1 and stays white.
    for (int square = 0; square < 12; ++square)
        if ((square % 4 + square / 4) % 2 == 0)
            pen.Detail(cloth & Form::Box(Vec2(-18, -30) + 16.0f * Vec2(square % 4, square / 4), Vec2(16)));
    pen.Part(Form::Line({{-32, -38}, {-32, 43}}, 8) | Form::Circle({-32, -40}, 7), Palette::gold);
}

void Icon::Dress(IconPainter& pen) {
    pen.Part(Form::Circle({23, -29}, 11).Paired(), Palette::blush);
    pen.Part(Form::Ellipse({0, 34}, {42, 11}), Palette::white);
    const Form skirt = Form::Blob({{-11, -8}, {11, -8}, {29, 10}, {39, 29}, {0, 35}, {-39, 29}, {-29, 10}});
    // The neckline is cut from the bodice alone. Bodice and skirt overlap between y -8 and -6, and
    // the belt painted later covers the join.
    const Form bodice = Form::Polygon({{-16, -39}, {16, -39}, {11, -6}, {-11, -6}}, 3) - Form::Circle({0, -43}, 11);
    pen.Part(skirt | bodice, Palette::pink);
    pen.Part(Form::Box({0, -8}, {30, 6}, 3), Palette::gold);
    pen.Detail((Form::Circle({11, 12}, 3.5f) | Form::Circle({23, 22}, 3.5f)).Paired() | Form::Circle({0, 24}, 3.5f),
               Palette::white);
}

void Icon::Sun(IconPainter& pen) {
    pen.Part(Form::Star({}, 44, 31, 10).Grown(3), Palette::orange);
    pen.Part(Form::Circle({}, 26), Palette::gold);
    pen.Face({0, -1});
}

void Icon::Rain(IconPainter& pen) {
    // The sides run from the tip to where they touch the circle as tangents, at y 1.5 and x about
    // 6, so the point flows into the round part without a kink.
    const Form drop = Form::Circle({0, 5}, 7) | Form::Polygon({{0, -9}, {6, 1.5f}, {-6, 1.5f}});
    pen.Part(drop.Moved({25, 30}).Paired() | drop.Moved({0, 36}), Palette::water);
    pen.Part(Cloud().Moved({0, -6}), Palette::white);
    pen.Face({0, -10}, 0.9f);
}

void Icon::Snow(IconPainter& pen) {
    const Form arm = Form::Line({{0, 0}, {0, -42}}, 8) | Form::Line({{-11, -35}, {0, -24}, {11, -35}}, 7);
    pen.Part(arm.Ringed(6) | Form::Circle({}, 13), Lighter(Palette::sky, 0.6f));
    pen.Detail(Form::Circle({}, 6), Palette::water);
}

void Icon::Moon(IconPainter& pen) {
    // Growing comes after the cut, so the inner edge and the thin tips of the crescent are
    // thickened too.
    pen.Part((Form::Circle({-2, 2}, 39) - Form::Circle({19, -14}, 36)).Grown(3), Palette::butter);
    pen.Detail(Form::Arc({-24, 6}, 6, 30, 160, 3));
    pen.Detail(Form::Circle({-16, 22}, 5), Palette::pink.WithAlpha(0.6f));
    pen.Part(Form::Star({23, -17}, 15, 7.5f).Grown(2), Palette::white);
}

void Icon::Marker(IconPainter& pen) {
    const Form pin = Form::Circle({0, -12}, 31) | Form::Polygon({{-21, 4}, {21, 4}, {0, 39}}, 5);
    // The white shape is the pin itself grown by 5, so the border keeps an even width if the pin
    // is reshaped.
    pen.Part(pin.Grown(5), Palette::white);
    pen.Detail(pin, Palette::pink);
    pen.Detail(Form::Star({0, -11}, 19, 9.5f).Grown(3), Palette::butter);
}

void Icon::Pointer(IconPainter& pen) {
    const Form dart = Form::Polygon({{-28, -31}, {36, 0}, {-28, 31}, {-16, 0}}, 7);
    pen.Part(dart.Grown(6), Palette::white);
    pen.Detail(dart, Palette::pink);
    pen.Detail(Form::Star({3, 0}, 11, 5.5f).Grown(2), Palette::butter);
}

void Icon::Toadstool(IconPainter& pen) {
    pen.Part(Form::Polygon({{-15, 42}, {15, 42}, {10, -4}, {-10, -4}}, 7), Palette::cream);
    // The box ends at y -2, the height of the ellipse's centre, so the cap is cut off where it is
    // widest.
    pen.Part(Form::Ellipse({0, -2}, {45, 38}) & Form::Box({0, -22}, {100, 40}), Palette::cherry);
    pen.Detail(Form::Circle({-22, -14}, 7) | Form::Circle({-3, -27}, 6.5f) | Form::Circle({20, -17}, 6) |
                   Form::Circle({33, -6}, 4) | Form::Circle({-35, -4}, 4),
               Palette::white);
    pen.Shine(Form::Arc({0, -2}, 36, 215, 250, 4));
}

void Icon::ParasolTable(IconPainter& pen) {
    pen.Part(Form::Line({{0, -34}, {0, 40}}, 5), Palette::white);
    pen.Part(Form::Box({0, 43}, {34, 7}, 3) | Form::Box({0, 28}, {8, 26}), Palette::white);
    pen.Part(Form::Box({0, 14}, {66, 9}, 4), Palette::cream);
    const Form canopy = Form::Polygon({{-46, -12}, {0, -44}, {46, -12}}, 5);
    pen.Part(canopy, Palette::coral);
    // The stripes overshoot the canopy by 2 above and below and are then clipped to it, so they
    // reach both edges.
    pen.Detail(
        canopy & (Form::Polygon({{-18, -10}, {0, -46}, {-6, -10}}) | Form::Polygon({{6, -10}, {0, -46}, {18, -10}})),
        Palette::white);
}

void Icon::Piano(IconPainter& pen) {
    pen.Part(Form::Box({-31, 36}, {8, 18}, 2).Paired(), Palette::cocoa);
    pen.Part(Form::Box({0, -8}, {82, 62}, 8), Palette::cherry);
    pen.Detail(Form::Box({0, -24}, {56, 18}, 4), Deeper(Palette::cherry, 0.4f));
    pen.Part(Form::Box({0, 22}, {90, 16}, 4), Palette::white);
    // The first key starts the union and the loop adds five more. The wider step from -19 to -4
    // separates a group of two from a group of three.
    Form blackKeys = Form::Box({-30, 18}, {6, 9}, 1);
    for (const float x : {-19.0f, -4.0f, 7.0f, 18.0f, 30.0f}) blackKeys = blackKeys | Form::Box({x, 18}, {6, 9}, 1);
    pen.Detail(blackKeys, Palette::ink);
    pen.Shine(Form::Line({{-32, -30}, {-32, -6}}, 4));
}
