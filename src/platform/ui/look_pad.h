#pragma once

#include "platform/input/input_state.h"
#include "platform/ui/control.h"

/// An unseen area that turns the camera by "Mouse X" and "Mouse Y". It lies under every other control.
class LookPad : public Control {
public:
    Vec2 sensitivity{0.03f, 0.02f};  // axis units per canvas unit

    Touch Touchability() const override { return Touch::Background; }

private:
    void Drag(const PointerEvent& event) override {
        Input().Move("Mouse X", event.delta.x * sensitivity.x);
        Input().Move("Mouse Y", event.delta.y * sensitivity.y);
    }
};
