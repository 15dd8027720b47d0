#include "platform/vehicles/car_drive.h"

#include "platform/input/input_state.h"

namespace {

constexpr float kmh = 3.6f;             // in a metre a second
constexpr float taperShare = 0.15f;     // of the top speed, over which the engine's pull fades away
constexpr float rolling = 0.5f;         // m/s below which a car counts as standing
constexpr float turningBack = 1;        // m/s the wrong way beyond which a push on the stick brakes
constexpr float dead = 0.05f;           // of the stick, which counts as letting go
constexpr float antiLockShare = 0.95f;  // of the grip, which an anti-lock brake uses
// Where each gear ends, as a share of the top speed.
constexpr std::array<float, 6> gearTops{0, 0.18f, 0.36f, 0.56f, 0.77f, 1};

/// The share of the engine's pull left at `speed`, approaching `top`.
float Pull(float speed, float top) { return Clamp01((top - speed) / (taperShare * top)); }

}  // namespace

float CarDrive::Speed() const { return body ? glm::dot(body->Velocity(), GetObject().Forward()) * kmh : 0; }

void CarDrive::OnCreate() { body = Get<RigidBody>(); }

void CarDrive::OnStart() {
    float front = -infinity, back = infinity;
    for (const Wheel& wheel : wheels) {
        if (!wheel.collider) continue;
        const float along = GetObject().World().InversePoint(wheel.collider->GetObject().Position()).z;
        front = std::max(front, along);
        back = std::min(back, along);
    }
    wheelbase = front > back ? front - back : 0;
}

void CarDrive::OnDisable() {
    throttle = steering = 0;
    handBrake = braking = false;
    for (const Wheel& wheel : wheels) {
        if (!wheel.collider) continue;
        wheel.collider->motorTorque = 0;
        wheel.collider->brakeTorque = brakeTorque;
    }
}

void CarDrive::OnStep() {
    ReadInput();
    const float forwardSpeed = glm::dot(body->Velocity(), GetObject().Forward());
    Drive(forwardSpeed);
    Steer(forwardSpeed);
    ShiftFor(forwardSpeed);
    body->AddForce(-GetObject().Up() * downforce * forwardSpeed * forwardSpeed);
}

void CarDrive::OnFrame() {
    for (const Wheel& wheel : wheels) {
        if (!wheel.visual || !wheel.collider) continue;
        const Transform pose = wheel.collider->WorldPose();
        wheel.visual->SetPose(pose.position, pose.rotation);
    }
}

void CarDrive::ReadInput() {
    if (!activeControl) {
        throttle = steering = 0;
        handBrake = false;
        return;
    }
    throttle = std::clamp(Input().Axis(throttleAxis), -1.0f, 1.0f);
    steering = std::clamp(Input().Axis(steerAxis), -1.0f, 1.0f);
    handBrake = Input().Held(handBrakeKey);
}

void CarDrive::Drive(float forwardSpeed) {
    float motor = 0, brake = 0, coast = 0;
    if (throttle > dead) {
        if (forwardSpeed < -turningBack)
            brake = throttle * brakeTorque;
        else
            motor = throttle * motorTorque * Pull(forwardSpeed, topSpeed / kmh);
    } else if (throttle < -dead) {
        if (forwardSpeed > turningBack)
            brake = -throttle * brakeTorque;
        else
            motor = throttle * motorTorque * Pull(-forwardSpeed, reverseSpeed / kmh);
    } else if (std::abs(forwardSpeed) < rolling) {
        brake = brakeTorque;  // standing, it holds, on a slope too
    } else {
        coast = coastTorque;
    }
    braking = (brake > 0 && std::abs(throttle) > dead) || handBrake;

    const auto driven =
        static_cast<float>(std::ranges::count_if(wheels, [](const Wheel& wheel) { return wheel.drives; }));
    for (const Wheel& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        float held = brake;
        if (antiLock && brake > 0 && collider.IsGrounded()) {
            const float grip = collider.forwardFriction.extremumValue * collider.forwardFriction.stiffness;
            held = std::min(brake, antiLockShare * grip * collider.GetGroundHit()->force * collider.radius);
        }
        collider.motorTorque = wheel.drives ? motor / driven : 0;
        collider.brakeTorque = std::max(held, wheel.drives ? coast : 0.0f);
        if (handBrake && wheel.handBrake) {
            collider.motorTorque = 0;
            collider.brakeTorque = std::max(collider.brakeTorque, handBrakeTorque);
        }
    }
}

void CarDrive::Steer(float forwardSpeed) {
    float reach = Lerp(maxSteerAngle, steerAngleAtTopSpeed, std::abs(forwardSpeed) * kmh / topSpeed);
    if (wheelbase > 0 && forwardSpeed != 0)
        reach = std::min(reach, glm::degrees(std::atan(wheelbase * cornering * 9.81f / (forwardSpeed * forwardSpeed))));
    const float rate = std::abs(steering) > dead ? steerSpeed : steerReturn;
    steerAngle = std::clamp(MoveTowards(steerAngle, steering * reach, rate * Time().Delta()), -reach, reach);
    for (const Wheel& wheel : wheels)
        if (wheel.steers) wheel.collider->steerAngle = steerAngle;
}

void CarDrive::ShiftFor(float forwardSpeed) {
    float treadSpeed = 0;  // of the driven wheels, which spin free in the air and race when they slip
    int driven = 0;
    for (const Wheel& wheel : wheels) {
        if (!wheel.drives) continue;
        treadSpeed += std::abs(wheel.collider->Rpm()) * 2 * pi / 60 * wheel.collider->radius;
        ++driven;
    }
    const float share = driven ? treadSpeed / driven / (topSpeed / kmh) : 0;
    gear = forwardSpeed < -rolling ? 0 : 1;
    while (gear > 0 && gear < 5 && share > gearTops[gear]) ++gear;

    const float low = gear <= 1 ? 0 : gearTops[gear - 1], high = gear == 0 ? reverseSpeed / topSpeed : gearTops[gear];
    const float inGear = Clamp01((share - low) / (high - low));
    // First gear pulls from idle to near the red line; the others take over where the last one dropped off.
    float revs = gear <= 1 ? 0.9f * inGear : 0.35f + 0.6f * inGear;
    if (share < 0.02f) revs = std::max(revs, 0.35f * std::abs(throttle));  // revving, standing still
    const float wanted = idleRpm + (redlineRpm - idleRpm) * revs;
    engineRpm = MoveTowards(engineRpm < idleRpm ? idleRpm : engineRpm, wanted, 8000 * Time().Delta());
}
