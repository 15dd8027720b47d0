#pragma once

#include "art/form.h"
#include "platform/graphics/texture.h"

/// A colour, or a blend of two across the bounds of whatever form it paints.
struct Brush {
    enum class Run { Down, Right, Outwards };

    Brush(Color color) : from(color), to(color) {}
    Brush(Color from, Color to, Run run = Run::Down) : from(from), to(to), run(run) {}

    Color At(Vec2 point, const Rect& bounds) const;

    Color from, to;
    Run run = Run::Down;
};

/// Paints smooth-edged shapes into a bitmap:
///
///     Painter painter(128, 128);
///     painter.Outlined(Form::Heart({64, 64}, 100), {Palette::blush, Palette::pink}, Palette::ink, 4);
///     return painter.Finish();
class Painter {
public:
    /// Shapes are in pixels from the top left corner, until `View` says otherwise.
    Painter(int width, int height, Color background = Color::clear);

    /// Has the bitmap show this area, `min` at its top left, so that a drawing suits any number of pixels.
    Painter& View(const Rect& area);

    Painter& Fill(const Form& form, const Brush& brush) { return Soft(form, brush, 0); }
    /// Filled, with a line of `width` round the outside.
    Painter& Outlined(const Form& form, const Brush& brush, Color line, float width);
    /// With an edge that fades over `blur`: for shadows, glows and cheeks.
    Painter& Soft(const Form& form, const Brush& brush, float blur);

    Bitmap Finish() const;

private:
    Vec2 ToPixels(Vec2 point) const { return (point - origin) * pixelsPerUnit; }
    void Blend(int x, int y, Color color, float coverage);
    Color ColorAround(int x, int y) const;

    int width, height;
    std::vector<Vec4> pixels;  // multiplied by their alpha
    Vec2 origin{0}, pixelsPerUnit{1};
};
