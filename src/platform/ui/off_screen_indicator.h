#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/ui_element.h"

class Camera;

/// While this is enabled, the off-screen indicator points at its object.
class Target : public Component {
public:
    /// The top of what is drawn of the object, or its origin.
    Vec3 MarkedPoint() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the way to every `Target`: a marker bounces over one that is in view, and an arrow at the edge of this
/// rectangle points towards one that is not.
class OffScreenIndicator : public UiElement {
public:
    static inline Ref<OffScreenIndicator> ins;

    Ref<Object> target;  // carries the camera to project with
    SpritePtr marker;    // points down
    SpritePtr arrow;     // points right
    Vec2 signSize{130};

    void assigncam();

private:
    void OnCreate() override { ins = this; }
    void Draw(UiBatcher& batcher, const Rect& rectangle) override;

    void DrawMarker(UiBatcher& batcher, Vec2 point) const;
    void DrawArrow(UiBatcher& batcher, const Rect& rectangle, Vec2 direction) const;
    /// From 0 to 1 and back, like a ball.
    float Bounce() const;

    Ref<Camera> camera;
};
