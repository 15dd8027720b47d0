#pragma once

#include "platform/ui/ui_rect.h"

/// A layer of UI that covers the screen, with its origin in the middle. It is at least 1920 by 1080 units: wider
/// screens add width and squarer ones height.
class Canvas : public UiRect {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;  // higher lies on top

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
