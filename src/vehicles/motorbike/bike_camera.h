#pragma once

#include "platform/core/layer.h"
#include "platform/core/object.h"

class BikeControl;
class Camera;
class Image;
class RigidBody;
class Text;

/// The camera of a motorbike ride: behind and above the bike, or at one of its fixed viewpoints, and on the rider
/// after a fall. It also holds what the bike's on-screen controls and its gear and speed display are wired to.
class BikeCamera : public Component {
public:
    struct BikeUIClass {
        Ref<Image> tachometerNeedle, barShiftGUI;
        Ref<Text> speedText, GearText;
    };

    Ref<Object> target, BikerMan;
    float smooth = 0.3f;  // seconds
    float distance = 5;   // metres
    float height = 1;
    float Angle = 20;  // degrees of pitch
    std::vector<Ref<Object>> cameraSwitchView;
    BikeUIClass BikeUI;
    LayerMask lineOfSightMask;
    int Switch = 0;  // 0 follows, n uses viewpoint n - 1

    void BikeAccelForward(float amount);
    void BikeAccelBack(float amount);
    void BikeSteer(float amount);
    void BikeHandBrake(bool HBrakeing);
    void BikeShift(bool Shifting);
    void CameraSwitch();
    void RestBike();
    void PoliceLightSwitch();
    void ShowBikeUI();

    float AdjustLineOfSight(Vec3 from, Vec3 direction) const;

private:
    void OnEnable() override;
    void OnDisable() override { Switch = 0; }
    void OnFrame() override;

    /// Takes what it needs from the bike, once there is one.
    void Attach();
    void CycleView();
    void Follow();

    Ref<BikeControl> bikeScript;
    Ref<RigidBody> myRigidbody;
    Ref<Camera> cam;
    float yVelocity = 0;
    float restTime = 0;
    int PLValue = 0;
    int gearst = 0;
    float thisAngle = -150;
};
