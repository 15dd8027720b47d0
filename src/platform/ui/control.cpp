#include "platform/ui/control.h"

void Control::OnPointerDown(const PointerEvent& event) {
    if (finger || !interactable) return;
    finger = event.finger;
    Press(event);
}

void Control::OnPointerDrag(const PointerEvent& event) {
    if (finger == event.finger && interactable) Drag(event);
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    Release(event);
}

void Control::OnDisable() {
    // The UI takes the finger off a hidden control before the next frame, so one that is switched off and on again
    // within a frame stays held. A disabled or destroyed one would never hear of it.
    if (finger && (!IsEnabled() || IsDestroyed())) OnPointerUp({.finger = *finger, .cancelled = true});
}
