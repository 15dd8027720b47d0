/*
 * Sets up the motorbike, parks and wakes it, and does its per-frame work: leaning, holding it
 * upright, reading input and changing gear. OnFrame leaves accel, steer, brake, shift and
 * currentGear for the physics step, which turns them into wheel torque and gives back motorRPM for
 * the gearbox to judge. Leaning comes before ReadInput and so uses the steer of the frame before.
 * Enabling and disabling mirror each other, with Park as the shared way into the resting state.
 */
#include "vehicles/motorbike/bike_control.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/graphics/light.h"
#include "platform/graphics/particle_effect.h"
#include "platform/input/input_state.h"
#include "vehicles/motorbike/bike_math.h"

using namespace BikeMath;

void BikeControl::OnCreate() {
    if (bikeSetting.automaticGear) NeutralGear = false;
    myRigidbody = GetObject().Get<RigidBody>();
    powerShift = nitro;
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->LocalRotation();
    // Only the first two wheels' holders are centred sideways; their height and fore-and-aft place
    // are kept.
    for (int i = 0; i < 2 && i < std::ssize(wheels); ++i) {
        Object& holder = wheels[i].collider->GetObject();
        holder.SetLocalPosition({0, holder.LocalPosition().y, holder.LocalPosition().z});
    }
    for (WheelComponent& w : wheels) {
        WheelCollider& collider = *w.collider;
        collider.suspensionDistance = bikeWheels.setting.Distance;
        collider.suspensionSpring = {.spring = bikeSetting.springs, .damper = bikeSetting.dampers};
        collider.radius = bikeWheels.setting.Radius;
        collider.mass = bikeWheels.setting.Weight;
        // The extremum value stays as the collider had it and the rest is replaced. For the back
        // wheel, OnStep rewrites the stiffness at every step.
        collider.forwardFriction = {.extremumSlip = 0.4f,
                                    .extremumValue = collider.forwardFriction.extremumValue,
                                    .asymptoteSlip = 0.8f,
                                    .asymptoteValue = 0.5f,
                                    .stiffness = bikeSetting.stiffness};
        collider.sidewaysFriction = {.extremumSlip = 0.2f,
                                     .extremumValue = collider.sidewaysFriction.extremumValue,
                                     .asymptoteSlip = 0.5f,
                                     .asymptoteValue = 0.75f,
                                     .stiffness = bikeSetting.stiffness};
    }
    // A bike that nobody has ridden yet stands as one that has been got off: silent and parked.
    if (!IsEnabled()) Park();
}

void BikeControl::OnEnable() {
    if (_partic) _partic->SetActive(false);
    activeControl = true;
    // Whatever switching off silenced comes back with the ride.
    for (const Ref<AudioSource>& engine : {bikeSounds.IdleEngine, bikeSounds.LowEngine, bikeSounds.HighEngine})
        if (engine) engine->SetEnabled(true);
    for (const Ref<ParticleEffect>& boost : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2})
        if (boost) boost->GetObject().SetActive(true);
    if (rb) {
        rb->interpolate = true;
        rb->SetKinematic(false);
    }
}

void BikeControl::OnDisable() { Park(); }

void BikeControl::Park() {
    for (const Ref<ParticleEffect>& boost : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2})
        if (boost) boost->GetObject().SetActive(false);
    for (const Ref<AudioSource>& engine : {bikeSounds.IdleEngine, bikeSounds.LowEngine, bikeSounds.HighEngine})
        if (engine) engine->SetEnabled(false);
    activeControl = false;
    // The back wheel is moved itself, but at the front it is the wheel's parent that goes to
    // height 0.
    if (Object* back = bikeWheels.wheels.wheelBack.Get())
        back->SetLocalPosition({back->LocalPosition().x, 0, back->LocalPosition().z});
    if (Object* front = bikeWheels.wheels.wheelFront.Get()) {
        Object& fork = *front->Parent();
        fork.SetLocalPosition({fork.LocalPosition().x, 0, fork.LocalPosition().z});
    }
    // Here and in ShowBrakeLight, at(0) throws on an empty list, so the bike needs at least one
    // brake light.
    bikeLights.brakeLights.at(0)->intensity = 0;
    if (_partic) _partic->SetActive(true);
    if (rb) {
        rb->interpolate = false;
        rb->SetKinematic(true);
    }
}

void BikeControl::OnContactBegin(const Contact&) { bikeSounds.lowCrash->Play(); }

double BikeControl::SinceLoad() const { return Time().SinceLoad(); }

void BikeControl::OnFrame() {
    LeanAndSteer();
    HoldUpright();
    // A velocity of 10 metres a second shows as 27. The thresholds compared with speed are in
    // these units.
    speed = glm::length(myRigidbody->Velocity() + carriedVelocity) * 2.7f;
    // Roll is frozen while riding because HoldUpright sets it; after a crash physics may tip the
    // bike over.
    myRigidbody->frozenRotation = {false, false, !crash};
    myRigidbody->SetCentreOfMass(crash ? Vec3(0) : bikeSetting.shiftCentre);
    // ReadInput sets accel afresh each frame, which AllowReverse relies on: it flips the sign
    // last, and on a kept value it would flip back every other frame. RunGearbox must see the sign
    // before the flip.
    ReadInput();
    ShowBrakeLight();
    if (bikeSetting.automaticGear) RunGearbox();
    AllowReverse();
}

void BikeControl::LeanAndSteer() {
    const float dt = Time().Delta();
    steer2 = BlendAngle(steer2, -steer * bikeSetting.maxSteerAngle, dt * 10);
    // Lean grows with speed up to 100. Full steer settles steer2 at 30 degrees either way, so the
    // lean aims for 45 at speed 100 and 22.5 at 50.
    MotorRotation = BlendAngle(MotorRotation, steer2 * bikeSetting.maxTurn * Clamp01(speed / 100), dt * 5);
    if (bikeSetting.bikeSteer)
        bikeSetting.bikeSteer->SetLocalRotation(SteerRotation * Euler(0, wheels.at(0).collider->steerAngle, 0));
}

void BikeControl::HoldUpright() {
    Object& main = *bikeSetting.MainBody;
    if (crash) {
        main.SetLocalRotation({});
        Wheelie = 0;
        return;
    }
    const float dt = Time().Delta();
    const float roll = GetObject().Angles().z;
    // Past 90 degrees of roll the nearer rest is upside down. A local roll of 10 gives z = -10,
    // back to level, while 170 gives 180 - 170 = 10, on to fully over.
    flipRotate = roll > 90 && roll < 270 ? 180 : 0;
    Wheelie = std::clamp(Wheelie, 0.0f, bikeSetting.maxWheelie);
    // During boost the nose rises 30 degrees a second at speed 50 and 15 at 100; afterwards it
    // sinks at 78.
    if (shifting)
        // Still, the bike would rear up at once; the cap above holds it.
        Wheelie += bikeSetting.speedWheelie * dt / (std::max(speed, 1.0f) / 50);
    else
        Wheelie = Toward(Wheelie, 0, 2 * bikeSetting.speedWheelie * dt * 1.3f);
    const float z = flipRotate - GetObject().LocalAngles().z;
    myRigidbody->MoveRotation(myRigidbody->Rotation() * Euler(0, 0, z));
    main.SetLocalRotation(Euler(-Wheelie, 0, z + MotorRotation));
}

void BikeControl::ReadInput() {
    accel = 0;
    if (!activeControl || crash) {
        shift = brake = false;
        steer = 0;
        return;
    }
    const float h = Input().Axis("Horizontal");
    // Steering moves at most 0.2 a frame, so going from 0 to full takes about five frames.
    steer = std::abs(h - steer) > 0.2f ? Toward(steer, h, 0.2f) : h;
    accel = Input().Axis("Vertical");
    brake = Input().Held("Jump");
    // One press latches the boost until the rider brakes or pulls back; RunBoost decides whether
    // it has any effect.
    if (!shift) shift = Input().Pressed("e");
    if (brake || accel < 0) shift = false;
}

void BikeControl::ShowBrakeLight() {
    Light& light = *bikeLights.brakeLights.at(0);
    light.intensity = Mix(light.intensity, accel < 0 || speed < 1 ? 8.0f : 0.0f, 0.1f);
}

void BikeControl::RunGearbox() {
    if (currentGear == 0 && accel >= 0 && glm::dot(carriedVelocity, GetObject().Forward()) > 0) {
        ShiftUp();  // carried forward, it rides in first gear rather than in reverse
        return;
    }
    // This branch takes every backward pull in first gear, even when nothing changes. Reverse is
    // therefore reached only from below speed 1, and until then the pull brakes.
    if (currentGear == 1 && accel < 0) {
        if (speed < 1) ShiftDown();
    } else if (currentGear == 0 && accel > 0) {
        if (speed < 5) ShiftUp();
    } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
        ShiftUp();
    } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

void BikeControl::AllowReverse() {
    if (speed < 1) Backward = true;
    if (currentGear != 0) {
        Backward = false;
        return;
    }
    // With a reverse ratio of -10 the limit is 100. Below it a pull of -1 becomes 1, so
    // BrakeAndGrip doesn't take it for braking, and the negative ratio drives the wheels
    // backwards.
    if (Backward && speed < bikeSetting.gears.at(0) * -10) accel = -accel;
}

void BikeControl::ShiftUp() {
    const double now = SinceLoad();
    // The last entry of gears is the top gear, so six entries stop at 5. The lock lasts 1 second
    // after shifting up and 0.1 after shifting down.
    if (now < shiftDelay || currentGear >= std::ssize(bikeSetting.gears) - 1) return;
    bikeSounds.switchGear->Play();
    // A manual box goes from reverse to neutral to first in two calls, with currentGear staying at
    // 0 through the first.
    if (!bikeSetting.automaticGear && currentGear == 0) {
        if (NeutralGear) {
            NeutralGear = false;
            currentGear = 1;
        } else {
            NeutralGear = true;
        }
    } else {
        currentGear += 1;
    }
    shiftTime = 1;
    shiftDelay = now + 1;
}

void BikeControl::ShiftDown() {
    const double now = SinceLoad();
    // At gear 0 there is still one step down, from neutral into reverse.
    if (now < shiftDelay || (currentGear <= 0 && !NeutralGear)) return;
    bikeSounds.switchGear->Play();
    if (!bikeSetting.automaticGear && currentGear == 0) {
        NeutralGear = false;
    } else if (!bikeSetting.automaticGear && currentGear == 1) {
        if (!NeutralGear) {
            NeutralGear = true;
            currentGear = 0;
        }
    } else {
        currentGear -= 1;
    }
    shiftTime = 2;
    shiftDelay = now + 0.1;
}

void BikeControl::KillEngine() {
    player->SetActive(false);
    accel = 0;
    // ReadInput then keeps the controls cleared on later frames, until OnEnable gives control
    // back.
    activeControl = false;
    shift = false;
    steer = 0;
    brake = false;
}
