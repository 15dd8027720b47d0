#pragma once

#include <string>

#include "platform/physics/wheel_collider.h"

/// A car that the player drives: the stick or the keys give throttle, brake and steering, a held key the hand brake.
/// It sits beside the car's rigid body and turns its input into torques and steering angles for the wheel colliders.
/// Pulling back brakes while the car rolls forward and reverses once it has stopped; let go, it slows and then holds.
class CarDrive final : public Component {
public:
    struct Wheel {
        Ref<WheelCollider> collider;
        bool steers = false, drives = false, handBrake = false;
        Ref<Object> visual;  // the wheel that is seen, posed every frame
    };

    std::vector<Wheel> wheels;

    float motorTorque = 1600;      // newton metres at full throttle, shared by the driven wheels
    float brakeTorque = 2500;      // newton metres for each wheel
    float handBrakeTorque = 4000;  // for each hand-braked wheel
    float coastTorque = 80;        // newton metres of engine braking on each driven wheel, off the throttle
    bool antiLock = true;          // the brakes ease off before a wheel locks; the hand brake never does
    float topSpeed = 80;           // km/h
    float reverseSpeed = 20;       // km/h
    float maxSteerAngle = 32;      // degrees, at a standstill
    float steerAngleAtTopSpeed = 9;
    /// The sideways pull, in g, that steering asks of the tyres at most: at speed the wheels turn no further than
    /// that, so that the car runs wide rather than spins.
    float cornering = 0.8f;
    float steerSpeed = 140;  // degrees a second towards the stick
    float steerReturn = 70;  // degrees a second back to straight once the stick is let go
    float downforce = 2;     // newtons for each (m/s)² of speed, pressing the car onto the road

    std::string throttleAxis = "Vertical", steerAxis = "Horizontal", handBrakeKey = "Jump";
    /// Whether input is read. Without it the car slows and holds still.
    bool activeControl = true;

    // For the engine's sound: a five-speed gearbox between the driven wheels and an engine of these speeds.
    float idleRpm = 800, redlineRpm = 6200;

    /// km/h along the car's heading; negative backwards.
    float Speed() const;
    float EngineRpm() const { return engineRpm; }
    int Gear() const { return gear; }  // 1 to 5, or 0 in reverse
    /// From -1 to 1, as the car takes it this step.
    float Throttle() const { return throttle; }
    float SteerAngle() const { return steerAngle; }
    bool IsBraking() const { return braking; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;

    void ReadInput();
    void Drive(float forwardSpeed);
    void Steer(float forwardSpeed);
    void ShiftFor(float forwardSpeed);

    Ref<RigidBody> body;
    float wheelbase = 0;  // metres from the front wheels to the back
    float throttle = 0, steering = 0, steerAngle = 0;
    bool handBrake = false, braking = false;
    float engineRpm = 0;
    int gear = 1;
};
