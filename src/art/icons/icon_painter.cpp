/*
 * Gives the icons their shared look and turns a drawing function into a sprite. Coordinates are
 * mapped so that a square of `reach` on every side of the origin fills the picture.
 */
#include "art/icons/icon_painter.h"

#include <fmt/format.h>

namespace {

constexpr float outlineWidth = 3.6f;
constexpr float reach = 56;  // room for outlines and shadows round the drawing

}  // namespace

Color Lighter(Color color, float amount) { return Lerp(color, Color::white, amount); }
Color Deeper(Color color, float amount) { return Lerp(color, Lerp(color * color, Palette::ink, 0.3f), amount); }

void IconPainter::Part(const Form& form, Color color) {
    painter.Outlined(form, {Lighter(color, 0.3f), color}, Palette::ink, outlineWidth);
    // Subtracting a copy shifted up and left leaves a thin band along the bottom and right edges
    // as shade.
    painter.Fill(form - form.Moved({-1.5f, -4}), Deeper(color).WithAlpha(0.3f));
}

void IconPainter::Sign(const Form& form) {
    // Grown by the outline's width, so the shadow shows below the outline.
    painter.Fill(form.Grown(outlineWidth).Moved({0, 3}), Palette::ink);
    painter.Outlined(form, {Color::white, Lighter(Palette::cream)}, Palette::ink, outlineWidth);
}

void IconPainter::Face(Vec2 centre, float scale) {
    // Scaling works about the origin, so it comes before the move.
    const auto placed = [&](const Form& form) { return form.Scaled(scale).Moved(centre); };
    Detail(placed(Form::Circle({16, 6}, 4.5f).Paired()), Palette::pink.WithAlpha(0.6f));
    Detail(placed(Form::Ellipse({10, -2}, {3, 4}).Paired() | Form::Arc({0, 3}, 7, 35, 145, 3)));
}

SpritePtr IconSprite(Assets& assets, IconArt icon) {
    // The function's address serves as the key, which tells icons apart without a list of names.
    return assets.Get(fmt::format("icon {}", reinterpret_cast<const void*>(icon)), [icon] {
        return Sprite{.paint = [icon](int width, int height) {
            Painter painter(width, height);
            IconPainter pen(painter.View({Vec2(-reach), Vec2(reach)}));
            icon(pen);
            return painter.Finish();
        }};
    });
}
