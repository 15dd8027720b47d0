/*
 * Paints a character's whole look into one square texture and tells the mesh builders where to
 * find things in it. The upper half holds the smiling and the laughing face, the lower half the
 * cloth, the hair and a strip of plain colours. Painting and lookup share the same areas, the same
 * reach of the face and the same margin, so a change to one side must be made to the other.
 */
#include "art/characters/sculpting/look.h"

#include "art/characters/sculpting/face.h"

namespace {

constexpr Rect firstFaceArea{{0, 0}, {0.5f, 0.5f}}, secondFaceArea{{0.5f, 0}, {1, 0.5f}};
constexpr Rect clothArea{{0, 0.5f}, {0.5f, 1}};
constexpr Rect hairArea{{0.5f, 0.5f}, {1, 0.875f}}, swatchArea{{0.5f, 0.875f}, {1, 1}};
constexpr int swatchCount = 16;
// Points further round the head than this are clamped to the picture's edge, so the back of the
// head takes its colour from there.
constexpr float faceReach = 72;  // degrees

/// Each picture runs on past its edge by this share of its size, so that its neighbours do not bleed into it.
constexpr float bleed = 0.04f;

// Fits a share from 0 to 1 inside the margin: 0 lands at about 0.037 of the area and 1 at 0.963.
// Shares outside that range are clamped, so a lookup cannot stray into the next picture.
Vec2 Inside(const Rect& area, Vec2 share) {
    return area.PointAt((glm::clamp(share, 0.0f, 1.0f) + bleed) / (1 + 2 * bleed));
}

void PaintArea(Bitmap& atlas, const Rect& area, const Rect& view, Color background,
               const std::function<void(Painter&)>& paint) {
    const auto side = static_cast<float>(atlas.width);
    const glm::ivec2 corner = area.min * side, size = area.Size() * side;
    Painter painter(size.x, size.y, background);
    // Widens the view by the same margin that Inside allows for, so that share 0 of the view is
    // painted just where the lookup finds it. A size of 1024 gives the cloth 512 by 512 pixels.
    painter.View({view.PointAt(Vec2(-bleed)), view.PointAt(Vec2(1 + bleed))});
    // Without a paint function the area keeps its background, which leaves cloth plain white.
    if (paint) paint(painter);
    const Bitmap picture = painter.Finish();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) atlas.At(corner.x + x, corner.y + y) = picture.At(x, y);
}

/// Fine strands, and a ring of shine round the crown.
void PaintHair(Painter& painter, Color hair) {
    const Color shine = Lerp(hair, Palette::white, 0.42f);
    painter.Soft(Form::Box({50, 35}, {140, 9}), shine.WithAlpha(0.45f), 12);
    for (int i = 0; i <= 30; ++i) {
        // Sines of widely spaced angles scatter the strands unevenly, yet the same way at each
        // painting.
        const float x = i * 100 / 30.0f, scatter = Sin(i * 137.5f);
        painter.Fill(Form::Ellipse({x, 35 + scatter}, {0.9f, 3.6f + 1.6f * Sin(i * 222.5f)}), shine.WithAlpha(0.7f));
        if (i % 2 == 0)
            painter.Soft(Form::Line({{x + 1.6f, 50 + 8 * scatter}, {x + 1.6f, 110}}, 0.6f),
                         hair.Shaded(0.78f).WithAlpha(0.5f), 0.9f);
    }
}

void PaintSwatches(Bitmap& atlas, const Look& look) {
    std::vector<Color> colors{Color::white, look.face.skin, look.hair};
    colors.insert(colors.end(), look.swatches.begin(), look.swatches.end());
    // Fills the strip up with white, or cuts it off: after the three fixed colours there is room
    // for 13 of the look's own, which start at index 3.
    colors.resize(swatchCount, Color::white);
    const glm::ivec2 corner = swatchArea.min * static_cast<float>(atlas.width);
    for (int y = corner.y; y < atlas.height; ++y)
        for (int x = corner.x; x < atlas.width; ++x)
            atlas.At(x, y) = colors[(x - corner.x) * swatchCount / (atlas.width - corner.x)];
}

}  // namespace

Vec2 Atlas::OnFace(float longitude, float latitude, bool secondFace) {
    // Latitude rises upwards but pictures run downwards, hence the minus. Longitude 26 and
    // latitude -8, the middle of an eye, give the shares 0.68 and 0.56.
    return Inside(secondFace ? secondFaceArea : firstFaceArea, Vec2(longitude, -latitude) / (2 * faceReach) + 0.5f);
}

Vec2 Atlas::OnCloth(float round, float down) { return Inside(clothArea, {round, down}); }
Vec2 Atlas::OnHair(float round, float down) { return Inside(hairArea, {round, down}); }
Vec2 Atlas::OnSwatch(int swatch) { return swatchArea.PointAt({(swatch + 0.5f) / swatchCount, 0.5f}); }

Bitmap PaintLook(const Look& look, int size) {
    Bitmap atlas(size, size);
    const Rect faceView{Vec2(-faceReach), Vec2(faceReach)};
    const Face& face = look.face;
    PaintArea(atlas, firstFaceArea, faceView, face.skin, [&](Painter& p) { PaintFace(p, face, false); });
    PaintArea(atlas, secondFaceArea, faceView, face.skin, [&](Painter& p) { PaintFace(p, face, true); });
    // The cloth is painted in degrees from the front, 0 to 180, and in the look's own units
    // downwards.
    PaintArea(atlas, clothArea, {{0, 0}, {180, look.clothLength}}, Palette::white, look.cloth);
    PaintArea(atlas, hairArea, {{0, 0}, {100, 100}}, look.hair, [&](Painter& p) { PaintHair(p, look.hair); });
    PaintSwatches(atlas, look);
    return atlas;
}

// Runs from -20 to 200, past the 7.2 degrees of margin at either side, so that a band has no
// visible ends.
Form ClothBand(float top, float bottom) { return Form::Box({90, (top + bottom) / 2}, {220, bottom - top}); }
