/*
 * Runs the motorbike's physics step: brakes and grip, boost, ground contact, engine speed, wheel
 * torque and engine sound. For each wheel OnStep brakes, boosts, turns the visible wheel and
 * senses the ground; then it derives motorRPM from the driven wheels and uses that for both torque
 * and sound. The per-frame code supplies accel, brake, shift and gear. Here slip, wantedRPM and
 * curTorque carry results between the stages, so the order of the calls matters.
 */
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/graphics/particle_effect.h"
#include "platform/physics/collider.h"
#include "vehicles/motorbike/bike_control.h"
#include "vehicles/motorbike/bike_math.h"
#include "vehicles/skidmarks/wheel_skidmarks.h"

using namespace BikeMath;

void BikeControl::OnStep() {
    // At steady throttle this settles at 5500 times accel: full throttle gives 550, then 1045, and
    // so on. DriveWheels cuts torque once a wheel turns faster.
    wantedRPM = 0.9f * wantedRPM + 550 * accel;

    float sampled = 0;
    int samples = 0;
    for (int i = 0; i < std::ssize(wheels); ++i) {
        WheelComponent& w = wheels[i];
        WheelCollider& collider = *w.collider;
        if (w.drive) {
            // In neutral or when braking in a low gear, the throttle alone sets the revs;
            // otherwise the wheels do, including the turning that carriedVelocity stands for.
            sampled += NeutralGear                 ? 2 * bikeSetting.idleRPM * accel
                       : brake && currentGear <= 1 ? accel * bikeSetting.idleRPM
                                                   : collider.Rpm() + CarriedRpm(collider);
            ++samples;
        }
        // A fallen bike lies on its wheels' own shapes.
        collider.SetEnabled(!crash);
        if (const Ref<Collider> shape = w.wheel->Get<Collider>()) shape->SetEnabled(crash);

        BrakeAndGrip(w, i);
        if (i == 1) {
            // Only the back wheel loses grip: a slip of 3 leaves a third of the stiffness. slip
            // starts at 0, so BrakeAndGrip has to move it off zero before this division.
            collider.forwardFriction.stiffness = bikeSetting.stiffness / slip;
            collider.sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
        }
        // This runs once for each wheel, so on two wheels the charge drains at 20 a second and a
        // full 100 lasts 5 seconds.
        RunBoost();

        w.rotation = std::fmod(w.rotation + Time().Delta() * collider.Rpm() * 360 / 60, 360.0f);
        // fmod keeps the sign, so rolling backwards can leave -30, which becomes 330.
        if (w.rotation < 0) w.rotation += 360;
        w.wheel->SetLocalRotation(Euler(w.rotation, 0, 0));
        SenseGround(w, i);
    }

    // With no driven wheel the sum is 0 and is used as it is, which avoids dividing by zero.
    const float average = samples >= 2 ? sampled / samples : sampled;
    // The revs move 5% of the way each step. From rest, wheels at 500 rpm in second gear (ratio 6)
    // aim for 3000 and give 150 at first. The absolute value is needed for the negative reverse
    // ratio.
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(average * bikeSetting.gears.at(currentGear));
    if (motorRPM > 5500) motorRPM = 5200;

    // Each table entry covers 250 rpm. At 2000 rpm entry 8 gives 1.0, so first gear yields 120 * 9
    // = 1080. Exactly 5500 would give 22, past the end, hence the clamp.
    const int k = std::clamp(static_cast<int>(motorRPM / efficiencyTableStep), 0, 21);
    DriveWheels(curTorque * bikeSetting.gears.at(currentGear) * efficiencyTable[k]);
    BlendEngineSounds();
}

void BikeControl::BrakeAndGrip(WheelComponent& w, int index) {
    WheelCollider& collider = *w.collider;
    bool brakes = false;
    // AllowReverse has already flipped a pull that means reversing, so a negative accel here is
    // braking, on both wheels. The hand brake holds only the back one.
    if (accel < 0) {
        brakes = true;
        slip += (1 - slip) * (speed <= 1 ? 0.02f : 0.002f);
    } else if (brake) {
        if (index != 1) return;
        brakes = true;
        if (accel == 0)
            slip += (1 - slip) * (speed <= 1 ? 0.02f : 0.002f);
        else
            slip += (bikeSetting.slipBrake - slip) * Clamp01(accel * 0.01f);
    } else {
        collider.brakeTorque = accel == 0 ? 3000 : 0;
        slip = Mix(slip, 1, 0.02f);
        // Remembers the angle while rolling; braking puts the wheel back to it, so a locked wheel
        // doesn't appear to spin.
        w_rotate = w.rotation;
    }
    if (brakes) {
        wantedRPM = 0;
        collider.brakeTorque = bikeSetting.brakePower;
        w.rotation = w_rotate;
    }
}

void BikeControl::RunBoost() {
    const float dt = Time().Delta();
    const auto emit = [&](float target) {
        for (const Ref<ParticleEffect>& boost : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2})
            boost->SetEmissionRate(Mix(boost->EmissionRate(), target, Clamp01(dt * 10)));
    };
    AudioSource& boostSound = *bikeSounds.nitro;
    if (shift && currentGear >= 2 && speed > 50 && shifmotor) {
        shifting = true;
        if (powerShift == 0) shifmotor = false;
        powerShift = Toward(powerShift, 0, dt * 10);
        boostSound.volume = Mix(boostSound.volume, 1, Clamp01(dt * 10));
        if (!boostSound.IsPlaying()) boostSound.Play();
        curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
        emit(powerShift > 0 ? 50 : 0);
    } else {
        shifting = false;
        // Running empty disarms the boost, and it is armed again only with more than 20 in the
        // charge, so it can't flicker on and off near zero.
        if (powerShift > 20) shifmotor = true;
        boostSound.volume = Toward(boostSound.volume, 0, dt * 2);
        if (boostSound.volume == 0) boostSound.Stop();
        curTorque = bikeSetting.bikePower;
        emit(0);
    }
}

void BikeControl::SenseGround(WheelComponent& w, int index) {
    WheelCollider& collider = *w.collider;
    const std::optional<WheelHit> hit = collider.GetGroundHit();
    // During a wheelie the front wheel counts as off the ground even if its collider still
    // touches.
    const bool counts = hit && (index == 1 || (index == 0 && Wheelie == 0));
    const Ref<WheelSkidmarks> marks = collider.Get<WheelSkidmarks>();
    const float travel = bikeWheels.setting.Distance;
    Vec3 axle = w.axle->LocalPosition();
    if (!counts) {
        // Both wheels write grounded in turn, so the back wheel's result is the one that stands
        // after the loop.
        grounded = false;
        if (marks) marks->SetEnabled(false);
        if (Particle[index]) Particle[index]->GetBelow<ParticleEffect>()->emitting = false;
        axle.y = w.startPos.y - travel;
        // With both wheels in the air, the bike is pushed down and its centre of mass raised until
        // OnFrame sets it again.
        if (!wheels.at(0).collider->IsGrounded() && !wheels.at(1).collider->IsGrounded()) {
            myRigidbody->SetCentreOfMass({0, 0.2f, 0});
            myRigidbody->angularDrag = 1;
            myRigidbody->AddForce(Vec3(0, -10000, 0) * MassShare());
        }
    } else {
        if (bikeParticles.brakeParticlePrefab) SprayUnder(w, index, *hit);
        // d is the gap under the wheel. A centre 0.35 above the contact with radius 0.3 gives
        // 0.05, and the axle drops by that much, within its travel.
        const float d = glm::dot(w.wheel->Position() - hit->point, GetObject().Up()) - collider.radius;
        axle.y = std::clamp(axle.y - d, w.startPos.y - travel, w.startPos.y + travel);
        myRigidbody->angularDrag = crash ? 0 : 10;
        grounded = true;
        if (marks) marks->SetEnabled(true);
    }
    w.axle->SetLocalPosition(axle);
}

void BikeControl::SprayUnder(WheelComponent& w, int index, const WheelHit& hit) {
    // The spray is made on first contact and then reused, one for each wheel; SenseGround only
    // stops it from emitting.
    if (!Particle[index]) {
        Object& spray = GetScene().Spawn(bikeParticles.brakeParticlePrefab, w.wheel->Position(), {}, GetObject());
        spray.name = "WheelParticle";
        if (!spray.Get<AudioSource>()) spray.Add<AudioSource>();
        Particle[index] = &spray;
    }
    Object& spray = *Particle[index];
    AudioSource& sound = *spray.Get<AudioSource>();
    ParticleEffect& effect = *spray.GetBelow<ParticleEffect>();
    const float sliding = std::abs(hit.sidewaysSlip);
    if ((brake || sliding > 0.5f) && speed > 1 && !bikeSetting.hitGround.empty())
        sound.clip = bikeSetting.hitGround[0].brakeSound;
    if ((brake || sliding > 0.6f) && speed > 1) {
        // The front wheel starts spraying only when braking by throttle, as the hand brake doesn't
        // act on it.
        if (index == 1 || accel < 0) {
            if (!sound.IsPlaying()) sound.Play();
            effect.emitting = true;
            sound.volume = Clamp01(speed / 60);
        }
    } else {
        effect.emitting = false;
        sound.volume = Mix(sound.volume, 0, Clamp01(Time().Delta() * 10));
    }
}

void BikeControl::DriveWheels(float driveTorque) {
    for (WheelComponent& w : wheels) {
        WheelCollider& collider = *w.collider;
        if (w.drive) {
            if (std::abs(collider.Rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
                collider.motorTorque = 0;
            } else if ((currentGear > 0 && speed < bikeSetting.LimitForwardSpeed) ||
                       (currentGear == 0 && speed < bikeSetting.LimitBackwardSpeed)) {
                // Torque builds up over steps towards ten times driveTorque, because a tenth of
                // the old value is lost each time.
                collider.motorTorque = 0.9f * collider.motorTorque + driveTorque;
            } else {
                collider.motorTorque = 0;
                collider.brakeTorque = 2000;
            }
        }
        // Steering narrows with speed: up to 30 it is full, and at 90 a third of maxSteer is left.
        collider.steerAngle =
            steer * w.maxSteer / std::clamp(speed / bikeSetting.maxSteerAngle, 1.0f, bikeSetting.maxSteerAngle);
    }
}

float BikeControl::CarriedRpm(const WheelCollider& collider) const {
    const float along = glm::dot(carriedVelocity, GetObject().Forward());
    // At 10 metres a second and a radius of 0.3, this gives about 318 rpm.
    return along / (2 * pi * collider.radius) * 60;
}

void BikeControl::BlendEngineSounds() {
    AudioSource &idle = *bikeSounds.IdleEngine, &low = *bikeSounds.LowEngine, &high = *bikeSounds.HighEngine;
    // Idle revs give 1.2 and shiftUpRPM gives 2.2. With the default settings the floor of 1 is met
    // at 40 rpm and below, which the next test takes as standing still.
    Pitch = std::clamp((motorRPM - bikeSetting.idleRPM) / (bikeSetting.shiftUpRPM - bikeSetting.idleRPM) + 1.2f, 1.0f,
                       10.0f);
    shiftTime = Toward(shiftTime, 0, 0.1f);
    if (Pitch == 1 || currentGear == 0) {
        idle.volume = Mix(idle.volume, 1, 0.1f);
        low.volume = Mix(low.volume, 0.5f, 0.1f);
        high.volume = Mix(high.volume, 0, 0.1f);
        return;
    }
    idle.volume = Mix(idle.volume, 1.8f - Pitch, 0.1f);
    // PitchDelay is the pitch of the step before, so this asks whether the revs are rising.
    // shiftTime loses 0.1 a step, keeping the low sound up for about ten steps after an upshift
    // and twenty after a downshift.
    if ((Pitch > PitchDelay || accel > 0) && shiftTime == 0) {
        low.volume = Mix(low.volume, 0, 0.2f);
        high.volume = Mix(high.volume, 0.5f, 0.1f);
    } else {
        low.volume = Mix(low.volume, 0.5f, 0.1f);
        high.volume = Mix(high.volume, 0, 0.2f);
    }
    high.pitch = low.pitch = Pitch;
    PitchDelay = Pitch;
}
