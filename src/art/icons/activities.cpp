/*
 * Draws the icons for the doll's activities as layers of simple forms, each call painting over the
 * ones before it. Joined pieces are united into one form first, so that they share a single
 * outline. Parts that should seem to lie behind, or whose ends should be hidden, therefore come
 * early. Details are often intersected with the part below them, which keeps flat colour inside
 * its edge. The order of calls is thus part of each drawing.
 */
#include "art/icons/icon_painter.h"

namespace {

constexpr Color skin = Color::Hex(0xffd9b8);

/// The doll in small: each pair of limbs is one stroke from hand to hand or from foot to foot.
struct Pose {
    Vec2 head;
    std::vector<Vec2> dress, arms, legs;
};

void DrawDoll(IconPainter& pen, const Pose& pose) {
    // The limbs come first so that the dress covers the middle of both strokes, where they have no
    // shoulders or hips.
    pen.Part(Form::Line(pose.legs, 9) | Form::Line(pose.arms, 8), skin);
    pen.Part(Form::Polygon(pose.dress, 4), Palette::white);
    const Form head = Form::Circle(pose.head, 15);
    // The buns are mirrored about x = 0 and only then moved to the head; mirrored afterwards, they
    // would pair about the icon's middle instead.
    pen.Part(head | Form::Circle({16, -8}, 7).Paired().Moved(pose.head), Palette::gold);
    // The skin circle sits 8 lower than the head, so its top is at -6 against the head's -15. That
    // leaves 9 units of gold as hair, and the intersection trims the skin at the chin.
    pen.Detail(head & Form::Circle(pose.head + Vec2(0, 8), 14), skin);
    pen.Face(pose.head + Vec2(0, 4), 0.58f);
}

}  // namespace

void Icon::Hand(IconPainter& pen) {
    const Form fingers = Form::Line({{-11, 2}, {-16, -32}}, 13) | Form::Line({{3, 0}, {2, -38}}, 13) |
                         Form::Line({{15, 2}, {19, -32}}, 13) | Form::Line({{24, 10}, {34, -17}}, 12);
    // The fingers and thumb start inside the palm and are united with it, so no outline cuts
    // across the hand.
    pen.Part(Form::Box({6, 13}, {48, 48}, 20) | fingers | Form::Line({{-12, 22}, {-34, 2}}, 14), Palette::white);
    pen.Part(Form::Box({6, 40}, {38, 11}, 5), Palette::gold);
    pen.Detail(Form::Heart({6, 14}, 20), Palette::pink);
}

void Icon::Throw(IconPainter& pen) {
    pen.Sign(Form::Curve({{-42, 8}, {-33, -8}, {-19, -20}}, 7) | Form::Curve({{-38, 40}, {-30, 20}, {-16, 4}}, 7) |
             Form::Curve({{-13, 42}, {-8, 31}, {0, 22}}, 7));
    const Form ball = Form::Circle({17, -15}, 28);
    pen.Part(ball, Palette::cherry);
    pen.Detail(ball & Form::Circle({38, 9}, 33).Edge(17), Palette::white);
    // Both stripes follow one circle. The white runs from 24.5 to 41.5 from its centre and the
    // blue from 29.5 to 36.5, which leaves 5 units of white on either side.
    pen.Detail(ball & Form::Circle({38, 9}, 33).Edge(7), Palette::blue);
    pen.Shine(Form::Arc({17, -15}, 22, 205, 255, 4));
}

void Icon::Jump(IconPainter& pen) {
    pen.Part(Form::Line({{-14, 4}, {16, 14}, {-16, 24}, {16, 34}}, 7), Palette::gold);
    pen.Part(Form::Line({{-24, 42}, {24, 42}}, 9), Palette::gold);
    pen.Sign(Form::Polygon({{0, -42}, {31, -15}, {12, -15}, {12, -2}, {-12, -2}, {-12, -15}, {-31, -15}}, 5));
}

void Icon::Sprint(IconPainter& pen) {
    pen.Part(Form::Line({{-46, -12}, {-34, -12}}, 6) | Form::Line({{-48, 4}, {-36, 4}}, 6), Palette::gold);
    // Every piece of the shoe is laid out level and tilted through this one function, so the
    // pieces stay aligned. Clipping against `shoe` has to happen before the tilt, as `shoe` itself
    // is level.
    const auto tilted = [](const Form& form) { return form.Moved({5, 0}).Turned(12); };
    const Form shoe = Form::Polygon({{-24, -24}, {-12, -18}, {0, -28}, {14, -4}, {33, 4}, {37, 18}, {-25, 18}}, 5);
    pen.Part(tilted(shoe), Palette::cherry);
    pen.Detail(tilted(shoe & Form::Circle({38, 20}, 21)), Palette::white);
    pen.Detail(tilted(Form::Line({{-1, -10}, {7, -15}}, 4) | Form::Line({{4, -2}, {12, -7}}, 4)), Palette::white);
    pen.Detail(tilted(Form::Star({-14, 4}, 9, 4.5f).Grown(1)), Palette::butter);
    // Painted last to cover the shoe's lower edge: the rounded upper reaches y 23 and the sole
    // begins at 18.
    pen.Part(tilted(Form::Box({6, 24}, {74, 12}, 6)), Palette::white);
}

void Icon::Dance(IconPainter& pen) {
    DrawDoll(pen, {.head = {0, -27},
                   .dress = {{-4, -8}, {4, -8}, {22, 14}, {0, 20}, {-21, 18}},
                   .arms = {{-36, -22}, {-22, -6}, {0, -5}, {22, -8}, {38, -2}},
                   .legs = {{-6, 45}, {-5, 15}, {8, 15}, {24, 28}, {12, 36}}});
    // Has to follow DrawDoll, or the dress would hide it.
    pen.Detail(Form::Heart({0, 7}, 14), Palette::pink);
    pen.Part(Form::Star({39, -33}, 8, 4).Grown(1) | Form::Star({-37, 33}, 8, 4).Grown(1), Palette::gold);
}

void Icon::Baby(IconPainter& pen) {
    pen.Part(Form::Circle({38, 8}, 8).Paired(), skin);
    pen.Part(Form::Ellipse({0, 5}, {38, 36}), skin);
    pen.Detail(Form::Curve({{-3, -19}, {-8, -31}, {-3, -43}, {8, -43}, {9, -35}}, 5), Palette::bark);
    pen.Face({0, 5}, 1.5f);
    // Comes after the face because it lies over the bottom of the smile, which scale 1.5 puts at
    // about y 20.
    pen.Part(Form::Ellipse({0, 24}, {13, 8}), Palette::water);
    pen.Part(Form::Circle({0, 27}, 4), Palette::white);
}

void Icon::Cat(IconPainter& pen) {
    const Color fur = Lerp(Palette::orange, Palette::butter, 0.45f);
    // Only the ear is mirrored; the head is already symmetrical. One part for all three keeps the
    // outline from running between ears and head.
    pen.Part((Form::Polygon({{-38, -6}, {-34, -44}, {-8, -26}}, 4)).Paired() | Form::Ellipse({0, 6}, {42, 34}), fur);
    pen.Detail(Form::Polygon({{-32, -14}, {-31, -34}, {-16, -24}}, 3).Paired(), Palette::blush);
    pen.Detail(Form::Line({{-4, -26}, {-6, -14}}, 5) | Form::Line({{4, -26}, {6, -14}}, 5), Deeper(fur, 0.35f));
    pen.Face({0, 6}, 1.45f);
    pen.Detail(Form::Heart({0, 7}, 9), Palette::pink);
    for (const float y : {10.0f, 18.0f})
        pen.Detail(Form::Line({{24, y - 2}, {44, y - 5 + (y - 10) * 0.8f}}, 3).Paired());
}

void Icon::Bottle(IconPainter& pen) {
    const auto tilted = [](const Form& form) { return form.Turned(28); };
    pen.Part(tilted(Form::Circle({0, -24}, 12) | Form::Line({{0, -28}, {0, -44}}, 10)), Palette::peach);
    pen.Part(tilted(Form::Box({0, 15}, {42, 60}, 13)), Palette::white);
    // Overlaps both the teat and the body, and so hides the join between them.
    pen.Part(tilted(Form::Box({0, -18}, {42, 13}, 5)), Palette::blue);
    for (const float y : {3.0f, 15.0f, 27.0f}) pen.Detail(tilted(Form::Line({{-13, y}, {-1, y}}, 4)), Palette::pink);
}

void Icon::Swing(IconPainter& pen) {
    pen.Part(Form::Line({{33, -34}, {43, 42}}, 7).Paired(), Palette::white);
    pen.Part(Form::Line({{14, -34}, {14, 18}}, 2.5f).Paired(), Palette::butter);
    // The bar covers the tops of posts and ropes, and the seat after it covers the ropes' lower
    // ends.
    pen.Part(Form::Line({{-40, -36}, {40, -36}}, 11), Palette::cherry);
    pen.Part(Form::Box({0, 22}, {46, 11}, 5), Palette::gold);
}

void Icon::Slide(IconPainter& pen) {
    // The arc joins the two rails over the top. It runs to 380 and not to 20, since going from 160
    // down to 20 would pass through 90, the bottom.
    Form ladder = Form::Line({{-41, 42}, {-41, -24}}, 6) | Form::Line({{-18, 42}, {-18, -24}}, 6) |
                  Form::Arc({-29.5f, -29}, 11.5f, 160, 380, 6);
    // Rungs are added to the form, not painted singly, so they merge with the rails under one
    // outline.
    for (const float y : {4.0f, 25.0f}) ladder = ladder | Form::Line({{-41, y}, {-18, y}}, 5);
    pen.Part(ladder, Palette::white);
    pen.Part(Form::Curve({{-40, -18}, {-16, -17}, {2, 2}, {20, 28}, {42, 36}}, 14), Palette::gold);
    pen.Shine(Form::Curve({{-14, -19}, {-3, -10}, {5, 2}}, 3));
}

void Icon::Drink(IconPainter& pen) {
    pen.Part(Form::Line({{2, -10}, {9, -39}, {27, -44}}, 7), Palette::cherry);
    pen.Part(Form::Polygon({{-24, -14}, {24, -14}, {17, 41}, {-17, 41}}, 4), Palette::orange);
    pen.Part(Form::Box({0, -17}, {64, 11}, 5), Palette::white);
    pen.Detail(Form::Circle({0, 16}, 14), Palette::white);
    // Six cuts, 60 degrees apart, let the white disc show through as the lines between segments.
    // Each is 14 long against a radius of 11, so it reaches the rim.
    pen.Detail(Form::Circle({0, 16}, 11) - Form::Line({{0, 16}, {0, 30}}, 2).Ringed(6, {0, 16}), Palette::gold);
}

void Icon::IceCream(IconPainter& pen) {
    const Form cone = Form::Polygon({{-19, 4}, {19, 4}, {0, 45}}, 3);
    pen.Part(cone, Palette::wood);
    // The mirroring applies to the two lines before the cone clips them, which makes the crossed
    // pattern end at the cone's edge.
    pen.Detail(cone & (Form::Line({{-12, 6}, {14, 28}}, 2) | Form::Line({{-16, 18}, {10, 40}}, 2)).Paired(),
               Palette::bark);
    pen.Part(Form::Circle({0, -13}, 22) | Form::Circle({18, 1}, 9).Paired() | Form::Circle({0, 4}, 11), Palette::blush);
    pen.Shine(Form::Arc({0, -13}, 15, 190, 240, 4));
    pen.Part(Form::Circle({2, -39}, 7), Palette::cherry);
}

void Icon::Drum(IconPainter& pen) {
    // The square-cornered box ends at y 30, exactly where the ellipse is widest, so the sides run
    // smoothly into the curved bottom. The lid repeats the same radii at the box's top edge, y -6.
    pen.Part(Form::Box({0, 12}, {76, 36}) | Form::Ellipse({0, 30}, {38, 14}), Palette::cherry);
    pen.Detail(Form::Line({{-34, 8}, {-23, 34}, {-11, 13}, {0, 38}}, 4).Paired(), Palette::gold);
    pen.Part(Form::Ellipse({0, -6}, {38, 14}), Palette::cream);
    pen.Part((Form::Line({{40, -42}, {15, -16}}, 5) | Form::Circle({13, -14}, 6.5f)).Paired(), Palette::wood);
}

void Icon::ChairSwing(IconPainter& pen) {
    pen.Part(Form::Box({0, 44}, {44, 9}, 4) | Form::Box({0, 12}, {11, 64}), Palette::white);
    // The chains fly out, as they do when the ride goes round.
    pen.Part(Form::Line({{-24, -18}, {-38, 16}}, 3).Paired(), Palette::steel);
    // The seats cover the lower ends of the chains; the roof and its rim, painted later, cover the
    // upper ends.
    pen.Part(Form::Box({-38, 20}, {17, 10}, 3).Paired(), Palette::sky);
    pen.Part(Form::Polygon({{-40, -16}, {0, -44}, {40, -16}}, 5), Palette::cherry);
    pen.Detail(Form::Polygon({{-12, -16}, {0, -44}, {12, -16}}), Palette::white);
    pen.Part(Form::Box({0, -16}, {82, 8}, 4), Palette::gold);
}

void Icon::BigWheel(IconPainter& pen) {
    const Vec2 hub{0, -8};
    pen.Part(Form::Line({{-28, 46}, hub}, 7).Paired() | Form::Box({0, 45}, {72, 7}, 3), Palette::white);
    pen.Part(Form::Circle(hub, 35).Edge(6) | Form::Line({hub, hub + Vec2(0, -35)}, 3).Ringed(8, hub), Palette::pink);
    for (int seat = 0; seat < 6; ++seat) {
        const float angle = glm::radians(seat * 60.0f);
        // Seat 0 is at the top and the rest follow clockwise. The 5 is added after the turn, so
        // each cabin hangs below its point on the wheel and stays level: seat 1 lands at about
        // (32, -21.5).
        pen.Part(Form::Box(hub + 37.0f * Vec2(std::sin(angle), -std::cos(angle)) + Vec2(0, 5), {15, 12}, 4),
                 seat % 2 ? Palette::sky : Palette::gold);
    }
    pen.Part(Form::Circle(hub, 7), Palette::gold);
}

void Icon::SwingBoat(IconPainter& pen) {
    pen.Part(Form::Line({{-40, 46}, {-20, -38}}, 7).Paired() | Form::Line({{-22, -38}, {22, -38}}, 8), Palette::white);
    pen.Part(Form::Line({{0, -38}, {-20, 8}}, 3.5f) | Form::Line({{0, -38}, {14, 8}}, 3.5f), Palette::steel);
    // Caught at the top of its swing.
    const Form boat = Form::Polygon({{-42, 0}, {38, 10}, {24, 30}, {-30, 22}}, 7);
    pen.Part(boat, Palette::coral);
    // The deck falls 10 over 80 units, about 7 degrees, so the band is turned by 7 to match. It is
    // wider than the boat and cut to it.
    pen.Detail(boat & Form::Box({0, 9}, {100, 6}).Turned(7), Palette::butter);
    pen.Part(Form::Circle({0, -38}, 6), Palette::gold);
}
