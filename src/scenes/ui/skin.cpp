/*
 * Draws the UI's surfaces in code, as sprites that are kept by design name and colour. A public
 * function hands `Painted` a design, a colour and a drawing function, which runs when the sprite
 * is asked for at some pixel size. The rimmed surfaces begin with `PaintRim` and fill the form it
 * returns, mostly through `PaintCandy`. Later fills cover earlier ones, so the order of the calls
 * is the order of the layers.
 */
#include "scenes/ui/skin.h"

#include <fmt/format.h>

#include "art/icons/icon_painter.h"

namespace {

constexpr Color shadow = Palette::ink.WithAlpha(0.32f);

struct Design {
    std::string_view name;
    // In the design's units. The designs that are not meant to stretch leave `border` out, which
    // makes it zero.
    Vec2 size, border;
};

/// `draw` works in the design's units, about its centre.
SpritePtr Painted(Assets& assets, const Design& design, Color color, void (*draw)(Painter&, Color)) {
    // Size, border and drawing are not part of the key, so a design needs a name of its own.
    // `draw` is a plain function pointer and can capture nothing: whatever changes the picture has
    // to come in through the colour, which the key holds.
    return assets.Get(fmt::format("skin {} {} {} {}", design.name, color.r, color.g, color.b), [&] {
        // The painting may run long after this call, when `design` is gone, so the size is copied
        // into the function.
        return Sprite{design.size, design.border, [=, size = design.size](int width, int height) {
                          Painter painter(width, height);
                          draw(painter.View(Rect::Around({}, size)), color);
                          return painter.Finish();
                      }};
    });
}

/// A shadow, an ink line and a white rim; returns what is left inside.
Form PaintRim(Painter& painter, const Form& body, float line, float rim) {
    // Positive y points down here, unlike in a `Placement`, so the shadow falls below the body.
    painter.Soft(body.Moved({0, line * 1.5f}), shadow, line * 1.4f);
    // The white form is smaller by `line` and covers the ink except for that edge.
    painter.Fill(body, Palette::ink).Fill(body.Grown(-line), {Color::white, Lighter(Palette::lilac, 0.6f)});
    return body.Grown(-line - rim);
}

/// A boiled sweet: a deep lip below and a face that is lit from above.
void PaintCandy(Painter& painter, const Form& inside, Color color, float lip) {
    painter.Fill(inside, Deeper(color, 0.75f));
    // The form cut by itself moved up loses its bottom edge and keeps its top. For the round
    // button the inside ends at y = 55 and the face at 48, which leaves a lip of 7.
    painter.Fill(inside & inside.Moved({0, -lip}), {Lighter(color, 0.28f), color});
}

Brush Gloss() { return {Color::white.WithAlpha(0.5f), Color::white.WithAlpha(0.06f)}; }

}  // namespace

SpritePtr Skin::RoundButton(Assets& assets, Color color) {
    return Painted(assets, {"round", {140, 140}}, color, [](Painter& painter, Color candy) {
        const Form inside = PaintRim(painter, Form::Circle({0, -1}, 64), 3, 5);
        PaintCandy(painter, inside, candy, 7);
        painter.Fill(inside.Grown(-4) & Form::Ellipse({0, -36}, {52, 30}), Gloss());
        painter.Fill(Form::Arc({0, -1}, 48, 208, 238, 5), Color::white.WithAlpha(0.85f));
    });
}

SpritePtr Skin::PillButton(Assets& assets, Color color) {
    // Borders of 72 leave 160 - 144 = 16 units in the middle. The outline is straight there, from
    // -19 to 19, so stretching that strip bends no corner.
    return Painted(assets, {"pill", {160, 140}, {72, 0}}, color, [](Painter& painter, Color candy) {
        const Form inside = PaintRim(painter, Form::Box({0, -1}, {150, 126}, 56), 3.5f, 5.5f);
        PaintCandy(painter, inside, candy, 9);
        painter.Fill(inside.Grown(-5) & Form::Box({0, -36}, {122, 56}, 22), Gloss());
    });
}

SpritePtr Skin::Board(Assets& assets, Color frame) {
    return Painted(assets, {"board", {220, 220}, {104, 104}}, frame, [](Painter& painter, Color candy) {
        const Form inside = PaintRim(painter, Form::Box({0, -3}, {208, 202}, 76), 5, 6);
        PaintCandy(painter, inside, candy, 7);
        const Form sheet = inside.Grown(-19).Moved({0, -2});
        painter.Outlined(sheet, Palette::peach, Deeper(candy, 0.6f), 2.5f);
        // Moved down instead of up, the cut bares the peach along the top edge, and the sheet
        // looks sunk into its frame.
        painter.Fill(sheet & sheet.Moved({0, 7}), Lighter(Palette::cream, 0.35f));
    });
}

SpritePtr Skin::Card(Assets& assets, Color color) {
    return Painted(assets, {"card", {130, 130}, {60, 60}}, color, [](Painter& painter, Color pastel) {
        const Form inside = PaintRim(painter, Form::Box({0, -2}, {122, 116}, 44), 4, 7);
        painter.Fill(inside, Deeper(pastel, 0.45f)).Fill(inside & inside.Moved({0, -8}), pastel);
    });
}

SpritePtr Skin::Ribbon(Assets& assets, Color color) {
    return Painted(assets, {"ribbon", {320, 160}, {150, 0}}, color, [](Painter& painter, Color candy) {
        const Form tails = Form::Polygon({{70, -32}, {148, -32}, {126, 18}, {148, 68}, {70, 68}}, 4).Paired();
        // The tails go first, so that the band painted below covers their inner ends.
        painter.Outlined(tails, {Deeper(candy, 0.3f), Deeper(candy, 0.75f)}, Palette::ink, 4.5f);
        // The fold's upper part disappears too: the band's bottom edge is at -13 + 64 = 51, and
        // the fold runs from 40 to 70.
        painter.Fill(Form::Polygon({{68, 40}, {98, 40}, {68, 70}}, 2).Paired(), Palette::ink);
        const Form inside = PaintRim(painter, Form::Box({0, -13}, {212, 128}, 30), 4.5f, 5);
        PaintCandy(painter, inside, candy, 8);
        painter.Fill(Form::Box({0, -41}, {178, 42}, 16), Gloss());
    });
}

SpritePtr Skin::Plate(Assets& assets) {
    return Painted(assets, {"plate", {130, 110}, {58, 0}}, Palette::cream, [](Painter& painter, Color cream) {
        const Form inside = PaintRim(painter, Form::Box({0, -2}, {122, 98}, 46), 3.5f, 4.5f);
        painter.Fill(inside, Palette::peach).Fill(inside & inside.Moved({0, -5}), {Lighter(cream, 0.6f), cream});
    });
}

SpritePtr Skin::Groove(Assets& assets) {
    return Painted(assets, {"groove", {80, 64}, {33, 0}}, Palette::lilac, [](Painter& painter, Color lilac) {
        // The same box as in `Filling`, with the same size and border, so that a filling covers
        // its hollow exactly. Change the two together.
        const Form hollow = Form::Box({}, {70, 54}, 27);
        painter.Outlined(hollow, Deeper(lilac, 0.9f), Palette::ink, 4);
        painter.Fill(hollow & hollow.Moved({0, 8}), {Deeper(lilac, 0.3f), lilac});
    });
}

SpritePtr Skin::Filling(Assets& assets, Color color) {
    return Painted(assets, {"filling", {80, 64}, {33, 0}}, color, [](Painter& painter, Color candy) {
        const Form inside = Form::Box({}, {70, 54}, 27);
        painter.Fill(inside.Grown(4), Palette::ink);
        PaintCandy(painter, inside, candy, 7);
        painter.Fill(Form::Box({0, -13}, {44, 12}, 6), Color::white.WithAlpha(0.55f));
    });
}

SpritePtr Skin::StickBase(Assets& assets) {
    return Painted(assets, {"stick", {320, 320}}, Color::white, [](Painter& painter, Color white) {
        const Form ring = Form::Circle({}, 148);
        painter.Fill(ring, {white.WithAlpha(0.08f), white.WithAlpha(0.36f), Brush::Run::Outwards});
        // Joined into one form before it is outlined, so the ring and its four pointers get their
        // ink in one go.
        const Form marks = ring.Edge(9) | Form::Polygon({{-14, -108}, {0, -123}, {14, -108}}, 5).Ringed(4);
        painter.Outlined(marks, white, Palette::ink.WithAlpha(0.55f), 3.5f);
    });
}

SpritePtr Skin::Crosshair(Assets& assets) {
    // Bold enough to be noticed against the town, and tinted by what lies under it.
    return Painted(assets, {"crosshair", {112, 112}}, Color::white, [](Painter& painter, Color white) {
        // An arc spans 72 - 18 = 54 degrees, and the four of them leave gaps of 36 between them.
        painter.Outlined(Form::Circle({}, 8) | Form::Arc({}, 40, 18, 72, 9).Ringed(4), white,
                         Palette::ink.WithAlpha(0.75f), 4);
    });
}
