/*
 * Holds the bicycle's authored tuning, the read-only state that IKHandler poses the rider from,
 * and the working values carried between frames and physics steps. OnCreate runs Init, which links
 * the wheels to the body before the frame and step methods use them. Input fields are written once
 * a frame and read by both groups of methods.
 */
#pragma once

#include "platform/core/maths.h"
#include "vehicles/bicycle/wheel_controller.h"

namespace Tarnwick::BicycleController {

/// The bicycle: pedal, steer and lean, sprint, brake and reverse, pull a wheelie, charge a hop and throw stunts in
/// the air. Two raycast wheels carry it.
class Bicycle : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Object> mainPedal;
    float pedalRotationSpeed = 0.5f;
    Ref<Object> handle;
    float initialHandleRotationX = -20;  // degrees
    Ref<Object> centerOfMassTransform, stuntCenterOfMassTransform;
    // Read once by Init, so a later change has no effect on the running speed limit.
    float maxSpeedMph = 25;
    // When true, the steering target follows the input directly, without the curve or its
    // smoothing, except during a wheelie.
    bool disableCounterSteering = false;
    float maxSteerAngle = 20;  // degrees
    float steeringSpeed = 5;
    Curve steeringCurve;
    float brakeTorque = 300, pedalTorque = 200, sprintTorque = 250, reverseTorque = 5;
    float reverseSpeedMultiplier = 0.5f;
    float wheelieTorque = 300;
    float maxHopForce = 800, hopChargeRate = 300;
    float forwardStuntTorque = 200, rightStuntTorque = 100;
    float leanAmount = 14;  // degrees
    // The multiplier scales both sways: 2.5 * 2 rocks the bicycle up to 5 degrees, and sprinting
    // up to 10.
    float leanMultiplier = 2, sprintSwayAmount = 5, swayAmount = 2.5f;
    Ref<WheelController> frontWheel, rearWheel;
    bool IsWheelieKeyDown = false;

    bool IsSprinting() const { return isSprinting; }
    bool IsAccelerating() const { return isAccelerating; }
    bool IsReversing() const { return isReversing; }
    float HorizontalInput() const { return horizontalInput; }
    float PedalAngle() const { return pedalAngle; }
    bool IsHopKeyDown() const { return hopKeyDown; }
    // Uses the same 0.2 m/s threshold below which ApplySteering leaves the handlebars alone.
    bool IsMoving() const { return glm::length(rb->Velocity()) > 0.2f; }
    // Vertical speed in metres a second, negative while falling.
    float GetGravitationalVelocity() const { return rb->Velocity().y; }
    float HopCharge() const { return hopCharge; }
    float CurrentSteerAngle() const { return currentSteerAngle; }

    void EnableCounterSteering(bool value) { disableCounterSteering = value; }

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnStep() override;

    void Init();
    // Each frame
    void HandleInputs();
    void HandleHopInputs();
    void PerformHop();
    void HandlePedalRotation();
    void ApplySteering();
    // Each physics step
    void ClampMaxVelocity();
    void ApplyDriveTorque();
    void ApplyBrakeTorque();
    void ApplyRigidbodyLeaning();
    void ApplyWheelie();
    void ApplyAirStunts();
    float Smooth(float x, float target);
    static constexpr float smoothTime = 0.2f;  // seconds

    float verticalInput = 0, horizontalInput = 0;
    bool brakeInput = false, isAccelerating = false, isSprinting = false, isReversing = false;
    float pedalAngle = 0;
    float rearWheelRotationSpeed = 0, lastRearWheelRotationSpeed = 0;
    float targetSteerAngle = 0, currentSteerAngle = 0;
    // currentSpeed is the limit in force, easing between the normal, sprint and reverse values.
    float initialMaxSpeed = 25, currentSpeed = 25;  // mph
    float currentTorque = 0;
    float hopCharge = 0;
    bool isChargingHop = false, hopKeyDown = false;
    // vel is SmoothDamp's running rate for movementBasedLean and must persist between steps.
    float targetLean = 0, movementBasedLean = 0, vel = 0;
};

}  // namespace Tarnwick::BicycleController
