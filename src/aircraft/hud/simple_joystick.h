#pragma once

#include "aircraft/rig_part.h"

class Image;
class UiRect;

namespace Aerovant {

enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

/// The flight stick. It comes to wherever the finger lands on its object.
class SimpleJoystick : public RigPart<SimpleJoystick> {
public:
    float MovementRange = 50;  // canvas units to full deflection
    bool HideOnRelease = false;
    bool MoveBase = true;  // the base follows a finger that drags past the range
    bool SnapsToFinger = true;
    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
    Ref<Image> JoystickBase, Stick;
    Ref<UiRect> TouchZone;
    float HorizontalValue = 0, VerticalValue = 0;  // from -1 to 1; pushing up is negative

    void Hide(bool isHidden);

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    Vec2 AlongFreeAxes(Vec2 offset) const;

    Vec2 _initialStickPosition, _initialBasePosition;
    Vec2 _intermediateStickPosition;  // where the knob rests during this touch
    Ref<UiRect> _baseTransform, _stickTransform;
    float _oneOverMovementRange = 0;
};

}  // namespace Aerovant
