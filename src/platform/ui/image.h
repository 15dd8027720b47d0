#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/ui_element.h"

/// From the left, or clockwise from the top.
enum class FillMethod { Horizontal, Radial };

/// A sprite stretched over its rectangle; with no sprite, a plain colour.
class Image : public UiElement {
public:
    explicit Image(SpritePtr sprite = {}, Color color = Color::white) : sprite(std::move(sprite)), color(color) {}

    SpritePtr sprite;
    Color color;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Takes the fingers that land on it, even when clear, and so hides from them what lies under it.
    bool blocksTouches = false;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

private:
    void Draw(UiBatcher& batcher, const Rect& rectangle) override;
    Touch Touchability() const override { return blocksTouches ? Touch::Solid : Touch::None; }

    float fillAmount = 1;
};
