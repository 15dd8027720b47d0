/*
 * Turns the rider's keys into motion in two stages. Each frame samples the controls into fields,
 * builds up the hop and turns the pedals and handlebars. Each physics step reads those fields to
 * cap the speed, hand torques to the two wheels and rotate the body. The wheels apply the torques
 * as forces at the ground and report back through IsGrounded, which gates the hop, the pedals and
 * the stunts. IKHandler reads the resulting state to pose the rider.
 */
#include "vehicles/bicycle/bicycle.h"

#include "platform/input/input_state.h"
#include "platform/store/preference_store.h"
#include "vehicles/bicycle/ik_handler.h"

namespace Tarnwick::BicycleController {

namespace {

// Miles per hour in one metre per second, so a speed in mph is divided by it: 25 / 2.23694 is
// about 11.18 m/s.
constexpr float mphToMetres = 2.23694f;

// Brings an angle into 0 to 360 degrees. std::fmod keeps the sign of its input, so -10 stays -10
// and needs the added turn to become 350.
float Wrap360(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace

void Bicycle::Init() {
    if (!rb) rb = GetObject().Get<RigidBody>();
    if (!centerOfMassTransform || !frontWheel || !rearWheel) {
        Log().Error("Missing bicycle setup references. ({})", GetObject().Path());
        SetEnabled(false);
        return;
    }
    rb->interpolate = true;
    rb->continuous = true;
    rb->SetCentreOfMass(centerOfMassTransform->LocalPosition());
    frontWheel->mainRigidbody = rearWheel->mainRigidbody = rb;
    rearWheel->isPoweredWheel = true;
    frontWheel->isPoweredWheel = false;
    // currentSpeed holds the present speed limit in mph, not the measured speed; ApplyDriveTorque
    // moves it around initialMaxSpeed.
    initialMaxSpeed = currentSpeed = maxSpeedMph;
}

// Uses IKHandler::instance straight away, so IKHandler::OnCreate must have run first. Undoes the
// kinematic state that OnDisable leaves on the body.
void Bicycle::OnEnable() {
    IKHandler::instance->SetActivePlayer(Store().GetInt("SelectedPlayer", 0));
    if (rb) {
        rb->interpolate = true;
        rb->SetKinematic(false);
    }
}

void Bicycle::OnDisable() {
    // What held controls left set goes with the rider: their release comes after she has got off, unseen.
    hopCharge = 0;
    isChargingHop = hopKeyDown = IsWheelieKeyDown = false;
    if (!rb) return;
    rb->interpolate = false;
    rb->SetKinematic(true);
}

void Bicycle::OnFrame() {
    // The controls are read first because the pedals, the steering and the reversing test below
    // all use this frame's values.
    HandleInputs();
    HandleHopInputs();
    HandlePedalRotation();
    ApplySteering();
    isReversing =
        glm::dot(GetObject().Forward(), rb->Velocity()) < -0.01f && verticalInput < -0.1f && rearWheel->IsGrounded;
}

void Bicycle::HandleInputs() {
    verticalInput = Input().Axis("Vertical");
    horizontalInput = Input().Axis("Horizontal");
    brakeInput = Input().Held("space");
    isAccelerating = verticalInput > 0.1f && !brakeInput;
}

void Bicycle::HandleHopInputs() {
    // Charging needs both wheels on the ground. At 300 a second half a second stores 150, and the
    // limit of 800 is reached after about 2.7 seconds.
    if (Input().Held("f") && frontWheel->IsGrounded && rearWheel->IsGrounded) {
        isChargingHop = hopKeyDown = true;
        hopCharge = std::clamp(hopCharge + hopChargeRate * Time().Delta(), 0.0f, maxHopForce);
    }
    // A press shorter than a frame is held for that frame, and its release ends it there too.
    if (Input().Released("f") && isChargingHop) {
        // The hop reads hopCharge, so it comes before the reset. If the rear wheel is in the air
        // at release, the charge is dropped without a hop.
        PerformHop();
        hopKeyDown = isChargingHop = false;
        hopCharge = 0;
    }
}

void Bicycle::PerformHop() {
    if (rearWheel->IsGrounded) rb->AddForce(Axis::up * hopCharge, ForceMode::Impulse);
}

void Bicycle::HandlePedalRotation() {
    rearWheelRotationSpeed = rearWheel->GetObject().Child(0).Angles().x;
    if (isAccelerating && rearWheel->IsGrounded) {
        // Takes the shortest signed turn since the last frame, so passing 360 causes no jump: from
        // 350 to 10 gives 340, then -20. Its size feeds the root below, where 0.5 * 20 at full
        // input moves the pedals by about 3.2 degrees.
        float d = Wrap360(lastRearWheelRotationSpeed - rearWheelRotationSpeed);
        if (d > 180) d -= 360;
        pedalAngle = std::fmod(pedalAngle + std::sqrt(verticalInput * std::abs(pedalRotationSpeed * d)), 360.0f);
    } else if (!isAccelerating) {
        // Coasting brings the cranks level, with the other foot forward in a right turn.
        // Accelerating with the rear wheel in the air enters neither branch, so the pedals stay
        // where they are.
        pedalAngle = Lerp(pedalAngle, horizontalInput > 0.1f ? -90.0f : 90.0f, 5 * Time().Delta());
    }
    lastRearWheelRotationSpeed = rearWheelRotationSpeed;
    mainPedal->SetLocalRotation(Euler(pedalAngle, 0, 0));
}

void Bicycle::ApplySteering() {
    if (glm::length(rb->Velocity()) < 0.2f) return;
    const float dt = Time().Delta();
    if (!disableCounterSteering || IsWheelieKeyDown) {
        // The curve is sampled with the size of the input and the sign is put back afterwards, so
        // one curve from 0 to 1 serves both directions.
        float s = steeringCurve.Evaluate(std::abs(horizontalInput));
        if (horizontalInput < 0) s = -s;
        targetSteerAngle = Lerp(targetSteerAngle, s * maxSteerAngle, (isSprinting ? 8 : 4) * dt);
    } else {
        targetSteerAngle = horizontalInput * maxSteerAngle;
    }
    currentSteerAngle = Lerp(currentSteerAngle, targetSteerAngle, steeringSpeed * dt);
    handle->SetLocalRotation(Euler(initialHandleRotationX, currentSteerAngle, 0));
}

void Bicycle::OnStep() {
    // Uses the limit left by the previous step, since ApplyDriveTorque changes it only afterwards.
    ClampMaxVelocity();
    ApplyDriveTorque();
    // Must follow the drive torque, because braking overwrites what was just given to the wheels.
    ApplyBrakeTorque();
    ApplyRigidbodyLeaning();
    ApplyWheelie();
    ApplyAirStunts();
}

void Bicycle::ClampMaxVelocity() {
    const float cap = currentSpeed / mphToMetres;
    const Vec3 velocity = rb->Velocity();
    // Scales the whole velocity, falling included, and keeps its direction.
    if (glm::length(velocity) > cap) rb->SetVelocity(glm::normalize(velocity) * cap);
}

void Bicycle::ApplyDriveTorque() {
    // The blend weights stop at 1, so a long step cannot carry a value past its target.
    const float dt = Time().Delta(), k5 = Clamp01(5 * dt), k15 = Clamp01(15 * dt);
    isSprinting = Input().Held("left shift");
    if (isSprinting) {
        currentTorque = Lerp(currentTorque, sprintTorque * verticalInput, k5);
        currentSpeed = Lerp(currentSpeed, initialMaxSpeed * 1.25f, k5);
    } else {
        currentTorque = Lerp(currentTorque, pedalTorque * verticalInput, k5);
        currentSpeed = Lerp(currentSpeed, initialMaxSpeed, k5);
    }
    // Blends on top of the forward blend above, so the limit settles between both targets: with
    // 0.02 second steps and no sprint, near 18.4 mph, between 25 and 12.5.
    if (verticalInput < -0.1f) {
        currentTorque = Lerp(currentTorque, -reverseTorque, k15);
        currentSpeed = Lerp(currentSpeed, initialMaxSpeed * reverseSpeedMultiplier, k5);
    }
    rearWheel->CurrentAccelerationTorque = currentTorque;
    frontWheel->CurrentAccelerationTorque = 0;
}

void Bicycle::ApplyBrakeTorque() {
    const float torque = brakeInput ? brakeTorque : 0;
    frontWheel->CurrentBrakeTorque = rearWheel->CurrentBrakeTorque = torque;
    if (brakeInput) frontWheel->CurrentAccelerationTorque = rearWheel->CurrentAccelerationTorque = 0;
}

float Bicycle::Smooth(float x, float target) {
    return SmoothDamp(x, target, vel, smoothTime, Time().Delta());  // critically damped
}

void Bicycle::ApplyRigidbodyLeaning() {
    const float dt = Time().Delta();
    if (isAccelerating && !IsWheelieKeyDown) {
        const float sway = isSprinting ? sprintSwayAmount : swayAmount;
        targetLean = Lerp(targetLean, std::sin(glm::radians(pedalAngle)) * sway * leanMultiplier, 10 * dt);
        movementBasedLean = Smooth(movementBasedLean, targetLean);
    } else if (!isAccelerating && isReversing) {
        movementBasedLean = Smooth(movementBasedLean, horizontalInput >= 0 ? 1.0f : -1.0f);
    } else {
        targetLean = 0;
        movementBasedLean = Lerp(movementBasedLean, 0, 10 * dt);
    }
    const Vec3 velocity = rb->Velocity();
    // Without pedal input the bicycle tips with the slope: sinking at 0.5 m/s gives 5 degrees nose
    // down, and 7 is the most either way.
    const float pitch = std::abs(verticalInput) < 0.1f ? std::clamp(-10 * velocity.y, -7.0f, 7.0f) : 0;
    const float yaw = GetObject().Angles().y;
    // Keeps the present heading and sets only pitch and roll. Below 0.5 m/s the bicycle is held
    // upright.
    const Quat target = glm::length(velocity) < 0.5f
                            ? Euler(0, yaw, 0)
                            : Euler(pitch, yaw, movementBasedLean - horizontalInput * leanAmount);
    rb->MoveRotation(Nlerp(rb->Rotation(), target, 5 * dt));
}

void Bicycle::ApplyWheelie() {
    if (Input().Pressed("c")) IsWheelieKeyDown = true;
    if (Input().Released("c")) {
        IsWheelieKeyDown = false;
        return;
    }
    if (IsWheelieKeyDown && glm::length(rb->Velocity()) > 1) rb->AddTorque(-wheelieTorque * GetObject().Right());
}

void Bicycle::ApplyAirStunts() {
    // One wheel on the ground is enough to end a stunt: the riding centre of mass returns and the
    // third rotation axis is frozen again.
    if (frontWheel->IsGrounded || rearWheel->IsGrounded) {
        rb->frozenRotation = {false, false, true};
        rb->SetCentreOfMass(centerOfMassTransform->LocalPosition());
        return;
    }
    rb->SetCentreOfMass(stuntCenterOfMassTransform->LocalPosition());
    rb->frozenRotation = {};
    rb->AddRelativeTorque({verticalInput * forwardStuntTorque, horizontalInput * rightStuntTorque, 0});
}

}  // namespace Tarnwick::BicycleController
