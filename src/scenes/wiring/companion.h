#pragma once

#include <optional>

#include "platform/core/object.h"

/// The bear: he keeps to the doll's side, and catches up in one bound when he is left far behind.
class Companion : public Component {
public:
    Ref<Object> leader;

private:
    void OnEnable() override { GetObject().SetPose(Place(), leader->Rotation()); }
    void OnFrame() override;

    Vec3 Place() const { return leader->World().Point({-1.2f, 0, -0.2f}); }

    std::optional<Vec3> boundTo;  // where he last caught up in one bound, while he has not got there
};
