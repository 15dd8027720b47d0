#pragma once

#include "gameplay/locomotion/generic_behaviour.h"

/// While the aim input is held, the camera looks over the doll's shoulder and she turns with it.
class AimBehaviourBasic : public GenericBehaviour {
public:
    std::string aimButton = "Aim", shoulderButton = "Aim Shoulder";
    Ref<Object> crosshair;  // a picture in the middle of the screen; there need not be one
    float aimTurnSmoothing = 0.15f;
    Vec3 aimPivotOffset{0.5f, 1.2f, 0};
    Vec3 aimCamOffset{0, 0.4f, -0.7f};

    bool IsAiming() const { return aim; }
    Routine ToggleAimOn();
    Routine ToggleAimOff();
    void AimManagement() { Rotating(); }
    void Rotating();

    void LocalFixedUpdate() override;
    void LocalLateUpdate() override { AimManagement(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void ResetCamera();

    int aimBool = 0;
    bool aim = false;
};
