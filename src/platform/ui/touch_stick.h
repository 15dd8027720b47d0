#pragma once

#include "platform/ui/control.h"

/// A thumb stick: the finger's place from the middle of the rectangle feeds two axes.
class TouchStick : public Control {
public:
    std::string horizontalAxis = "Horizontal", verticalAxis = "Vertical";
    Ref<UiRect> knob;
    float range = 110;  // canvas units to full deflection

private:
    void Press(const PointerEvent& event) override { Drag(event); }
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent&) override { Deflect({}); }

    void Deflect(Vec2 deflection);
};
