#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/graphics/roll.h"

/// A lamp that glows and lights what is around it. The sun belongs to the `Sky`.
class Light : public Component, public Enrolled {
public:
    Color color = Color::white;
    float intensity = 1;  // 0 is dark, 8 is as bright as a lamp gets
    float range = 4;      // metres

private:
    void OnEnable() override;
    void OnDisable() override;
};
