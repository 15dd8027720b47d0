#pragma once

#include "platform/core/object.h"

/// The camera of the doll on foot: it orbits her, and pulls in when scenery gets between them.
class ThirdPersonOrbitCamBasic : public Component {
public:
    Ref<Object> player;
    Vec3 pivotOffset{0, 1, 0};
    Vec3 camOffset{0.4f, 0.5f, -2};  // from the pivot
    float smooth = 10;               // per second
    float horizontalAimingSpeed = 6, verticalAimingSpeed = 6;
    float maxVerticalAngle = 30, minVerticalAngle = -60;
    std::string XAxis = "Analog X", YAxis = "Analog Y";

    float angleH = 0, angleV = 0;  // degrees; positive looks right and up

    float GetH() const { return angleH; }

    void SetTargetOffsets(Vec3 newPivotOffset, Vec3 newCamOffset);
    void ResetTargetOffsets() { SetTargetOffsets(pivotOffset, camOffset); }
    void SetXCamOffset(float x) { targetCamOffset.x = x; }
    void SetYCamOffset(float y) { targetCamOffset.y = y; }
    void ResetYCamOffset() { targetCamOffset.y = camOffset.y; }
    void SetFOV(float customFOV) { targetFOV = customFOV; }
    void ResetFOV() { targetFOV = defaultFOV; }
    void SetMaxVerticalAngle(float angle) { targetMaxVerticalAngle = angle; }
    void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }
    /// How far the pivot still has to travel to reach an offset.
    float GetCurrentPivotMagnitude(Vec3 finalPivotOffset) const {
        return glm::distance(finalPivotOffset, smoothPivotOffset);
    }

    // True when the view is clear: from a place to the player, from the player to it, and both ways.
    bool ViewingPosCheck(Vec3 checkPos, float deltaPlayerHeight) const;
    bool ReverseViewingPosCheck(Vec3 checkPos, float deltaPlayerHeight, float maxDistance) const;
    bool DoubleViewingPosCheck(Vec3 checkPos, float offset) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Turn();
    Vec3 NearestClearOffset(Vec3 pivot, Quat aim) const;
    bool IsClear(Vec3 from, Vec3 to, float maxDistance) const;
    /// Where the camera looks at her: three quarters of her height.
    float FocusHeight() const;

    Ref<Object> cam;
    Vec3 relCameraPos;
    float relCameraPosMag = 0;
    Vec3 smoothPivotOffset, smoothCamOffset, targetPivotOffset, targetCamOffset;
    float defaultFOV = 0, targetFOV = 0;
    float targetMaxVerticalAngle = 0;
};
