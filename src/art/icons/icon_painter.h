#pragma once

#include "art/icons/icons.h"
#include "art/painter.h"
#include "art/palette.h"

/// A lighter and a deeper shade of a colour, for lit and shaded sides.
Color Lighter(Color color, float amount = 0.4f);
Color Deeper(Color color, float amount = 1);

/// Paints in the icons' common manner, on a square from -50 to 50 with y down.
class IconPainter {
public:
    explicit IconPainter(Painter& painter) : painter(painter) {}

    /// A piece with an ink outline, lit from above.
    void Part(const Form& form, Color color);
    /// A plain white sign.
    void Sign(const Form& form);
    /// Flat colour on top of a part.
    void Detail(const Form& form, Color color = Palette::ink) { painter.Fill(form, color); }
    void Shine(const Form& form) { Detail(form, Color::white.WithAlpha(0.75f)); }
    /// Dot eyes, rosy cheeks and a smile.
    void Face(Vec2 centre, float scale = 1);

private:
    Painter& painter;
};
