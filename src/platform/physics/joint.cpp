/*
 * Keeps a backend joint between two simulated bodies. Enabling only registers the component; the
 * world calls Hold in each step, just before the solver runs, and that makes, keeps or drops the
 * joint.
 */
#include "platform/physics/joint.h"

#include "platform/physics/physics_world.h"

void Joint::OnEnable() { Physics().joints.push_back(this); }

void Joint::OnDisable() {
    std::erase(Physics().joints, this);
    held.reset();
}

void Joint::Hold(PhysicsBackend& backend) {
    RigidBody* own = Get<RigidBody>().Get();
    RigidBody* other = connectedBody.Get();
    if (!own || !other || own == other || !own->IsSimulated() || !other->IsSimulated()) {
        held.reset();
        return;
    }
    // A backend joint lasts only until either body changes its parts, so a new version means a new
    // joint. The axis and limits are read only then.
    const std::array versions{own->partsVersion, other->partsVersion};
    if (held && other == heldTo && versions == heldParts) return;

    held.reset();
    const Vec3 anchor = GetObject().Position();
    const Quat frame = GetObject().Rotation() * FromToRotation(Axis::forward, Normalized(axis));
    const auto inBody = [&](const RigidBody& body) {
        const Quat toBody = glm::conjugate(body.Rotation());
        return Transform{toBody * (anchor - body.WorldCentreOfMass()), toBody * frame};
    };
    // The other body's frame is this one's as they would stand at rest, turned alike.
    Transform inOther = inBody(*other);
    // Limits count from rest: a limb already bent by 30 degrees starts at 30, not at 0.
    inOther.rotation = glm::conjugate(GetObject().Rotation()) * frame;
    held = backend.Join(*own->solverBody, *other->solverBody,
                        {.inA = inBody(*own), .inB = inOther, .swing = swingLimit, .twist = twistLimit});
    heldParts = versions;
    heldTo = other;
}
