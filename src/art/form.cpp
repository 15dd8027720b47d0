/*
 * Builds flat shapes as signed distance functions, each with a bounding rectangle. Ellipses, stars
 * and blobs become polygons, while curves and arcs become polylines, so two segment loops do most
 * of the measuring. Moves, turns, growth and set operations wrap an existing function in a new
 * one, and a query runs down through those layers. The stored functions capture by value, so a
 * result doesn't depend on the forms it was made from.
 */
#include "art/form.h"

#include <glm/gtx/spline.hpp>
#include <utility>

namespace {

constexpr int stepsPerSpan = 8;

Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

float SquaredDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    // The small term keeps the division finite when `a` equals `b`, which leaves `p - a` as the
    // gap. Closed outlines from Sample repeat their first point and rely on this.
    const Vec2 gap = p - a - along * Clamp01(glm::dot(p - a, along) / (glm::dot(along, along) + 1e-12f));
    return glm::dot(gap, gap);
}

Vec2 Direction(float degrees) { return {Cos(degrees), Sin(degrees)}; }

std::vector<Vec2> Sample(int count, const std::function<Vec2(float)>& point) {
    std::vector<Vec2> points;
    for (int i = 0; i <= count; ++i) points.push_back(point(static_cast<float>(i) / count));
    return points;
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, bool closed) {
    const int count = static_cast<int>(points.size()), spans = closed ? count : count - 1;
    // A closed outline wraps round and an open one repeats its end points, so the spline has four
    // points even at the ends. With 4 closed points and `way` 1, `i` is 4 and at(4) is point 0,
    // which closes the loop.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    return Sample(spans * stepsPerSpan, [&](float way) {
        const int i = static_cast<int>(way * spans);
        return glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), way * spans - i);
    });
}

/// `form` under a map that scales every length by `factor`.
Form Mapped(const Form& form, const glm::mat2& map, Vec2 about, float factor = 1) {
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Anchor::topLeft, Anchor::topRight, Anchor::bottomLeft, Anchor::bottomRight})
        corners.push_back(about + map * (form.bounds.PointAt(corner) - about));
    // Takes the point back into the form's own space, then scales the answer. For a circle of
    // radius 10 doubled about its centre, a point 30 away goes back to 15, reads 5 and returns 10.
    return {BoundsOf(corners), [=, back = glm::inverse(map), distance = form.distance](Vec2 p) {
                return distance(about + back * (p - about)) * factor;
            }};
}

}  // namespace

Form Form::Circle(Vec2 centre, float radius) {
    return {Rect::Around(centre, Vec2(2 * radius)), [=](Vec2 p) { return glm::distance(p, centre) - radius; }};
}

Form Form::Ellipse(Vec2 centre, Vec2 radii) {
    return Polygon(Sample(40, [&](float way) { return centre + radii * Direction(360 * way); }));
}

Form Form::Box(Vec2 centre, Vec2 size, float cornerRadius) {
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    return {Rect::Around(centre, size), [=](Vec2 p) {
                // For size (20, 10), radius 2 and a point (11, 7) from the centre, `beyond` is (3,
                // 4) and the result is 5 - 2 = 3. Where both parts are negative, the greater one
                // gives the depth.
                const Vec2 beyond = glm::abs(p - centre) - size / 2.0f + radius;
                return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
            }};
}

Form Form::Polygon(std::vector<Vec2> corners, float rounding) {
    // Braces are evaluated left to right, so the bounds are read before `corners` is moved. There
    // must be at least one corner for back().
    return {BoundsOf(corners).Grown(rounding), [corners = std::move(corners), rounding](Vec2 p) {
                float nearest = infinity;
                bool inside = false;
                Vec2 a = corners.back();
                for (const Vec2& b : corners) {
                    nearest = std::min(nearest, SquaredDistanceToSegment(p, a, b));
                    // Each edge crossed by a ray from `p` to the right flips `inside`, so the
                    // winding direction doesn't matter. The height test comes first and keeps
                    // level edges away from the division.
                    inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
                    a = b;
                }
                return (inside ? -1 : 1) * std::sqrt(nearest) - rounding;
            }};
}

Form Form::Blob(const std::vector<Vec2>& points) { return Polygon(Smoothed(points, true)); }

Form Form::Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    corners.reserve(2 * points);
    // With 5 points the corners lie 36 degrees apart, the first straight up at -90. Equal radii
    // give a regular polygon.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(centre + Direction(180.0f * i / points - 90) * (i % 2 ? innerRadius : outerRadius));
    return Polygon(std::move(corners));
}

Form Form::Heart(Vec2 centre, float width) {
    // Drawn 1 wide about the origin (0.22 + 0.28 = 0.5 to each side), so it must be scaled before
    // it is moved.
    const Form lobes = Circle({0.22f, -0.16f}, 0.28f).Paired();
    const Form tip = Polygon({{-0.385f, 0.005f}, {0, -0.2f}, {0.385f, 0.005f}, {0, 0.39f}}, 0.047f);
    return (lobes | tip).Scaled(width).Moved(centre);
}

Form Form::Line(std::vector<Vec2> points, float width) {
    return {BoundsOf(points).Grown(width / 2), [points = std::move(points), width](Vec2 p) {
                float nearest = infinity;
                for (std::size_t i = 1; i < points.size(); ++i)
                    nearest = std::min(nearest, SquaredDistanceToSegment(p, points[i - 1], points[i]));
                return std::sqrt(nearest) - width / 2;
            }};
}

Form Form::Curve(const std::vector<Vec2>& points, float width) { return Line(Smoothed(points, false), width); }

Form Form::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width) {
    const int steps = 2 + static_cast<int>(std::abs(toAngle - fromAngle) / 9);
    return Line(Sample(steps, [&](float way) { return centre + radius * Direction(Lerp(fromAngle, toAngle, way)); }),
                width);
}

Form Form::Grown(float amount) const {
    return {bounds.Grown(amount), [amount, distance = distance](Vec2 p) { return distance(p) - amount; }};
}

Form Form::Edge(float width) const {
    return {bounds.Grown(width / 2),
            [width, distance = distance](Vec2 p) { return std::abs(distance(p)) - width / 2; }};
}

Form Form::Moved(Vec2 offset) const {
    return {{bounds.min + offset, bounds.max + offset},
            [offset, distance = distance](Vec2 p) { return distance(p - offset); }};
}

Form Form::Turned(float degrees, Vec2 about) const {
    // The columns are where the x and y axes land; 90 degrees takes right to down.
    return Mapped(*this, {Direction(degrees), Direction(degrees + 90)}, about);
}

Form Form::Scaled(float factor, Vec2 about) const { return Mapped(*this, glm::mat2(factor), about, factor); }
Form Form::Flipped(float x) const { return Mapped(*this, {-1, 0, 0, 1}, {x, 0}); }
Form Form::Paired(float x) const { return *this | Flipped(x); }

Form Form::Ringed(int count, Vec2 about) const {
    // The form itself is the first copy, so a count of 1 or less returns it alone.
    Form ring = *this;
    for (int i = 1; i < count; ++i) ring = std::move(ring) | Turned(360.0f * i / count, about);
    return ring;
}

Form operator|(Form a, Form b) {
    return {BoundsOf({a.bounds.min, a.bounds.max, b.bounds.min, b.bounds.max}),
            [a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }};
}

Form operator-(Form a, Form b) {
    return {a.bounds, [a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Form operator&(Form a, Form b) {
    // If the two bounds don't overlap, min ends up beyond max.
    return {{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)},
            [a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }};
}
