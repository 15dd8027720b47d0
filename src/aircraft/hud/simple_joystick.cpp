/*
 * Turns a finger's drag into two values from -1 to 1. A press settles where the knob rests, each
 * drag measures the finger's offset from there, and release puts knob, base and values back. With
 * SnapsToFinger the rest point is the press itself; without it the press is handled as a drag from
 * the original place.
 */
#include "aircraft/hud/simple_joystick.h"

#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"

namespace Aerovant {

void SimpleJoystick::Hide(bool isHidden) {
    JoystickBase->GetObject().SetActive(!isHidden);
    Stick->GetObject().SetActive(!isHidden);
}

void SimpleJoystick::OnCreate() {
    // This override replaces the one in RigPart, so it has to register the part itself.
    Register();
    _stickTransform = Stick->Get<UiRect>();
    _baseTransform = JoystickBase->Get<UiRect>();
    _initialStickPosition = _intermediateStickPosition = _stickTransform->AnchoredPosition();
    _initialBasePosition = _baseTransform->AnchoredPosition();
    _oneOverMovementRange = 1 / MovementRange;
    if (HideOnRelease) Hide(true);
}

void SimpleJoystick::OnPointerDown(const PointerEvent& event) {
    if (HideOnRelease) Hide(false);
    if (!SnapsToFinger) return OnPointerDrag(event);
    JoystickBase->GetObject().SetPosition(event.worldPosition);
    Stick->GetObject().SetPosition(event.worldPosition);
    _intermediateStickPosition = _stickTransform->AnchoredPosition();
}

void SimpleJoystick::OnPointerDrag(const PointerEvent& event) {
    // Placing the knob under the finger turns the world position into anchored units; the limited
    // position is set further down.
    Stick->GetObject().SetPosition(event.worldPosition);
    Vec2 offset = AlongFreeAxes(_stickTransform->AnchoredPosition() - _intermediateStickPosition);
    if (glm::length(offset) > MovementRange) {
        // With a range of 50 and an offset of 80 to the right, 30 is excess. The offset becomes
        // 50, and if the base follows, it and the rest point shift by 30, which keeps the knob
        // under the finger.
        const Vec2 excess = offset - Normalized(offset) * MovementRange;
        offset -= excess;
        if (MoveBase && SnapsToFinger) {
            _baseTransform->SetAnchoredPosition(_baseTransform->AnchoredPosition() + excess);
            _intermediateStickPosition += excess;
        }
    }
    _stickTransform->SetAnchoredPosition(_intermediateStickPosition + offset);
    const Vec2 deflection = glm::clamp(offset * _oneOverMovementRange, -1.0f, 1.0f);
    HorizontalValue = deflection.x;
    VerticalValue = -deflection.y;
}

void SimpleJoystick::OnPointerUp(const PointerEvent&) {
    _baseTransform->SetAnchoredPosition(_initialBasePosition);
    _stickTransform->SetAnchoredPosition(_initialStickPosition);
    _intermediateStickPosition = _initialStickPosition;
    HorizontalValue = VerticalValue = 0;
    if (HideOnRelease) Hide(true);
}

Vec2 SimpleJoystick::AlongFreeAxes(Vec2 offset) const {
    return {JoystickMoveAxis == ControlMovementDirection::Vertical ? 0 : offset.x,
            JoystickMoveAxis == ControlMovementDirection::Horizontal ? 0 : offset.y};
}

}  // namespace Aerovant
