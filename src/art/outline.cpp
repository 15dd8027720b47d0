/*
 * Builds outlines as lists of points, with angles in degrees. Circles, stars and rounded corners
 * all come down to Arc, which includes both of its ends. Closed outlines do not repeat their first
 * point, while Spline is an open curve that keeps both end points.
 */
#include "art/mesh_builder.h"

namespace Outline {

std::vector<Vec2> Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSegments) {
    std::vector<Vec2> points;
    // The first corner is the one with the lowest x and y, whose arc runs from 180 to 270 degrees;
    // each later corner starts 90 further on.
    float angle = 180;
    for (const Vec2 corner : Rectangle(size - 2 * radius)) {
        for (const Vec2 point : Arc(radius, angle, angle + 90, cornerSegments)) points.push_back(corner + point);
        angle += 90;
    }
    return points;
}

// Stops one step short of the full turn: 8 segments run from 0 to 315 degrees in 7 steps of 45.
std::vector<Vec2> Circle(float radius, int segments) { return Arc(radius, 0, 360 - 360.0f / segments, segments - 1); }

std::vector<Vec2> Arc(float radius, float from, float to, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = from + (to - from) * i / segments;
        points.emplace_back(Cos(angle) * radius, Sin(angle) * radius);
    }
    return points;
}

std::vector<Vec2> Star(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline = Circle(1, points * 2);
    // The quarter turn takes the first point from (1, 0) to (0, 1), so a tip lies on the y axis.
    // Even points are tips, odd ones notches.
    for (std::size_t i = 0; i < outline.size(); ++i)
        outline[i] = Vec2(-outline[i].y, outline[i].x) * (i % 2 ? innerRadius : outerRadius);
    return outline;
}

std::vector<Vec2> Heart(float width, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        const float t = 360.0f * i / segments;
        // Here x runs from -16 to 16, hence the division by 32; the 2.5 roughly centres the
        // height.
        const Vec2 point(16 * Sin(t) * Sin(t) * Sin(t),
                         13 * Cos(t) - 5 * Cos(2 * t) - 2 * Cos(3 * t) - Cos(4 * t) + 2.5f);
        points.push_back(point * width / 32.0f);
    }
    return points;
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        // The end points stand in for the neighbours they lack.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {  // Catmull-Rom
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each span leaves out its own end, so the last point is added here: 4 points at 5 steps give
    // 16.
    curve.push_back(points.back());
    return curve;
}

}  // namespace Outline
