/*
 * Works out a body's centre of mass and inertia from the colliders that count as its parts, as if
 * all were of one density. Reshape hands the solver those parts laid out around the centre. It
 * runs late, when BeforeSolve finds `shapeIsStale` set.
 */
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace {

// Round shapes count as ellipsoids filling pi / 6 of their box: exact for a ball, an estimate for
// a capsule. The floor keeps flat shapes from dividing by zero.
float Volume(const Shape& shape) {
    const Vec3 size = 2.0f * shape.Extents();
    return std::max(size.x * size.y * size.z * (shape.IsBox() ? 1 : pi / 6), 1e-6f);
}

/// The mean square distance of a shape's matter from `centre`, along each of the body's axes.
Vec3 Spread(const Shape& shape, const Transform& pose, Vec3 centre) {
    const Vec3 own = shape.Extents() * shape.Extents() / (shape.IsBox() ? 3.0f : 5.0f);
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 offset = pose.position - centre;
    // Squared rotation entries carry the spread over to the body's axes; the squared offset adds
    // the part's distance from the centre.
    return glm::matrixCompMult(axes, axes) * own + offset * offset;
}

}  // namespace

Vec3 RigidBody::CentreOfMass() const {
    if (chosenCentre) return *chosenCentre;
    Physics().Refresh();
    return Centroid();
}

void RigidBody::SetCentreOfMass(Vec3 local) {
    if (std::exchange(chosenCentre, local) != local) shapeIsStale = true;
}

Vec3 RigidBody::Centroid() const {
    Vec3 sum;
    float volume = 0;
    for (const Collider* part : colliders) {
        if (!part->IsBodyPart()) continue;
        sum += part->poseInBody.position * Volume(part->fixture.shape);
        volume += Volume(part->fixture.shape);
    }
    return volume > 0 ? sum / volume : sum;
}

void RigidBody::Reshape() {
    const Vec3 centroid = Centroid();
    partsCentre = chosenCentre.value_or(centroid);

    std::vector<BodyPart> parts;
    Vec3 spread;
    float volume = 0;
    for (const Collider* part : colliders) {
        if (!part->IsBodyPart()) continue;
        const Shape& shape = part->fixture.shape;
        parts.push_back({&part->fixture, {part->poseInBody.position - partsCentre, part->poseInBody.rotation}});
        spread += Spread(shape, part->poseInBody, centroid) * Volume(shape);
        volume += Volume(shape);
    }
    // Inertia about one axis comes from the spread along the other two. A 1 m cube spreads 1/12
    // along each axis, giving 1/6. Mass is left out, so changing it needs no Reshape.
    inertiaPerKilogram = parts.empty() ? Vec3(1) : (spread.x + spread.y + spread.z - spread) / volume + 1e-6f;
    solverBody->SetParts(parts);
    ++partsVersion;
    solverBody->Wake();
    shapeIsStale = false;
}

Vec3 RigidBody::FreeAxes() const { return Vec3(!frozenRotation.x, !frozenRotation.y, !frozenRotation.z); }

Vec3 RigidBody::InverseInertia() const { return FreeAxes() / (inertiaPerKilogram * mass); }
