#pragma once

#include "aircraft/rig_part.h"

namespace Aerovant {

/// The chase camera: it stays a fixed way behind its target and swings round after it.
class SmoothFollowUsual : public RigPart<SmoothFollowUsual> {
public:
    Ref<Object> target;
    float distance = 10, height = 5;
    float heightDamping = 2, rotationDamping = 3, movementDamping = 1;  // per second; only the rotation lags
    float fCamShakeImpulse = 0;                                         // dies away by itself

    void shakeCamera();

private:
    void OnAfterFrame() override;
};

}  // namespace Aerovant
