#pragma once

#include <optional>

#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_element.h"

/// Something that one finger at a time works.
class Control : public UiElement {
public:
    bool interactable = true;

    bool IsHeld() const { return finger.has_value(); }
    Touch Touchability() const override { return Touch::Solid; }

protected:
    virtual void Press(const PointerEvent&) {}
    virtual void Drag(const PointerEvent&) {}
    virtual void Release(const PointerEvent&) {}

    /// Where the finger is in the space of `Rectangle`.
    Vec2 LocalPoint(const PointerEvent& event) const { return GetObject().World().InversePoint(event.worldPosition); }

private:
    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnDisable() final;

    std::optional<int> finger;
};
