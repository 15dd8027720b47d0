#pragma once

#include <vector>

#include "platform/core/color.h"

/// The editor drawing of the selected object: lines in the world, shown over everything else.
class Gizmos {
public:
    struct Segment {
        Vec3 from, to;
        Color color;
    };

    /// The colour of what is drawn next.
    Color color = Color::white;

    void Line(Vec3 from, Vec3 to) { segments.push_back({from, to, color}); }
    void WireSphere(Vec3 centre, float radius);
    void Sphere(Vec3 centre, float radius);

    const std::vector<Segment>& Segments() const { return segments; }

private:
    void Circle(Vec3 centre, float radius, Quat facing);

    std::vector<Segment> segments;
};
