#include "backends/bullet/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <optional>

#include "backends/bullet/bullet_maths.h"

namespace {

constexpr btScalar flattestWall = 0.5;  // the upward part of the normal of the steepest ground a walker stands on
constexpr btScalar touchingGap = 0.005;
constexpr btScalar highestStep = 0.42;  // metres: a walker steps up onto a kerb or a flower bed as high as this

struct Visitor : btBroadphaseRayCallback {
    explicit Visitor(const std::function<void(btCollisionObject&)>& visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    const std::function<void(btCollisionObject&)>& visit;
};

/// Keeps bodies from catching on the edges between a mesh's triangles.
bool SmoothInnerEdges(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int part, int triangle) {
    btAdjustInternalEdgeContacts(point, b, a, part, triangle);
    return true;
}

bool Walks(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body && body->getInvInertiaDiagLocal().isZero();
}

/// How high above a walker's feet the top of what she has walked into lies, when she can step up onto it there.
std::optional<btScalar> StepHeight(const btCollisionObject& walker, const btCollisionObject& obstacle,
                                   const btManifoldPoint& point, btScalar towardsWalker) {
    btVector3 min, max;
    walker.getCollisionShape()->getAabb(walker.getWorldTransform(), min, max);
    // Straight down onto the obstacle, a little way in from where she touches it.
    btVector3 inwards = -towardsWalker * point.m_normalWorldOnB;
    inwards.setY(0);
    if (inwards.fuzzyZero()) return std::nullopt;
    const btVector3& touch = towardsWalker > 0 ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    const btVector3 at = touch + inwards.normalized() * 0.05;
    const btVector3 from(at.x(), min.y() + highestStep + 0.05, at.z()), to(at.x(), min.y(), at.z());
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    btCollisionWorld::rayTestSingle(
        btTransform(btMatrix3x3::getIdentity(), from), btTransform(btMatrix3x3::getIdentity(), to),
        const_cast<btCollisionObject*>(&obstacle), obstacle.getCollisionShape(), obstacle.getWorldTransform(), hit);
    // A ray that starts inside a taller obstacle meets it at once.
    if (!hit.hasHit() || hit.m_closestHitFraction <= 0.01 || hit.m_hitNormalWorld.y() < flattestWall)
        return std::nullopt;
    const btScalar height = hit.m_hitPointWorld.y() - min.y();
    return height > 0.02 ? std::optional(height) : std::nullopt;
}

/// Ground, ramps and kerbs lift a walker straight up, taking none of her speed and giving her none; so does the edge
/// of a step low enough to climb. Walls do not rub. `towardsWalker` is the sign that turns the contact's normal her
/// way.
void ShapeForWalker(btManifoldPoint& point, btScalar towardsWalker, const btCollisionObject& walker,
                    const btCollisionObject& other, bool againstObstacle) {
    const btScalar rise = point.m_normalWorldOnB.y() * towardsWalker;
    point.m_combinedRestitution = 0;
    if (rise < flattestWall) {
        point.m_combinedFriction = 0;
        if (!againstObstacle) return;
        const bool wall = rise > -0.1;
        if (const auto step = wall ? StepHeight(walker, other, point, towardsWalker) : std::nullopt) {
            point.m_normalWorldOnB = {0, towardsWalker, 0};
            point.m_distance1 = -*step;
            return;
        }
        if (rise <= 0) return;
        point.m_normalWorldOnB.setY(0);
        point.m_normalWorldOnB.normalize();
    } else if (againstObstacle) {
        point.m_normalWorldOnB = {0, towardsWalker, 0};
        point.m_distance1 /= rise;
    }
}

void PrepareContacts(btPersistentManifold& manifold) {
    const btCollisionObject *first = manifold.getBody0(), *second = manifold.getBody1();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const Fixture &a = FixtureOf(*first, point.m_index0), &b = FixtureOf(*second, point.m_index1);
        point.m_combinedFriction = std::sqrt(a.friction * b.friction);
        point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
        if (Walks(first))
            ShapeForWalker(point, 1, *first, *second, b.obstacle);
        else if (Walks(second))
            ShapeForWalker(point, -1, *second, *first, a.obstacle);
    }
}

void CollectContacts(const btPersistentManifold& manifold, std::vector<SolvedContact>& contacts) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > touchingGap && point.getAppliedImpulse() <= 0) continue;
        contacts.push_back({&FixtureOf(*manifold.getBody0(), point.m_index0),
                            &FixtureOf(*manifold.getBody1(), point.m_index1), FromBullet(point.m_positionWorldOnB),
                            FromBullet(point.m_normalWorldOnB)});
    }
}

}  // namespace

const Fixture& FixtureOf(const btCollisionObject& object, int part) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        shape = compound.getChildShape(std::clamp(part, 0, compound.getNumChildShapes() - 1));
    }
    return *static_cast<const Fixture*>(shape->getUserPointer());
}

BulletWorld::BulletWorld() {
    gContactAddedCallback = SmoothInnerEdges;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    dispatcher.setDispatcherFlags(0);  // or the reach of a contact grows with the size of the shapes
    dynamics.setGravity({0, 0, 0});    // it comes with each body's velocity
    dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;

    // Overlap is undone by moving bodies apart, never by giving them speed.
    btContactSolverInfo& settings = dynamics.getSolverInfo();
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.7;
    settings.m_linearSlop = 0.002;
    settings.m_restitutionVelocityThreshold = 1;
}

bool BulletWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isBody = [](const btBroadphaseProxy* proxy) {
        return btRigidBody::upcast(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) && (isBody(a) || isBody(b));
}

void BulletWorld::Dynamic::performDiscreteCollisionDetection() {
    // A walker's contacts were bent for one step, and cannot be carried into the next.
    for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
        if (Walks(manifold.getBody0()) || Walks(manifold.getBody1())) manifold.clearManifold();
    }
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i)
        PrepareContacts(*m_dispatcher1->getManifoldByIndexInternal(i));
}

std::vector<SolvedContact> BulletWorld::Step(float seconds) {
    dynamics.stepSimulation(seconds, 0);
    std::vector<SolvedContact> contacts;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        CollectContacts(*dispatcher.getManifoldByIndexInternal(i), contacts);
    return contacts;
}

void BulletWorld::VisitBox(const btVector3& min, const btVector3& max,
                           const std::function<void(btCollisionObject&)>& visit) {
    Visitor visitor(visit);
    broadphase.aabbTest(min, max, visitor);
}

void BulletWorld::VisitRay(const Ray& ray, float radius, float distance,
                           const std::function<void(btCollisionObject&)>& visit) {
    Visitor visitor(visit);
    visitor.m_lambda_max = distance;
    for (int axis = 0; axis < 3; ++axis) {
        visitor.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / ray.direction[axis];
        visitor.m_signs[axis] = ray.direction[axis] < 0;
    }
    const btVector3 reach = ToBullet(Vec3(radius));
    broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * distance), visitor, -reach, reach);
}
