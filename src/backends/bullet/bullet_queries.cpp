/*
 * Finds where a moving ball first meets one fixture, and where two fixtures overlap. Casts against
 * a core box thickened by a radius are worked out here, while casts against a mesh go to Bullet.
 * Overlaps try a cheap test of centres first and turn to Bullet only when it fails. An empty
 * result means no touch was found; a hit names the target's fixture.
 */
#include "backends/bullet/bullet_queries.h"

#include "backends/bullet/bullet_maths.h"

namespace {

constexpr double closeEnough = 1e-5;

/// Bullet's casts against convex shapes are only approximate. The distance to a rounded box is convex along a ray, so
/// Newton's method closes in on the first touch from outside, and reaches a flat face in one go.
std::optional<FixtureHit> CastAgainstRoundedBox(const Fixture& fixture, const Ray& ray, float radius, float distance) {
    const glm::dquat toLocal = glm::conjugate(fixture.pose.rotation);
    const glm::dvec3 origin = toLocal * glm::dvec3(ray.origin - fixture.pose.position);
    const glm::dvec3 direction = toLocal * glm::dvec3(ray.direction);
    const glm::dvec3 core = fixture.shape.core;
    const double skin = fixture.shape.radius + radius;

    glm::dvec3 normal;
    double travelled = 0;
    for (int round = 0; round < 32 && travelled <= distance; ++round) {
        const glm::dvec3 centre = origin + direction * travelled;
        const glm::dvec3 outward = centre - glm::clamp(centre, -core, core);
        const double gap = glm::length(outward) - skin;
        if (gap <= closeEnough && round == 0) break;
        // When the centre lands on the core itself there is no direction to normalize, so the
        // normal of the round before is kept.
        if (glm::length(outward) > closeEnough / 10) normal = glm::normalize(outward);
        if (gap <= closeEnough) {
            const Vec3 worldNormal = fixture.pose.rotation * Vec3(normal);
            const auto length = static_cast<float>(travelled);
            return FixtureHit{&fixture, ray.origin + ray.direction * length - worldNormal * radius, worldNormal,
                              length};
        }
        // The gap shrinks by this much per unit travelled. Once it stops shrinking it never starts
        // again, as the distance is convex, so the ray has missed.
        const double closing = -glm::dot(normal, direction);
        if (closing <= 0) break;
        // Aiming half the tolerance past the limit makes the next round count as a touch. Take a
        // core of half width 1 without rounding, and a ball of radius 0.5 that starts 5 from the
        // centre, head-on: the gap is 3.5, the step 3.499995, and the next gap 0.000005 is a hit.
        travelled += (gap - closeEnough / 2) / closing;
    }
    return {};
}

struct FirstTouch : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
        // A fraction of 0 means the ball starts against the mesh. Handing back the old fraction
        // passes over that touch and leaves the search open for later ones.
        if (result.m_hitFraction <= 0 || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, inWorld);
    }
};

std::optional<FixtureHit> CastAgainstMesh(btCollisionObject& mesh, const Ray& ray, float radius, float distance) {
    const btTransform from = ToBullet(Transform{ray.origin});
    const btTransform to = ToBullet(Transform{ray.origin + ray.direction * distance});
    const auto hitOf = [&](const auto& result) -> std::optional<FixtureHit> {
        if (!result.hasHit()) return {};
        return FixtureHit{&FixtureOf(mesh), FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                          static_cast<float>(result.m_closestHitFraction * distance)};
    };
    if (radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &mesh, mesh.getCollisionShape(), mesh.getWorldTransform(), result);
        return hitOf(result);
    }
    const btSphereShape ball(radius);
    FirstTouch result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &mesh, mesh.getCollisionShape(), mesh.getWorldTransform(),
                                        result, 0);
    return hitOf(result);
}

struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject& target) : target(target) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Distances are negative inside, so smaller is deeper. Depth starts at the tolerance,
        // which lets shapes a hair apart still count as touching.
        if (point.getDistance() >= depth) return 0;
        depth = point.getDistance();
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        // Bullet's normal points from b to the other object, and the target may be either, so it
        // is flipped where needed to point away from the target.
        hit = {&FixtureOf(target), FromBullet(point.m_positionWorldOnB),
               b->getCollisionObject() == &target ? normal : -normal};
        return 0;
    }

    const btCollisionObject& target;
    btScalar depth = closeEnough;
    std::optional<FixtureHit> hit;
};

bool HoldsCentreOf(const Fixture& outer, const Fixture& inner) {
    if (outer.shape.mesh || inner.shape.mesh) return false;
    // With a core of (0, 1, 0) and a radius of 0.5, a centre at (0.3, 1.2, 0) clamps to (0, 1, 0),
    // about 0.36 away, and so is inside.
    const Vec3 centre = outer.pose.InversePoint(inner.pose.position);
    return glm::distance(centre, glm::clamp(centre, -outer.shape.core, outer.shape.core)) <= outer.shape.radius;
}

}  // namespace

std::optional<FixtureHit> CastAgainst(btCollisionObject& target, const Ray& ray, float radius, float distance) {
    const Fixture& fixture = FixtureOf(target);
    return fixture.shape.mesh ? CastAgainstMesh(target, ray, radius, distance)
                              : CastAgainstRoundedBox(fixture, ray, radius, distance);
}

std::optional<FixtureHit> OverlapWith(btCollisionObject& target, btCollisionObject& probe, BulletWorld& world) {
    // Deep overlaps are the usual case with zones, and the slowest and least sure for Bullet.
    const Fixture &a = FixtureOf(probe), &b = FixtureOf(target);
    const Vec3 apart = Normalized(a.pose.position - b.pose.position);
    if (HoldsCentreOf(b, a)) return FixtureHit{&b, a.pose.position, apart};
    if (HoldsCentreOf(a, b)) return FixtureHit{&b, b.pose.position, apart};

    DeepestPoint result(target);
    world.Dynamics().contactPairTest(&probe, &target, result);
    return result.hit;
}
