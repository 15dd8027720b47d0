/*
 * Carries a body's motion between its object and the solver. Forces only add up in `gathered`;
 * BeforeSolve turns them into velocity and writes the state to the solver, and AfterSolve reads
 * the result back into `pose`. ShowBetweenSteps then writes a blend of the last two poses to the
 * object, while OnMoved takes changes the other way, from the object into the simulation.
 * MatchSimulatedState creates and drops the solver's body, which exists only while the component
 * runs and is not kinematic.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"

namespace {

// A change of pose within these is a nudge, which adds to the body's own motion. A larger one puts it just there.
constexpr float longestNudge = 1;  // metres
constexpr float widestNudge = 30;  // degrees

Vec3 Checked(Vec3 value) {
    if (!IsFinite(value)) throw std::domain_error("non-finite force or velocity");
    return value;
}

// Forces and accelerations act over one step, impulses and velocity changes all at once. With a
// step of 0.02 s, a force of 100 N gathers as an impulse of 2 N s.
float Duration(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Clock::step : 1; }
bool DependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

RigidBody& RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value) MatchSimulatedState();
    return *this;
}

void RigidBody::OnEnable() {
    WatchTransform();
    MatchSimulatedState();
}

void RigidBody::OnDisable() { MatchSimulatedState(); }

void RigidBody::MatchSimulatedState() {
    const bool simulate = IsRunning() && !kinematic;
    if (simulate && !IsSimulated()) {
        // Has to run before the solver's body exists: until then Pose() reads the object,
        // afterwards it would return the old `pose`.
        pose = previousPose = shownPose = Pose();
        solverBody = Physics().backend->AddBody();
        ++partsVersion;
        Physics().dynamicBodies.push_back(this);
        shapeIsStale = true;
    } else if (!simulate) {
        // IsSimulated looks at `solverBody`, so the body leaves the list before that is reset.
        if (IsSimulated()) std::erase(Physics().dynamicBodies, this);
        solverBody.reset();
        velocity = angularVelocity = velocityBeforeStep = {};
        gathered = {};
    }
    for (const Ref<Collider>& collider : GetObject().GetAllBelow<Collider>()) collider->Invalidate();
}

Transform RigidBody::Pose() const {
    return IsSimulated() ? pose : Transform{GetObject().Position(), GetObject().Rotation()};
}

// Goes through the object's transform, so OnMoved carries the turn into the simulation and the
// angular velocity stays as it was.
void RigidBody::MoveRotation(Quat rotation) {
    if (rotation != Rotation()) GetObject().SetRotation(rotation);
}

// Setting the same velocity again does not wake a sleeping body. A non-finite value throws before
// anything is stored.
void RigidBody::SetVelocity(Vec3 value) {
    if (kinematic || value == velocity) return;
    velocity = Checked(value);
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (kinematic || value == angularVelocity) return;
    angularVelocity = Checked(value);
    Wake();
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - WorldCentreOfMass());
}

void RigidBody::Gather(Vec3& total, Vec3 amount) {
    if (kinematic || amount == Vec3(0)) return;
    total += Checked(amount);
    Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    Gather(DependsOnMass(mode) ? gathered.impulse : gathered.velocityChange, force * Duration(mode));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    Gather(DependsOnMass(mode) ? gathered.angularImpulse : gathered.spinChange, torque * Duration(mode));
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Turned into an impulse first, because the torque depends on mass in every mode. For a mass
    // of 2 kg, a velocity change of 3 m/s becomes 6 N s, which BeforeSolve divides by the mass
    // again. Passing it on as Impulse keeps the step from being counted twice.
    const Vec3 impulse = force * Duration(mode) * (DependsOnMass(mode) ? 1 : mass);
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(glm::cross(worldPoint - WorldCentreOfMass(), impulse), ForceMode::Impulse);
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardModifier, ForceMode mode) {
    const Vec3 middle = WorldCentreOfMass();
    // Measured to the nearest point of the colliders' bounds or to the centre of mass, whichever
    // is closer, so a large body is pushed by its near side. At 2 m with a radius of 4 m half the
    // force is left.
    float distance = glm::distance(middle, centre);
    for (const Collider* collider : colliders) {
        const Bounds bounds = collider->WorldBounds();
        distance = std::min(distance, glm::distance(glm::clamp(centre, bounds.min, bounds.max), centre));
    }
    const Vec3 away = Normalized(middle - (centre - Axis::up * upwardModifier));
    AddForce(away * force * (1 - InverseLerp(0, radius, distance)), mode);
}

void RigidBody::Wake() {
    if (IsSimulated()) solverBody->Wake();
}

void RigidBody::BeforeSolve(Vec3 gravity) {
    // Comes first, since the centre and inertia used below are set there, and since it wakes a
    // body whose shape has changed.
    if (shapeIsStale) Reshape();
    if (std::exchange(hadGravity, useGravity) != useGravity) Wake();
    velocityBeforeStep = velocity;
    if (!solverBody->IsAwake()) return;

    const Pushes pushes = std::exchange(gathered, {});
    velocity += pushes.impulse / mass + pushes.velocityChange + (useGravity ? gravity * Clock::step : Vec3(0));
    // Clamped so that strong drag stops the body and never reverses it: a drag of 100 over 0.02 s
    // would otherwise give a factor of -1.
    velocity *= Clamp01(1 - drag * Clock::step);
    // Taken again with this step's pushes, gravity and drag, but before the solver changes it;
    // Touches works out the speed of an impact from it.
    velocityBeforeStep = velocity;

    // The spin is worked out along the body's own axes, where the inertia is one number per axis
    // and where the frozen axes are defined.
    const Quat toBody = glm::conjugate(pose.rotation);
    Vec3 spin = toBody * (angularVelocity + pushes.spinChange) + InverseInertia() * (toBody * pushes.angularImpulse);
    spin *= FreeAxes() * Clamp01(1 - angularDrag * Clock::step);
    angularVelocity = pose.rotation * MoveTowards(Vec3(0), spin, maxAngularVelocity);

    // The solver's pose sits at the centre of mass, the object's at its origin. AfterSolve takes
    // the same offset off again, so `partsCentre` must not change in between.
    solverBody->Write({{pose.Point(partsCentre), pose.rotation}, velocity, angularVelocity}, {mass, InverseInertia()});
}

void RigidBody::AfterSolve() {
    if (!solverBody->IsAwake()) {
        velocity = angularVelocity = {};
        return;
    }
    const Motion motion = solverBody->Read();
    velocity = motion.velocity;
    angularVelocity = motion.angularVelocity;
    pose = {motion.pose.Point(-partsCentre), motion.pose.rotation};
    for (Collider* collider : colliders) collider->QueueRefresh();
}

void RigidBody::ShowBetweenSteps(float fraction) {
    const bool moving = previousPose.position != pose.position || previousPose.rotation != pose.rotation;
    if (!interpolate || !moving) return Show(pose);
    Show({Lerp(previousPose.position, pose.position, fraction), Slerp(previousPose.rotation, pose.rotation, fraction)});
}

void RigidBody::Show(const Transform& value) {
    if (value.position != shownPose.position || value.rotation != shownPose.rotation) WriteToObject(value);
}

// `showing` lets OnMoved tell this write from a change made by other code. Writes can nest, as
// moving this object also moves bodies below it, so the outer value is put back afterwards.
void RigidBody::WriteToObject(Transform value) {
    const RigidBody* outer = std::exchange(Physics().showing, this);
    Guard([&] { GetObject().SetPose(value.position, value.rotation); });
    Physics().showing = outer;
    shownPose = value;
}

void RigidBody::OnMoved() {
    if (!IsSimulated() || Physics().showing == this) return;
    // The simulation of a body above this one does not drag it along.
    if (Physics().showing) return WriteToObject(shownPose);

    const Transform seen{GetObject().Position(), GetObject().Rotation()};
    const Vec3 shift = seen.position - shownPose.position;
    const Quat turn = seen.rotation * glm::conjugate(shownPose.rotation);
    // Applies the change itself, not the new place, because the object may be shown behind the
    // simulation. Shown at x = 1.9 and simulated at 2.0, an object set to 2.1 moves the body by
    // 0.2, to 2.2.
    const auto nudge = [&](Transform& target) {
        target = {target.position + shift, glm::normalize(turn * target.rotation)};
    };

    if (glm::length(shift) > longestNudge) {
        // Both poses jump, so that the object is not shown sliding across the gap.
        pose = previousPose = seen;
    } else {
        nudge(pose);
        // Within a step the change is part of that step's motion, and is shown as smoothly.
        if (!Time().InStep()) nudge(previousPose);
        if (AngleBetween(seen.rotation, shownPose.rotation) > widestNudge)
            pose.rotation = previousPose.rotation = seen.rotation;
    }
    shownPose = seen;
    Wake();
}
