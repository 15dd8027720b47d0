/*
 * Turns the presses of `Control` into events and, through `HoldsKey` and `HoldsAxis`, into input
 * that lasts as long as the press. Both add ordinary handlers, so a button can hold several keys
 * and still raise clicks.
 */
#include "platform/ui/button.h"

#include "platform/input/input_state.h"

namespace {

constexpr float clickSlack = 30;  // canvas units that a finger may slip off the edge
constexpr float pressedScale = 0.92f;
constexpr Color pressedTint{0.88f, 0.86f, 0.9f}, disabledTint{0.88f, 0.88f, 0.92f, 0.5f};

}  // namespace

Button& Button::HoldsKey(std::string key) {
    // Copies the key, because the next handler moves it away.
    OnPress([this, key] { Input().Hold(key, true); });
    return OnRelease([this, key = std::move(key)] { Input().Hold(key, false); });
}

Button& Button::HoldsAxis(std::string axis, float value) {
    OnPress([=, this] { Input().Push(axis, value); });
    return OnRelease([this, axis = std::move(axis), value] { Input().Push(axis, -value); });
}

void Button::Release(const PointerEvent& event) {
    // Settled before `onRelease` is raised, since its handlers may move or disable the button.
    const bool clicked = !event.cancelled && interactable && Rectangle().Grown(clickSlack).Contains(LocalPoint(event));
    onRelease.Raise();
    if (clicked) onClick.Raise();
}

void Button::Restyle(UiLook& look) const {
    if (!interactable) {
        look.tint = look.tint * disabledTint;
    } else if (IsHeld()) {
        look.tint = look.tint * pressedTint;
        look.scale *= pressedScale;
    }
}
