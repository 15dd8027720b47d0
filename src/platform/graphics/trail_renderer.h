#pragma once

#include <deque>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/graphics/roll.h"

/// A ribbon that follows its object and fades away behind it.
class TrailRenderer : public Component, public Enrolled {
public:
    struct Point {
        Vec3 position;
        float age = 0;  // seconds
    };

    float time = 1;  // seconds that a point lasts
    float startWidth = 0.3f, endWidth = 0;
    Color startColor = Color::white, endColor = Color::white.WithAlpha(0);
    float pointSpacing = 0.5f;  // metres
    bool glows = false;         // adds light to what lies behind it rather than laying colour over it
    /// Metres across a dot kept at the head, its rim in `headColor` and its core glowing. It reads from straight
    /// behind, where the ribbon shrinks to a stub.
    float headSize = 0;
    Color headColor = Color::white;
    bool emitting = true;

    void Clear() { points.clear(); }
    /// Newest first. While emitting, the first one stays with the object.
    const std::deque<Point>& Points() const { return points; }

private:
    friend class Graphics;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    std::deque<Point> points;
};
