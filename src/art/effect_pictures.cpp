/*
 * Paints the particle textures with vector shapes. Each function hands Picture a name, a
 * resolution and a painting routine; Picture wraps them in a factory for the asset store and maps
 * the square to the same -50 to 50 units, so the resolution changes sharpness and not layout.
 * Shapes have to stay within 50 units of the middle on each axis or they are cut off.
 */
#include "art/effect_pictures.h"

#include "art/painter.h"
#include "art/palette.h"

namespace {

constexpr Vec2 middle{0, 0};
constexpr Color amber = Color::Hex(0xd9851c);

/// A square picture that is drawn from -50 to 50 each way.
TexturePtr Picture(Assets& assets, std::string_view name, int pixels, void (*draw)(Painter&)) {
    // Both lambdas copy the size and the function pointer, so they hold no reference to this
    // call's arguments. The painting routines must capture nothing, or they would not convert to
    // that pointer.
    return assets.Get(name, [=] {
        return Texture(pixels, pixels, [=] {
            Painter painter(pixels, pixels);
            draw(painter.View({Vec2(-50), Vec2(50)}));
            return painter.Finish();
        });
    });
}

}  // namespace

TexturePtr EffectPictures::Coin(Assets& assets) {
    return Picture(assets, "particle coin", 96, [](Painter& painter) {
        // The white glint has radius 36.5, halfway between the inner disc's 31 and the rim's 42,
        // so it lies on the rim.
        painter.Outlined(Form::Circle(middle, 42), {Palette::butter, Palette::gold}, amber, 5)
            .Fill(Form::Circle(middle, 31), {Palette::orange, Palette::gold})
            .Fill(Form::Star({0, 1}, 21, 10).Grown(3), Palette::cream)
            .Fill(Form::Arc(middle, 36.5f, 200, 250, 5), Color::white);
    });
}

TexturePtr EffectPictures::Star(Assets& assets) {
    return Picture(assets, "particle star", 96, [](Painter& painter) {
        // The points reach 37 + 5 = 42 from a centre that is 3 off the middle, which leaves 5
        // units for the outline.
        painter.Outlined(Form::Star({0, 3}, 37, 18).Grown(5), {Color::Hex(0xfff59a), Palette::gold}, amber, 4)
            .Fill(Form::Ellipse({-9, -7}, {6, 4}), Color::white);
    });
}

TexturePtr EffectPictures::Twinkle(Assets& assets) {
    return Picture(assets, "particle twinkle", 64, [](Painter& painter) {
        painter.Soft(Form::Circle(middle, 20), Color::white.WithAlpha(0.5f), 30)
            .Fill(Form::Star(middle, 44, 13, 4).Grown(2), Color::white);
    });
}

TexturePtr EffectPictures::Paper(Assets& assets) {
    return Picture(assets, "particle paper", 32, [](Painter& painter) {
        painter.Fill(Form::Box(middle, {86, 52}, 10), {Color::white, Color::white.Shaded(0.9f)});
    });
}

TexturePtr EffectPictures::Puff(Assets& assets) {
    return Picture(assets, "particle puff", 128, [](Painter& painter) {
        // The circles reach at most 47 units along an axis, as with 26 + 21, so the soft edge has
        // 3 units left.
        const Form cloud = Form::Circle(middle, 30) | Form::Circle({2, -26}, 21) | Form::Circle({27, -7}, 19) |
                           Form::Circle({17, 22}, 22) | Form::Circle({-17, 24}, 18) | Form::Circle({-25, -5}, 22);
        // The white part is 4 units smaller but moves by about 4.5, so it would stick out of the
        // tinted cloud without the intersection.
        painter.Soft(cloud, Color::Hex(0xe2def0), 2).Soft(cloud.Grown(-4).Moved({-2, -4}) & cloud, Color::white, 5);
    });
}

TexturePtr EffectPictures::Drop(Assets& assets) {
    return Picture(assets, "particle drop", 32, [](Painter& painter) {
        painter.Soft(Form::Circle(middle, 42), {Color::white, Color::white.WithAlpha(0.6f)}, 8);
    });
}

TexturePtr EffectPictures::Hoop(Assets& assets) {
    return Picture(assets, "particle hoop", 128,
                   [](Painter& painter) { painter.Soft(Form::Circle(middle, 44).Edge(6), Color::white, 3); });
}

TexturePtr EffectPictures::Bang(Assets& assets) {
    return Picture(assets, "particle bang", 192, [](Painter& painter) {
        // Ten points are 36 degrees apart, so turning the innermost star by 18 puts its points
        // between those of the others.
        painter.Fill(Form::Star(middle, 47, 29, 10).Grown(1), Palette::orange)
            .Fill(Form::Star(middle, 38, 23, 10).Grown(1), Palette::gold)
            .Fill(Form::Star(middle, 24, 14, 10).Grown(1).Turned(18), Palette::white);
    });
}

TexturePtr EffectPictures::Snowflake(Assets& assets) {
    return Picture(assets, "particle snowflake", 48, [](Painter& painter) {
        // One arm with its barbs, repeated six times round the middle.
        const Form arm = Form::Line({middle, {0, -40}}, 13) | Form::Line({{-12, -33}, {0, -22}, {12, -33}}, 10);
        painter.Fill(arm.Ringed(6) | Form::Circle(middle, 16), Color::white);
    });
}
