#pragma once

#include "platform/core/event.h"
#include "platform/ui/control.h"

/// Sinks while it is pressed and fades while it is not interactable, together with everything below it.
class Button : public Control {
public:
    /// A click is a finger lifted while still on the button. Every press has its release.
    Event<> onClick, onPress, onRelease;

    // Each takes what `Event::Add` takes: a function, or a target, a method and its arguments.

    template <class... Handler>
    Button& OnClick(Handler&&... handler) {
        return onClick.Add(std::forward<Handler>(handler)...), *this;
    }
    template <class... Handler>
    Button& OnPress(Handler&&... handler) {
        return onPress.Add(std::forward<Handler>(handler)...), *this;
    }
    template <class... Handler>
    Button& OnRelease(Handler&&... handler) {
        return onRelease.Add(std::forward<Handler>(handler)...), *this;
    }

    /// While pressed, the button holds this key or named button down.
    Button& HoldsKey(std::string key);
    Button& HoldsAxis(std::string axis, float value);

private:
    void Press(const PointerEvent&) override { onPress.Raise(); }
    void Release(const PointerEvent& event) override;
    void Restyle(UiLook& look) const override;
};
