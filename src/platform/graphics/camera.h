#pragma once

#include "platform/core/component.h"
#include "platform/core/layer.h"
#include "platform/graphics/roll.h"

/// A part of the screen, in shares of its width and height from the lower left corner.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;

    bool operator==(const Viewport&) const = default;
};

/// Shows the world as it is seen along its object's forward axis.
class Camera : public Component, public Enrolled {
public:
    float fieldOfView = 60;  // vertical
    /// Above 0, the view has no perspective and this is half its height in metres.
    float orthographicSize = 0;
    float nearPlane = 0.2f;
    float farPlane = 3000;  // the haze usually closes the view sooner
    Viewport viewport;
    /// Moves the picture across its viewport without turning the camera, in shares of the viewport: (0, 0.1)
    /// raises everything by a tenth of its height. Viewport points stay the picture's own, so (0.5, 0.5) is
    /// always straight ahead; only the screen sees the shift.
    Vec2 lensShift{0, 0};
    /// A higher depth is drawn later, on top. Among equals, the one switched on last is on top.
    int depth = 0;
    LayerMask layers = LayerMask::All();
    /// False for a camera that is there only to project points, such as a radar's.
    bool draws = true;

    /// The ray from the camera through a point of its view: (0.5, 0.5) is the middle.
    Ray ViewportRay(Vec2 point) const;
    /// x and y from 0 to 1 across the view; z is the distance ahead, negative (and x and y mirrored) behind.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels from the screen's lower left corner, with the lens shift.
    Vec3 WorldToScreen(Vec3 point) const;

    float Aspect() const;
    Mat4 View() const;
    Mat4 Projection(float nearDistance, float farDistance) const;
    bool FillsScreen() const { return viewport == Viewport{}; }
    bool IsBelow(const Camera& other) const { return depth != other.depth ? depth < other.depth : turn < other.turn; }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view at a distance ahead.
    Vec2 HalfSizeAt(float distance) const;

    int turn = 0;  // rises with each camera that is switched on
};
