/*
 * Builds the symbols for buttons and controls out of polygons, lines, boxes and arcs, and hands
 * each to the pen as a sign or as a coloured part. Coordinates centre on the origin with y running
 * downwards, so a turn of 90 takes the right-hand arrow to down. Later calls are painted over
 * earlier ones, so parts are listed from back to front. Arrow, Triangle and Cross each serve more
 * than one icon, so a change to one shows in all of those.
 */
#include "art/icons/icon_painter.h"

namespace {

Form Arrow() { return Form::Polygon({{-34, -10}, {2, -10}, {2, -29}, {34, 0}, {2, 29}, {2, 10}, {-34, 10}}, 6); }
Form Triangle() { return Form::Polygon({{-18, -28}, {30, 0}, {-18, 28}}, 9); }
Form Cross() { return Form::Line({{-31, 0}, {31, 0}}, 21).Ringed(4); }

}  // namespace

void Icon::Play(IconPainter& pen) { pen.Sign(Triangle()); }
// The box spans x 8 to 30 and its mirrored twin -30 to -8, which leaves a gap of 16 between the
// bars.
void Icon::Pause(IconPainter& pen) { pen.Sign(Form::Box({19, 0}, {22, 68}, 9).Paired()); }
void Icon::Back(IconPainter& pen) { pen.Sign(Form::Line({{14, -29}, {-18, 0}, {14, 29}}, 22)); }
void Icon::Left(IconPainter& pen) { pen.Sign(Arrow().Flipped()); }
void Icon::Right(IconPainter& pen) { pen.Sign(Arrow()); }
void Icon::Up(IconPainter& pen) { pen.Sign(Arrow().Turned(-90)); }
void Icon::Down(IconPainter& pen) { pen.Sign(Arrow().Turned(90)); }
void Icon::Close(IconPainter& pen) { pen.Sign(Cross().Turned(45)); }
void Icon::Plus(IconPainter& pen) { pen.Sign(Cross()); }
void Icon::Minus(IconPainter& pen) { pen.Sign(Form::Line({{-30, 0}, {30, 0}}, 21)); }
void Icon::Tick(IconPainter& pen) { pen.Sign(Form::Line({{-30, 2}, {-9, 24}, {31, -24}}, 21)); }

void Icon::Next(IconPainter& pen) {
    pen.Sign(Triangle().Scaled(0.8f).Moved({-20, 0}) | Triangle().Scaled(0.8f).Moved({15, 0}));
}

void Icon::Restart(IconPainter& pen) {
    // The arc leaves 80 degrees open, from 305 round to 25, and the triangle sits at the 305 end,
    // upper right, as the arrowhead.
    pen.Sign(Form::Arc({0, 2}, 29, 25, 305, 17) | Form::Polygon({{34, -34}, {37, -6}, {9, -9}}, 4));
}

void Icon::Settings(IconPainter& pen) {
    // The teeth begin 20 from the centre, well inside the disc's 31, so no gap shows at their
    // roots. The hole is subtracted last and stays clear of them at 14.
    pen.Sign((Form::Circle({}, 31) | Form::Box({0, -31}, {20, 22}, 6).Ringed(8)) - Form::Circle({}, 14));
}

void Icon::Home(IconPainter& pen) {
    pen.Part(Form::Box({24, -28}, {11, 24}, 3), Palette::peach);
    pen.Part(Form::Polygon({{-28, -2}, {0, -30}, {28, -2}, {28, 36}, {-28, 36}}, 4), Palette::cream);
    pen.Part(Form::Line({{-39, 1}, {0, -35}, {39, 1}}, 14), Palette::cherry);
    // The box runs from y 9 to 59 with rounded ends; the clip at y 40 cuts off the lower end,
    // leaving a door with a round top and a straight foot.
    pen.Part(Form::Box({0, 34}, {20, 50}, 10) & Form::Box({}, {40, 80}), Palette::teal);
    pen.Detail(Form::Heart({0, -7}, 15), Palette::pink);
}

void Icon::Exit(IconPainter& pen) {
    pen.Part(Form::Box({-13, 0}, {50, 78}, 6), Palette::cream);
    pen.Part(Form::Polygon({{-37, -37}, {-12, -28}, {-12, 43}, {-37, 37}}, 2), Palette::wood);
    pen.Detail(Form::Circle({-18, 7}, 3.5f));
    pen.Part(Arrow().Scaled(0.6f).Moved({24, 0}), Palette::lime);
}

void Icon::Sound(IconPainter& pen) {
    pen.Sign(Form::Polygon({{-38, -11}, {-22, -11}, {-2, -29}, {-2, 29}, {-22, 11}, {-38, 11}}, 5));
    pen.Part(Form::Arc({2, 0}, 20, -40, 40, 8) | Form::Arc({2, 0}, 38, -45, 45, 8), Palette::gold);
}

void Icon::Music(IconPainter& pen) {
    pen.Part(Form::Line({{-15, 26}, {-15, -26}, {32, -36}, {32, 17}}, 10) | Form::Line({{-13, -18}, {30, -27}}, 13) |
                 Form::Ellipse({-26, 27}, {16, 13}) | Form::Ellipse({21, 18}, {16, 13}),
             Palette::gold);
}

void Icon::Video(IconPainter& pen) {
    pen.Part(Form::Line({{-16, -41}, {0, -26}, {16, -41}}, 5), Palette::steel);
    pen.Part(Form::Box({0, 8}, {86, 64}, 15), Palette::violet);
    pen.Detail(Form::Box({0, 7}, {70, 48}, 9), Palette::white);
    pen.Detail(Triangle().Scaled(0.48f).Moved({-1, 7}), Palette::cherry);
}

void Icon::Aim(IconPainter& pen) {
    pen.Sign(Form::Circle({}, 31).Edge(10) | Form::Line({{0, -22}, {0, -41}}, 10).Ringed(4));
    pen.Part(Form::Circle({}, 8), Palette::cherry);
}

/// The sights between two arrows: look over the other shoulder.
void Icon::SwapShoulder(IconPainter& pen) {
    const Form head = Form::Polygon({{-47, 0}, {-27, -20}, {-27, 20}}, 5);
    pen.Sign(Form::Circle({}, 15).Edge(8) | head | head.Flipped());
    pen.Part(Form::Circle({}, 6), Palette::cherry);
}
