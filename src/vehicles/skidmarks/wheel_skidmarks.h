#pragma once

#include "platform/physics/wheel_collider.h"

class QTRSkidmarks;

/// Leaves a mark behind its wheel for as long as the tyre slides sideways.
class WheelSkidmarks : public Component {
public:
    float startSlipValue = 0.4f;  // m/s of sideways sliding
    Ref<Object> skidCaller;       // the vehicle: the object of the body that the wheel carries
    Ref<QTRSkidmarks> skidmarks;
    int lastSkidmark = -1;
    Ref<WheelCollider> wheel_col;

private:
    void OnStart() override;
    void OnStep() override;

    bool warnedOfNoBody = false;
};
