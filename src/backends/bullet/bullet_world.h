#pragma once

#include <btBulletDynamicsCommon.h>

#include "backends/bullet/bullet_shapes.h"
#include "platform/physics/physics_backend.h"

/// Bullet's world with our contact rules. Only dynamic bodies are on its list of objects, which it walks several times
/// a step; fixtures lie in the broadphase alone, and cost nothing until something comes near.
class BulletWorld final : private btOverlapFilterCallback {
public:
    BulletWorld();

    std::vector<SolvedContact> Step(float seconds);
    /// Visits the fixtures and bodies whose bounds reach into a box.
    void VisitBox(const btVector3& min, const btVector3& max, const std::function<void(btCollisionObject&)>& visit);
    /// Likewise for the bounds that a ball meets along a ray.
    void VisitRay(const Ray& ray, float radius, float distance, const std::function<void(btCollisionObject&)>& visit);

    btDiscreteDynamicsWorld& Dynamics() { return dynamics; }
    btDbvtBroadphase& Broadphase() { return broadphase; }
    btCollisionDispatcher& Dispatcher() { return dispatcher; }
    BulletShapes& Shapes() { return shapes; }

private:
    struct Dynamic : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void performDiscreteCollisionDetection() override;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    BulletShapes shapes;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Dynamic dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

/// The fixture behind a placed object, or behind one part of a body.
const Fixture& FixtureOf(const btCollisionObject& object, int part = 0);
