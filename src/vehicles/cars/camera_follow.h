#pragma once

#include "platform/core/object.h"

/// A camera that trails behind and above a car or a bicycle and turns to keep it in view. Scenery between them
/// draws it in, so that it never looks out of a hedge or a wall.
class CameraFollow : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0, 5, -10};  // metres, in the target's own axes
    float followSpeed = 5;   // fraction a second
    float rotationSpeed = 5;
    float focusHeight = 1;  // metres above the target's origin: what must stay in view

private:
    void OnAfterFrame() override;
    /// The point of the way from the focus out to `wanted` that is closest to `wanted` with nothing in between.
    Vec3 ClearOf(Vec3 focus, Vec3 wanted) const;
};
