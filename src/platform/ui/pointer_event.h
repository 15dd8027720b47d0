#pragma once

#include "platform/core/maths.h"

/// A finger on the UI. It belongs to the object that it first touched, whose components get its events.
struct PointerEvent {
    int finger = 0;
    Vec2 screenPosition;  // pixels from the lower left corner
    Vec3 worldPosition;   // on the canvas: `SetPosition` with this puts a UI object under the finger
    Vec2 delta;           // canvas units since the last event
    /// The finger was not lifted: its object was hidden, the scene changed or focus was lost.
    bool cancelled = false;
};
