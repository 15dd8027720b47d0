#pragma once

#include <functional>

#include "platform/ui/ui_rect.h"

/// A flat form for the painter, known by each point's distance from its edge (negative inside). In the painter's
/// space y runs down, so angles turn clockwise, from 0 on the right.
struct Form {
    Rect bounds;
    std::function<float(Vec2)> distance;

    static Form Circle(Vec2 centre, float radius);
    static Form Ellipse(Vec2 centre, Vec2 radii);
    static Form Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
    /// `rounding` grows it, and so rounds its corners.
    static Form Polygon(std::vector<Vec2> corners, float rounding = 0);
    /// A smooth closed form through `points`.
    static Form Blob(const std::vector<Vec2>& points);
    static Form Star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);
    static Form Heart(Vec2 centre, float width);

    // Strokes, with round ends.

    static Form Line(std::vector<Vec2> points, float width);
    /// Smoothly through `points`.
    static Form Curve(const std::vector<Vec2>& points, float width);
    static Form Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width);

    Form Grown(float amount) const;
    /// A stroke along the edge.
    Form Edge(float width) const;
    Form Moved(Vec2 offset) const;
    Form Turned(float degrees, Vec2 about = Vec2(0)) const;
    Form Scaled(float factor, Vec2 about = Vec2(0)) const;
    /// Its mirror image in the upright line at `x`.
    Form Flipped(float x = 0) const;
    /// Itself and that mirror image.
    Form Paired(float x = 0) const;
    /// `count` copies evenly round a point.
    Form Ringed(int count, Vec2 about = Vec2(0)) const;
};

/// Both together; the first without the second; what they have in common.
Form operator|(Form a, Form b);
Form operator-(Form a, Form b);
Form operator&(Form a, Form b);
