#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/physics/wheel_collider.h"

class AudioSource;
class Light;
class ParticleEffect;

/// The motorbike: throttle, hand brake, boost and an automatic gearbox; it leans into turns and pulls wheelies. A
/// rider given by whoever puts one on sits on it; this only rides.
class BikeControl : public Component {
public:
    struct WheelComponent {
        Ref<Object> wheel;  // seen; spins about its x axis; its collider stands in for the wheel after a fall
        Ref<Object> axle;   // moved up and down with the suspension
        Ref<WheelCollider> collider;
        Vec3 startPos;       // the axle at rest
        float rotation = 0;  // degrees of spin
        float maxSteer = 0;  // degrees at full steer and low speed
        bool drive = false;
    };
    struct ConnectWheel {
        Ref<Object> wheelFront, wheelBack, AxleFront, AxleBack;
    };
    struct WheelSetting {
        float Radius = 0.3f;
        float Weight = 1000;    // of each wheel collider
        float Distance = 0.2f;  // suspension travel, and the axle's travel either side of rest
    };
    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };
    struct BikeLights {
        std::vector<Ref<Light>> brakeLights;
    };
    struct BikeSounds {
        Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, nitro, switchGear;
    };
    struct BikeParticles {
        Template brakeParticlePrefab;  // spray under a sliding wheel
        Ref<ParticleEffect> shiftParticle1, shiftParticle2;
    };
    struct HitGround {
        std::string tag = "street";
        bool grounded = false;
        AudioClipPtr brakeSound, groundSound;
        Color brakeColor;
    };
    struct BikeSetting {
        std::vector<HitGround> hitGround;
        std::vector<Ref<Object>> cameraSwitchView;
        Ref<Object> MainBody;  // leans and pitches; the rider sits on it
        Ref<Object> bikeSteer;
        float maxWheelie = 40;  // degrees
        float speedWheelie = 30;
        float slipBrake = 3;
        float springs = 35000, dampers = 4000;
        float bikePower = 120, shiftPower = 150, brakePower = 8000;
        Vec3 shiftCentre{0, -0.6f, 0};
        float maxSteerAngle = 30;
        float maxTurn = 1.5f;
        float shiftDownRPM = 1500, shiftUpRPM = 4000, idleRPM = 700;
        float stiffness = 1;
        bool automaticGear = true;
        std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  // [0] is reverse
        float LimitBackwardSpeed = 60, LimitForwardSpeed = 220;
    };

    Ref<Object> player, playerpos;
    Ref<Object> leftHandIKPoint, rightHandIKPoint, leftFootIKPoint, rightFootIKPoint;
    Ref<Object> eventPoint;
    Ref<AudioSource> crashSound;
    Ref<Object> _partic;  // marks the parked bike
    Ref<RigidBody> rb;
    std::vector<WheelComponent> wheels;  // [0] front, [1] back
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;

    bool activeControl = false;
    float steer = 0;
    bool brake = false, shift = false, crash = false, grounded = true;
    float speed = 0;  // velocity, carried included, × 2.7, as the display shows it
    /// Metres a second by which something moves the bike by its transform, which its body's velocity doesn't show;
    /// the course pushes its bike along so. The speed, the wheels' turning and the gearbox take it in.
    Vec3 carriedVelocity{0};
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0;
    float powerShift = 100, nitro = 100;
    float curTorque = 100;
    bool Backward = false;
    float steer2 = 0;
    float accelFwd = 0, accelBack = 0, steerAmount = 0;  // what the on-screen controls last reported

    void ShiftUp();
    void ShiftDown();
    void KillEngine();

    /// The pushes that lift, upright and hold down the bike were tuned on a tonne of bike; a lighter one, such as the
    /// course's, takes them in proportion to its mass.
    static constexpr float tunedMass = 1000;  // kilograms
    float MassShare() const { return myRigidbody->mass / tunedMass; }

private:
    static constexpr std::array<float, 22> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                                           1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                                           0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    static constexpr float efficiencyTableStep = 250;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;
    void OnFrame() override;
    void OnStep() override;

    void Park();

    // Each frame (bike_control.cpp)
    void LeanAndSteer();
    void HoldUpright();
    void ReadInput();
    void ShowBrakeLight();
    void RunGearbox();
    void AllowReverse();
    double SinceLoad() const;

    // Each physics step (bike_drivetrain.cpp)
    void BrakeAndGrip(WheelComponent& w, int index);
    void RunBoost();
    void SenseGround(WheelComponent& w, int index);
    void SprayUnder(WheelComponent& w, int index, const WheelHit& hit);
    void DriveWheels(float driveTorque);
    float CarriedRpm(const WheelCollider& collider) const;
    void BlendEngineSounds();

    Ref<RigidBody> myRigidbody;
    float accel = 0;
    float MotorRotation = 0, Wheelie = 0, flipRotate = 0;
    Quat SteerRotation;
    double shiftDelay = 0;
    float shiftTime = 0;
    bool shifting = false;
    float wantedRPM = 0, w_rotate = 0;
    float slip = 0;  // the rear grip divisor; it settles near 1, which grips fully
    bool shifmotor = false;
    float Pitch = 0, PitchDelay = 0;
    std::array<Ref<Object>, 4> Particle;
};
