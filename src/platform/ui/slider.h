#pragma once

#include "platform/core/event.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

/// A value in a range. One that is not interactable is a plain bar, which fingers pass through.
class Slider : public Control {
public:
    /// Raised whenever the value changes, by finger or by code.
    Event<float> onChange;
    bool vertical = false;
    Ref<Image> fill;
    /// Travels from one end of its parent's rectangle to the other.
    Ref<UiRect> handle;

    float Value() const { return value; }
    float Max() const { return max; }
    void SetValue(float wanted);
    Slider& SetRange(float newMin, float newMax);

    /// Takes what `Event::Add` takes.
    template <class... Handler>
    Slider& OnChange(Handler&&... handler) {
        return onChange.Add(std::forward<Handler>(handler)...), *this;
    }

    Touch Touchability() const override { return interactable ? Touch::Solid : Touch::None; }

private:
    void Press(const PointerEvent& event) override { Drag(event); }
    void Drag(const PointerEvent& event) override;
    /// Moves the fill and the handle, which are drawn after this.
    void Draw(UiBatcher&, const Rect&) override;

    float value = 0, min = 0, max = 1;
};
