#pragma once

#include <functional>

#include "platform/ui/ui_rect.h"

/// A flat shape for the painter, known by each point's distance from its edge (negative inside). In the painter's
/// space y runs down, so angles turn clockwise, from 0 on the right.
struct Shape {
    Rect bounds;
    std::function<float(Vec2)> distance;

    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
    /// `rounding` grows it, and so rounds its corners.
    static Shape Polygon(std::vector<Vec2> corners, float rounding = 0);
    /// A smooth closed shape through `points`.
    static Shape Blob(const std::vector<Vec2>& points);
    static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);
    static Shape Heart(Vec2 centre, float width);

    // Strokes, with round ends.

    static Shape Line(std::vector<Vec2> points, float width);
    /// Smoothly through `points`.
    static Shape Curve(const std::vector<Vec2>& points, float width);
    static Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width);

    Shape Grown(float amount) const;
    /// A stroke along the edge.
    Shape Edge(float width) const;
    Shape Moved(Vec2 offset) const;
    Shape Turned(float degrees, Vec2 about = Vec2(0)) const;
    Shape Scaled(float factor, Vec2 about = Vec2(0)) const;
    /// Its mirror image in the upright line at `x`.
    Shape Flipped(float x = 0) const;
    /// Itself and that mirror image.
    Shape Paired(float x = 0) const;
    /// `count` copies evenly round a point.
    Shape Ringed(int count, Vec2 about = Vec2(0)) const;
};

/// Both together; the first without the second; what they have in common.
Shape operator|(Shape a, Shape b);
Shape operator-(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
