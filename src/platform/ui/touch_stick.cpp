/*
 * Turns the finger's offset from the middle into a deflection, which feeds both axes and moves the
 * knob to match.
 */
#include "platform/ui/touch_stick.h"

#include "platform/input/input_state.h"

namespace {
constexpr float deadZone = 0.08f;
}

void TouchStick::Drag(const PointerEvent& event) {
    const Vec2 offset = (LocalPoint(event) - Rectangle().Centre()) / range;
    const float length = glm::length(offset);
    // Beyond full range only the direction counts: (3, 4) has length 5 and becomes (0.6, 0.8).
    Deflect(length < deadZone ? Vec2(0) : offset / std::max(length, 1.0f));
}

void TouchStick::Deflect(Vec2 deflection) {
    Input().SetStick(horizontalAxis, deflection.x);
    Input().SetStick(verticalAxis, deflection.y);
    if (knob) knob->SetAnchoredPosition(deflection * range);
}
