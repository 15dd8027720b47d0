/*
 * Paints a face in layers, from the markings on the skin up to the glasses. Coordinates are
 * degrees from the middle of the face, with x to the side and y downwards. Most features are drawn
 * for one side and paired, and the eye shapes are scaled about their own middle before they are
 * moved into place. One flag swaps eyes and mouth together, while brows, cheeks and markings stay
 * the same in both pictures.
 */
#include "art/characters/sculpting/face.h"

namespace {

// The brows are placed from this point too, and the face mesh has its eyelid patch around the same
// height.
constexpr Vec2 eye{26, 8};
constexpr Color lashColor = Color::Hex(0x3d2233), lipColor = Color::Hex(0x9c3347), tongueColor = Color::Hex(0xff8a9c);

/// A shape drawn about the middle of an eye, with +x towards the temple.
Form OnEye(const Form& shape, const Face& face) { return shape.Scaled(face.eyeSize).Moved(eye); }

void PaintOpenEyes(Painter& painter, const Face& face) {
    const auto both = [&](const Form& shape) { return OnEye(shape, face).Paired(); };
    const Form white = Form::Ellipse({0, 0}, {12.5f, 14.5f}), iris = Form::Ellipse({-1.2f, 0.6f}, {10.2f, 13});
    // The dark shape is larger than the white and sits higher, which leaves a thick line along the
    // upper lid alone: it reaches up to -16.8 against the white's -14.5, but down to just 13.2
    // against 14.5.
    painter.Fill(both(Form::Ellipse({0.2f, -1.8f}, {13.6f, 15})), lashColor);
    if (face.lashes)
        painter.Fill(both(Form::Curve({{10, -8}, {14.5f, -9}, {17.5f, -12}}, 2.2f) |
                          Form::Curve({{11.5f, -3}, {15.5f, -3}, {18.5f, -5}}, 1.9f)),
                     lashColor);
    painter.Fill(both(white), {Color::Hex(0xe9e4f5), Color::white});
    painter.Fill(both(iris), Lerp(face.iris, lashColor, 0.7f));
    // Shrunk by 1, so that the darker iris painted before it shows as an outline.
    painter.Fill(both(iris.Grown(-1)), {Lerp(face.iris, lashColor, 0.75f), Lerp(face.iris, Color::white, 0.2f)});
    painter.Soft(both(Form::Ellipse({-1.2f, 8}, {5.5f, 3.2f})), Lerp(face.iris, Color::white, 0.45f), 3);
    painter.Fill(both(Form::Ellipse({-1.2f, -0.4f}, {5.6f, 7.2f})), lashColor);

    // The light comes from the same side for both eyes.
    const Form glints = (Form::Circle({3.2f, -5.4f}, 3.9f) | Form::Circle({-4, 5}, 1.8f)).Scaled(face.eyeSize);
    // Pairing would mirror the glints, so they are moved to each eye unmirrored. The 1.2 matches
    // the iris, which sits that much nearer the nose.
    for (const float side : {-1.0f, 1.0f}) painter.Fill(glints.Moved({side * (eye.x - 1.2f), eye.y}), Color::white);
}

void PaintShutEyes(Painter& painter, const Face& face) {
    Form lid = Form::Arc({0, -4}, 12, 25, 155, 3);
    if (face.lashes) lid = lid | Form::Line({{10, 2}, {15, 4.5f}}, 2) | Form::Line({{6.5f, 6}, {9.5f, 10}}, 2);
    painter.Fill(OnEye(lid, face).Paired(), lashColor);
}

void PaintSmile(Painter& painter, const Face& face) {
    // The cat's mouth is half a curve that starts at x = 0, so that its mirror image joins it in
    // the middle.
    if (face.catMouth)
        painter.Fill(Form::Curve({{0, 29}, {2.5f, 34}, {8, 35}, {12.5f, 31}}, 1.9f).Paired(), lashColor);
    else
        painter.Fill(Form::Curve({{-12, 31}, {-6.5f, 35.4f}, {0, 36.8f}, {6.5f, 35.4f}, {12, 31}}, 2.3f), lipColor);
}

void PaintOpenMouth(Painter& painter, const Face& face) {
    // The box begins at 31.5, just below the ellipse's middle, and cuts the mouth to its lower
    // half with a flat top. Growing it then rounds the shape out.
    const Form mouth = (Form::Ellipse({0, 31}, {12, 13}) & Form::Box({0, 42}, {30, 21})).Grown(1.5f);
    painter.Fill(mouth, lipColor.Shaded(0.85f));
    // Tongue and teeth are cut to the mouth less a margin of 1, so neither can spill over its dark
    // edge.
    painter.Fill(mouth.Grown(-1) & Form::Ellipse({0, 44}, {9, 6}), tongueColor);
    if (!face.catMouth) painter.Fill(mouth.Grown(-1) & Form::Box({0, 31}, {18, 5.5f}, 2), Color::white);
}

}  // namespace

void PaintFace(Painter& painter, const Face& face, bool laughing) {
    if (face.markings) face.markings(painter);
    painter.Soft(Form::Ellipse({42, 28}, {10.5f, 7}).Paired(), Color::Hex(0xff6f86, 0.5f), 9);
    const Form brow = Form::Curve({{-7, 0.8f}, {0, -1.2f}, {7.5f, 1.2f}}, face.lashes ? 1.9f : 3.2f);
    // Larger eyes push the brows up: with an eye size of 1 they sit 23 above the eye's middle,
    // with 1.2 they sit 26 above. The slant is applied first, about the brow's own middle, and
    // pairing makes it lean the opposite way on the other side.
    painter.Fill(brow.Turned(-face.browSlant).Moved(eye - Vec2(-1, 8 + 15 * face.eyeSize)).Paired(), face.brows);
    laughing ? PaintShutEyes(painter, face) : PaintOpenEyes(painter, face);
    laughing ? PaintOpenMouth(painter, face) : PaintSmile(painter, face);
    if (face.glasses) face.glasses(painter);
}
