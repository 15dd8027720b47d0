#pragma once

#include "platform/core/layer.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"

namespace Tarnwick::BicycleController {

/// One of the bicycle's wheels: a spring that feels for the ground below, tyre grip that stops it sliding sideways,
/// and the pedals' drive and the brakes along the road.
class WheelController : public Component {
public:
    LayerMask groundLayer;  // nothing until it is authored
    Ref<Object> wheelVisual;
    Ref<RigidBody> mainRigidbody;
    bool isPoweredWheel = false;
    float wheelRadius = 0.42f;  // metres
    bool applySuspensionForce = true;
    float suspensionRestDistance = 0.3f;  // metres below the object
    float suspensionTravel = 0.1f;
    float suspensionStiffness = 1500;  // newtons a metre
    float suspensionDamper = 50;       // newtons per metre a second
    float raycastStartOffset = 0;
    float sidewaysGripFactor = 2.5f;  // times the spring's force
    float forwardGripFactor = 1.5f;

    float CurrentAccelerationTorque = 0, CurrentBrakeTorque = 0;
    bool IsGrounded = false;
    RaycastHit GroundHit;
    float CurrentSuspensionCompression = 0;

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

    std::optional<RaycastHit> PerformRaycast() const;
    void ProcessRayHit(const RaycastHit& hit);
    float SuspensionForce() const;
    void ApplySuspensionForce();
    void ApplyFrictionForces();

    float _maxSuspensionLength = 0, _minSuspensionLength = 0;
    float _currentSuspensionLength = 0, _lastSuspensionLength = 0;
    float _currentVisualRotation = 0;  // degrees, never wrapped
};

}  // namespace Tarnwick::BicycleController
