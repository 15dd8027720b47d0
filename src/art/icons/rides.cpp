/*
 * Draws the vehicle icons and a few signs that go with them, back to front, with later pieces
 * covering the ends and joins of earlier ones. Tilted vehicles are laid out level and passed piece
 * by piece through a local function, so one angle governs the whole drawing. Symmetrical pieces
 * are mirrored about x = 0 while still level. Bodies with a flat side are often made by cutting a
 * round form with a box.
 */
#include "art/icons/icon_painter.h"

namespace {

constexpr Color rubber = Color::Hex(0x6a5a84);

// `right` places one wheel and the mirror in x = 0 places the other, so both wheels share a height
// and size.
void DrawWheels(IconPainter& pen, Vec2 right, float radius) {
    pen.Part(Form::Circle(right, radius).Paired(), rubber);
    pen.Detail(Form::Circle(right, radius / 2).Paired(), Palette::white);
}

}  // namespace

void Icon::Car(IconPainter& pen) {
    // The box ends at y 0 and cuts the ellipse flat there, inside the body, which begins at -7.
    const Form cabin = Form::Ellipse({-4, -2}, {30, 30}) & Form::Box({0, -20}, {80, 40});
    pen.Part(Form::Box({0, 8}, {94, 30}, 13) | cabin, Palette::cherry);
    // Shrinking the cabin by 6 leaves a frame round the glass, and taking out the narrow box
    // leaves a pillar between two windows.
    pen.Detail((cabin.Grown(-6) - Form::Box({-4, -20}, {5, 40})), Lighter(Palette::glass));
    pen.Detail(Form::Circle({40, 3}, 4.5f), Palette::butter);
    DrawWheels(pen, {25, 23}, 12);
}

void Icon::Motorbike(IconPainter& pen) {
    DrawWheels(pen, {31, 23}, 16);
    // Starts at the same point as the right wheel's centre above; the two must be changed
    // together.
    pen.Part(Form::Line({{31, 23}, {17, -28}, {5, -31}}, 6), Palette::steel);
    pen.Part(Form::Polygon({{-39, -4}, {-10, -2}, {2, -13}, {19, -10}, {8, 20}, {-12, 20}}, 5), Palette::orange);
    pen.Part(Form::Line({{-36, -13}, {-14, -10}}, 8), Palette::white);
    pen.Part(Form::Circle({28, -17}, 6.5f), Palette::butter);
    pen.Detail(Form::Star({0, 6}, 9, 4.5f).Grown(1), Palette::white);
}

void Icon::Bicycle(IconPainter& pen) {
    pen.Part(Form::Circle({29, 18}, 18).Edge(5).Paired(), Palette::white);
    // One stroke passes through (-4, 18) twice to close the frame. It also touches (-29, 18), the
    // left wheel's centre, as the fork below starts from the right one's.
    pen.Part(Form::Line({{-16, -20}, {-4, 18}, {-29, 18}, {-13, -9}, {20, -11}, {-4, 18}}, 5) |
                 Form::Line({{29, 18}, {16, -29}, {27, -32}}, 5),
             Palette::gold);
    pen.Part(Form::Line({{-24, -24}, {-10, -23}}, 7), Palette::cherry);
}

void Icon::Plane(IconPainter& pen) {
    // A negative angle turns anticlockwise, which lifts the nose on the right.
    const auto climbing = [](const Form& form) { return form.Turned(-14); };
    pen.Part(climbing(Form::Polygon({{-43, -25}, {-36, -25}, {-22, -4}, {-39, -2}}, 4)), Palette::cherry);
    // The body comes next and hides the lower part of this circle, leaving a dome.
    pen.Part(climbing(Form::Circle({9, -13}, 14)), Palette::glass);
    pen.Part(climbing(Form::Blob({{-42, -5}, {0, -11}, {30, -11}, {39, 3}, {28, 18}, {-6, 17}})), Palette::white);
    pen.Part(climbing(Form::Polygon({{-2, 7}, {17, 7}, {0, 34}, {-11, 34}}, 4)), Palette::cherry);
    pen.Part(climbing(Form::Ellipse({45, -10}, {3, 12}) | Form::Ellipse({45, 16}, {3, 12}) | Form::Circle({43, 3}, 5)),
             Palette::gold);
}

void Icon::Balloon(IconPainter& pen) {
    // The ropes run from y 18 to 33. The envelope reaches down to 25 and the basket starts at
    // 30.5, so both ends are covered and only the middle shows.
    pen.Part(Form::Line({{-10, 18}, {-11, 33}}, 3) | Form::Line({{10, 18}, {11, 33}}, 3), Palette::cocoa);
    const Form envelope = Form::Circle({0, -15}, 33) | Form::Polygon({{-27, 0}, {27, 0}, {9, 22}, {-9, 22}}, 3);
    pen.Part(envelope, Palette::pink);
    pen.Detail(envelope & Form::Ellipse({0, -8}, {12, 36}), Palette::white);
    pen.Detail(envelope & Form::Box({0, 5}, {80, 8}), Palette::gold);
    pen.Shine(Form::Arc({0, -15}, 25, 200, 250, 5));
    const Form basket = Form::Box({0, 39}, {28, 17}, 4);
    pen.Part(basket, Palette::wood);
    pen.Detail(basket & Form::Box({0, 35}, {40, 3}), Palette::bark);
}

void Icon::Drone(IconPainter& pen) {
    const Form arm = Form::Line({{-30, -30}, {30, 30}}, 9);
    // One diagonal and its mirror image make the cross, united so that no outline breaks it in the
    // centre.
    pen.Part(arm | arm.Flipped(), Palette::steel);
    for (const Vec2 at : {Vec2(-30, -30), Vec2(30, -30), Vec2(-30, 30), Vec2(30, 30)}) {
        pen.Part(Form::Circle(at, 17), Lighter(Palette::sky, 0.3f));
        // Relative to the rotor's centre the blade goes from (-13, 5) to (13, -5), so it slants up
        // to the right.
        pen.Detail(Form::Line({at - Vec2(13, -5), at + Vec2(13, -5)}, 4), Palette::white);
        pen.Part(Form::Circle(at, 5), Palette::orange);
    }
    pen.Part(Form::Box({}, {40, 40}, 14), Palette::lime);
    pen.Part(Form::Circle({0, 2}, 10), Palette::glass);
    pen.Shine(Form::Arc({0, 2}, 6, 200, 260, 3));
}

void Icon::Helicopter(IconPainter& pen) {
    pen.Part(Form::Line({{-22, 36}, {26, 36}, {33, 29}}, 5) | Form::Line({{-10, 36}, {-6, 24}}, 5) |
                 Form::Line({{14, 36}, {12, 24}}, 5),
             Palette::steel);
    pen.Part(Form::Circle({-43, -4}, 10), Palette::steel);
    pen.Detail(Form::Line({{-43, -14}, {-43, 6}}, 3), Palette::white);
    pen.Part(Form::Polygon({{-44, -8}, {-10, -2}, {-10, 12}, {-44, 0}}, 3), Palette::cherry);
    const Form cabin = Form::Ellipse({6, 8}, {30, 20});
    pen.Part(cabin, Palette::cherry);
    // The glass ellipse reaches past the nose, and the intersection trims it to the cabin.
    pen.Detail(cabin & Form::Ellipse({22, 2}, {18, 15}), Lighter(Palette::glass));
    pen.Shine(Form::Arc({6, 8}, 14, 200, 245, 4));
    // Bridges the gap from the cabin's top at y -12 to the blades at -24; the blades and hub are
    // painted over its upper end.
    pen.Part(Form::Box({4, -17}, {8, 12}, 2), Palette::steel);
    pen.Part(Form::Line({{-38, -24}, {46, -24}}, 6), Palette::steel);
    pen.Part(Form::Circle({4, -24}, 5), Palette::gold);
}

void Icon::FlyingCar(IconPainter& pen) {
    // The shift comes before the turn, so it runs along the car's tilted length and not straight
    // across the icon.
    const auto climbing = [](const Form& form) { return form.Moved({4, 0}).Turned(-10); };
    pen.Part(climbing(Form::Ellipse({-46, -4}, {3, 12}) | Form::Circle({-45, -4}, 4)), Palette::gold);
    const Form cabin = Form::Ellipse({-2, -4}, {28, 26}) & Form::Box({0, -20}, {80, 34});
    pen.Part(climbing(Form::Box({0, 6}, {84, 26}, 12) | cabin), Palette::teal);
    pen.Detail(climbing(cabin.Grown(-6) - Form::Box({-2, -20}, {5, 40})), Lighter(Palette::glass));
    pen.Detail(climbing(Form::Circle({37, 2}, 4.5f)), Palette::butter);
    // Pairing happens inside the tilt. The wheels end up at about y 14.8 on the right and 23.2 on
    // the left, in line with the body; mirrored after the tilt they would be level.
    pen.Part(climbing(Form::Circle({24, 20}, 9).Paired()), Palette::ink);
    pen.Detail(climbing(Form::Circle({24, 20}, 4).Paired()), Palette::white);
    const Form wing = Form::Blob({{4, 6}, {-6, -16}, {-24, -34}, {-40, -34}, {-40, -22}, {-30, -10}, {-16, 4}});
    pen.Part(climbing(wing), Palette::white);
    pen.Detail(climbing(Form::Curve({{-36, -24}, {-26, -16}, {-18, -4}}, 3) |
                        Form::Curve({{-26, -30}, {-16, -18}, {-8, -4}}, 3)),
               Palette::cream);
}

void Icon::Teacup(IconPainter& pen) {
    pen.Part(Form::Ellipse({0, 34}, {44, 9}), Palette::white);
    // Painted before the cup, which hides the ring's inner side and leaves a handle.
    pen.Part(Form::Circle({34, 0}, 12).Edge(6), Palette::pink);
    const Form cup = Form::Polygon({{-36, -14}, {36, -14}, {24, 27}, {-24, 27}}, 5);
    pen.Part(cup, Palette::pink);
    pen.Detail(cup & Form::Box({0, 4}, {90, 6}), Palette::white);
    pen.Detail((Form::Circle({-16, 14}, 4) | Form::Circle({16, 14}, 4) | Form::Circle({0, 18}, 4)) & cup,
               Palette::white);
    pen.Part(Form::Ellipse({0, -14}, {39, 8}), Palette::gold);
    // Smaller than the gold ellipse by 7 at the sides and 3 above and below, which leaves a rim.
    pen.Detail(Form::Ellipse({0, -14}, {32, 5}), Palette::blush);
}

void Icon::JetPack(IconPainter& pen) {
    const Form flame = Form::Blob({{-17, 20}, {-8, 31}, {-17, 52}, {-26, 31}});
    pen.Part(flame | flame.Flipped(), Palette::orange);
    pen.Detail(Form::Blob({{-17, 23}, {-13, 31}, {-17, 42}, {-21, 31}}).Paired(), Palette::butter);
    // Covers the tops of the flames, which begin at y 20.
    pen.Part(Form::Polygon({{-23, 12}, {-11, 12}, {-8, 22}, {-26, 22}}, 2).Paired(), Palette::steel);
    pen.Part(Form::Arc({0, -26}, 11, 180, 360, 6), Palette::cocoa);
    const Form tank = Form::Box({-17, -8}, {28, 44}, 14);
    pen.Part(tank | tank.Flipped(), Palette::white);
    // The band is far wider than the tanks and cut to them, so it colours just their tops, down to
    // y -23.
    pen.Detail((tank | tank.Flipped()) & Form::Box({0, -29}, {100, 12}), Palette::cherry);
    pen.Part(Form::Box({0, -2}, {64, 14}, 5), Palette::blue);
    pen.Detail(Form::Star({0, -2}, 7, 3.5f).Grown(1), Palette::butter);
}

void Icon::Fuel(IconPainter& pen) {
    pen.Part(Form::Line({{-22, -26}, {-34, -39}}, 13), Palette::gold);
    // The stroke is subtracted and not painted, so the handle's opening is a real hole that shows
    // what lies behind.
    pen.Part(Form::Polygon({{-26, -14}, {-8, -34}, {28, -34}, {28, 37}, {-26, 37}}, 7) -
                 Form::Line({{0, -25}, {20, -25}}, 11),
             Palette::cherry);
    pen.Detail(Form::Circle({1, 19}, 13) | Form::Polygon({{1, -8}, {12, 12}, {-10, 12}}), Palette::white);
}

void Icon::Bullet(IconPainter& pen) {
    // The middle one is last, and higher, so it stands in front of the other two.
    for (const Vec2& at : {Vec2(-29, 6), Vec2(29, 6), Vec2(0, -4)}) {
        pen.Part(Form::Ellipse(at + Vec2(0, -8), {10, 28}), Palette::coral);
        pen.Part(Form::Box(at + Vec2(0, 12), {21, 42}, 3), Palette::gold);
        pen.Shine(Form::Line({at + Vec2(-4, -3), at + Vec2(-4, 20)}, 3.5f));
    }
}

void Icon::Missile(IconPainter& pen) {
    // Everything is drawn nose up and symmetrical, then turned to point up and right. The nose at
    // (0, -54) lands near (38, -38), within the icon's square.
    const auto flying = [](const Form& form) { return form.Turned(45); };
    pen.Part(flying(Form::Blob({{0, 22}, {9, 36}, {0, 57}, {-9, 36}})), Palette::gold);
    pen.Part(flying(Form::Polygon({{12, 2}, {28, 22}, {28, 35}, {8, 22}}, 2).Paired()), Palette::cherry);
    // The box ends at y 28 and cuts the ellipse's tail flat; the flame starts at 22 and so emerges
    // from behind it.
    const Form body = Form::Ellipse({0, -6}, {19, 48}) & Form::Box({0, -16}, {60, 88});
    pen.Part(flying(body), Palette::white);
    pen.Detail(flying(body & Form::Box({0, -46}, {60, 30})), Palette::cherry);
    pen.Part(flying(Form::Circle({0, -10}, 7)), Palette::water);
}

void Icon::Boost(IconPainter& pen) {
    pen.Part(Form::Polygon({{14, -43}, {7, -10}, {29, -10}, {-13, 44}, {-6, 9}, {-29, 9}}, 4), Palette::gold);
    pen.Shine(Form::Line({{4, -28}, {-16, -1}}, 4));
}

void Icon::Brake(IconPainter& pen) {
    // Four points with equal radii give 8 corners, 45 degrees apart. Half a step of 22.5 puts a
    // flat side on top in place of a corner.
    const Form octagon = Form::Star({}, 43, 43, 4).Turned(22.5f);
    pen.Part(octagon.Grown(4), Palette::white);
    // From 4 outside the octagon to 2 inside it leaves a white border 6 wide.
    pen.Detail(octagon.Grown(-2), Palette::cherry);
    pen.Detail(Form::Line({{-20, 0}, {20, 0}}, 15), Palette::white);
}

void Icon::Upright(IconPainter& pen) {
    pen.Part(Form::Line({{-36, 39}, {36, 39}}, 11), Palette::lime);
    // The arc starts at 5 degrees, at about (10, -13), just under the middle of the arrowhead's
    // base, and sweeps down to the left.
    pen.Sign(Form::Arc({-26, -16}, 36, 5, 90, 16) | Form::Polygon({{10, -42}, {33, -15}, {-13, -15}}, 4));
}

void Icon::Siren(IconPainter& pen) {
    const Form ray = Form::Line({{0, -37}, {0, -46}}, 6);
    // The middle ray is single and the two turned ones are mirrored, which makes five. The pivots
    // differ slightly, so the outer pairs don't lie on quite the same circle as the first.
    pen.Part(ray | ray.Turned(40, {0, 6}).Paired() | ray.Turned(78, {0, 3}).Paired(), Palette::gold);
    // The corner radius of 26 is half the width, so the top is a half circle. The second box cuts
    // the dome flat at y 30, where the base then covers it.
    const Form dome = Form::Box({0, 16}, {52, 76}, 26) & Form::Box({}, {80, 60});
    pen.Part(dome, Palette::cherry);
    // The box starts at x 0, so exactly the right half turns blue.
    pen.Detail(dome & Form::Box({20, 0}, {40, 80}), Palette::blue);
    pen.Shine(Form::Arc({0, 4}, 18, 185, 245, 5));
    pen.Part(Form::Box({0, 35}, {70, 15}, 6), Palette::white);
}
