/*
 * Paints the four doll portraits from the colours of the dolls' own looks, so an icon follows its
 * doll when a look changes. Each icon supplies only the hair behind the head and a look number.
 * PortraitOf turns that number into colours, and PaintPortrait layers the common drawing.
 */
#include "art/characters/cast/doll_looks.h"
#include "art/icons/icon_painter.h"

namespace {

struct Portrait {
    Color skin, hair, dress, ribbon;
};

/// The colours of one of the doll's looks.
Portrait PortraitOf(int variant) {
    const Look look = DollLook(variant);
    const auto swatch = [&look](int which) { return look.swatches[which - Swatch::FirstOwn]; };
    Color trinket = swatch(DollSwatch::Ribbon);
    // Styles come in pairs, a colour followed by that of its trinket. A style counts if its alpha
    // is above 0; the last such one wins, and with none the ribbon colour stays.
    for (int style = DollSwatch::Pigtails; style < DollSwatch::End; style += 2)
        if (swatch(style).a > 0) trinket = swatch(style + 1);
    return {look.face.skin, look.hair, swatch(DollSwatch::Sleeves), trinket};
}

/// Head and shoulders. `backHair` lies behind the head, `frontHair` on it.
void PaintPortrait(IconPainter& pen, const Portrait& doll, const Form& backHair, const Form& frontHair) {
    const Form head = Form::Circle({0, -4}, 27);
    pen.Part(Form::Ellipse({0, 46}, {36, 18}) | Form::Box({0, 30}, {20, 14}, 4), doll.dress);
    pen.Detail(Form::Ellipse({0, 31}, {12, 5}), Palette::white);
    pen.Part(backHair, doll.hair);
    pen.Part(head, doll.skin);
    // Cut to the head plus 3, so the fringe stands slightly proud of the skin without spilling
    // further.
    pen.Part(frontHair & head.Grown(3), doll.hair);
    pen.Face({0, 6}, 0.85f);
    pen.Part(Form::Circle({-9, 0}, 6).Paired().Moved({-12, -26}) | Form::Circle({-21, -26}, 4), doll.ribbon);
}

Form Fringe() { return Form::Ellipse({0, -24}, {30, 15}) | Form::Ellipse({-20, -12}, {9, 16}).Paired(); }

}  // namespace

void Icon::DollPigtails(IconPainter& pen) {
    // Turned about its own centre before mirroring, so the two tails lean opposite ways.
    const Form tails = Form::Ellipse({-32, 8}, {11, 19}).Turned(20, {-32, 8}).Paired();
    PaintPortrait(pen, PortraitOf(0), tails, Fringe());
}

void Icon::DollPuffs(IconPainter& pen) {
    const Form puffs = Form::Circle({-22, -30}, 15).Paired();
    PaintPortrait(pen, PortraitOf(1), puffs, Fringe());
}

void Icon::DollPonytail(IconPainter& pen) {
    const Form tail = Form::Ellipse({30, -14}, {12, 24}).Turned(-25, {30, -14});
    PaintPortrait(pen, PortraitOf(2), tail, Fringe());
}

void Icon::DollLongHair(IconPainter& pen) {
    // Back hair is painted after the dress, so this falls over the shoulders.
    const Form mane = Form::Box({0, 10}, {66, 62}, 22);
    PaintPortrait(pen, PortraitOf(3), mane, Fringe());
}
