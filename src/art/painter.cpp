/*
 * Paints forms, given by their distance functions, into pixels that are kept multiplied by their
 * alpha. Fill and Outlined both lead to Soft, which turns distance into coverage and has Blend lay
 * the paint over what is there. Later calls therefore cover earlier ones, and View affects only
 * the calls after it. Finish divides the alpha out again and leaves the painter unchanged.
 */
#include "art/painter.h"

namespace {

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

Color Straight(Vec4 pixel, float alpha) {
    // The floor keeps a fully clear pixel from dividing by zero.
    const Vec4 color = pixel / std::max(pixel.a, 1e-9f);
    return {color.r, color.g, color.b, alpha};
}

}  // namespace

Color Brush::At(Vec2 point, const Rect& bounds) const {
    if (from == to) return from;
    const Vec2 way = (point - bounds.min) / bounds.Size();
    // Outwards gives 0 in the centre, 1 at the middle of each side and about 1.41 in the corners.
    return Lerp(from, to, run == Run::Down ? way.y : run == Run::Right ? way.x : 2 * glm::length(way - 0.5f));
}

Painter::Painter(int width, int height, Color background)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Premultiplied(background)) {}

Painter& Painter::View(const Rect& area) {
    origin = area.min;
    pixelsPerUnit = Vec2(width, height) / area.Size();
    return *this;
}

Painter& Painter::Outlined(const Form& form, const Brush& brush, Color line, float lineWidth) {
    // The grown form goes down first, so that only its rim shows round the fill.
    return Fill(form.Grown(lineWidth), line).Fill(form, brush);
}

Painter& Painter::Soft(const Form& form, const Brush& brush, float blur) {
    // Even without blur the edge fades over at least one pixel, which smooths it.
    const float fade = std::max(blur, 1 / std::min(pixelsPerUnit.x, pixelsPerUnit.y));
    const Rect reach = form.bounds.Grown(fade);
    const glm::ivec2 first = glm::clamp(ToPixels(reach.min), Vec2(0), Vec2(width, height));
    const glm::ivec2 end = glm::clamp(glm::ceil(ToPixels(reach.max)), Vec2(0), Vec2(width, height));
    const auto pointAt = [&](int x, int y) { return origin + (Vec2(x, y) + 0.5f) / pixelsPerUnit; };

    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x;) {
            const float distance = form.distance(pointAt(x, y));
            // With a fade of 2, distances of -1, 0 and 1 give shares of 1, 0.5 and 0.
            const float share = Clamp01(0.5f - distance / fade);
            const float coverage = blur > 0 ? SmoothStep(0, 1, share) : share;
            // Nothing changes until the edge comes near, so one measurement serves a whole run of pixels.
            const int run = static_cast<int>(
                std::clamp((std::abs(distance) - fade / 2) * pixelsPerUnit.x, 1.0f, static_cast<float>(end.x - x)));
            // At one pixel per unit and a fade of 1, a distance of 20.5 allows a run of 20 pixels.
            // That relies on the distance changing no faster than the point moves. The colour is
            // still asked for at each pixel, since a gradient varies within the run.
            for (int i = x; coverage > 0 && i < x + run; ++i)
                Blend(i, y, brush.At(pointAt(i, y), form.bounds), coverage);
            x += run;
        }
    }
    return *this;
}

void Painter::Blend(int x, int y, Color color, float coverage) {
    const Vec4 paint = Premultiplied(color) * coverage;
    Vec4& pixel = pixels[y * width + x];
    pixel = paint + pixel * (1 - paint.a);
}

Color Painter::ColorAround(int x, int y) const {
    // Summing multiplied pixels weighs each neighbour by its alpha, so clear ones add no colour.
    // The result itself stays clear.
    Vec4 sum(0);
    for (int j = std::max(y - 1, 0); j <= std::min(y + 1, height - 1); ++j)
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, width - 1); ++i) sum += pixels[j * width + i];
    return Straight(sum, 0);
}

Bitmap Painter::Finish() const {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A clear pixel takes its neighbours' colour, or filtering would draw a dark fringe.
            const Vec4 pixel = pixels[y * width + x];
            bitmap.At(x, y) = pixel.a > 0 ? Straight(pixel, pixel.a) : ColorAround(x, y);
        }
    }
    return bitmap;
}
