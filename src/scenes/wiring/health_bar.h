#pragma once

#include "platform/core/object.h"

class Slider;

/// Keeps a gauge on the HUD over its character's head while the character is near and in plain sight.
class HealthBar : public Component {
public:
    Ref<Slider> gauge;
    float height = 2;  // metres above the character's feet

private:
    void OnAfterFrame() override;
    void OnDisable() override;
};
