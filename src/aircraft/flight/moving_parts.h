#pragma once

#include "platform/core/object.h"

namespace Aerovant {

/// Spins with the plane's speed.
class PropellerScript : public Component {
public:
    Vec3 rotationDirection = Axis::forward;
    float rotationSpeed = 10;  // degrees a physics step, for each unit of speed

private:
    void OnStep() override;
};

/// Swings the rudder, the elevator and the flaps with the stick.
class RudderControler : public Component {
public:
    Ref<Object> Vertical;     // the rudder, hinged on its y axis
    Ref<Object> Horizontal;   // the elevator, hinged on its z axis
    Ref<Object> left, right;  // the flaps, hinged on their x axes and turned a quarter to the left
    float HorizontalMaxAngle = 0, VerticalMaxAngle = 0, FlapsMaxAngle = 0;

private:
    void OnFrame() override;

    // Which way each surface last swung; 0 until it has.
    int directionX = 0, directionY = 0, directionZ = 0;
};

}  // namespace Aerovant
