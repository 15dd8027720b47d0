#pragma once

#include <string>

#include "platform/core/maths.h"

/// One thing that the player did, as the window or the playtest driver reports it.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Scroll };

    Kind kind;
    int finger = 0;    // the mouse is one finger
    Vec2 position;     // pixels from the screen's lower left corner
    std::string key;   // lower case: "w", "space", "left shift", "up"
    float scroll = 0;  // wheel notches, positive away from the player
};
