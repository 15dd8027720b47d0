#pragma once

#include "platform/ui/ui_element.h"

/// A change of look that runs from when its object is switched on, also during a pause.
class UiMotion : public UiElement {
public:
    explicit UiMotion(float seconds) : seconds(seconds) {}

protected:
    /// 1 when `seconds` have passed, and rising on.
    float Progress() const;

private:
    void OnEnable() override;

    float seconds;
    double began = 0;
};

/// Springs up to its size.
class PopIn : public UiMotion {
public:
    PopIn() : UiMotion(0.3f) {}

private:
    void Restyle(UiLook& look) const override;
};

class FadeIn : public UiMotion {
public:
    FadeIn() : UiMotion(0.12f) {}

private:
    void Restyle(UiLook& look) const override { look.tint.a *= Clamp01(Progress()); }
};

/// Holds a moment, clears, and switches its object off.
class FadeAway : public UiMotion {
public:
    using UiMotion::UiMotion;

private:
    void Restyle(UiLook& look) const override { look.tint.a *= 1 - SmoothStep(0.3f, 1, Progress()); }
    void OnFrame() override;
};

/// Swells and shrinks gently, to draw the eye.
class Pulse : public UiMotion {
public:
    Pulse() : UiMotion(1.2f) {}

private:
    void Restyle(UiLook& look) const override { look.scale *= 1 + 0.035f * Sin(360 * Progress()); }
};
