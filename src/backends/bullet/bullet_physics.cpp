/*
 * Runs the physics backend on Bullet: fixtures become placements, moving things become bodies, and
 * joints tie two bodies together. A placement puts its own proxy into the broadphase without
 * joining the dynamics world; a body joins that world at its first `Write` and leaves it at
 * `SetParts` or its end. Queries visit the broadphase for candidates, pass over the bodies and
 * test the fixtures that the filter lets by. Placements, bodies and joints refer to the one
 * `BulletWorld` inside `BulletPhysics` and take themselves out of it when destroyed, so the
 * backend has to outlive them.
 */
#include "backends/bullet/bullet_physics.h"

#include <utility>

#include "backends/bullet/bullet_maths.h"
#include "backends/bullet/bullet_queries.h"

namespace {

std::unique_ptr<btCollisionShape> ShapeFor(const Fixture& fixture, BulletWorld& world) {
    auto shape = world.Shapes().Make(fixture.shape);
    // A bare pointer back from the shape, so the fixture has to outlive it.
    shape->setUserPointer(const_cast<Fixture*>(&fixture));
    return shape;
}

/// Bullet lets a body sleep on after whatever it rested on has gone.
void WakeBodiesNear(const btBroadphaseProxy& proxy, BulletWorld& world) {
    // `activate` passes over static objects, so only bodies in the box are woken.
    world.VisitBox(proxy.m_aabbMin, proxy.m_aabbMax, [](btCollisionObject& object) { object.activate(); });
}

/// A fixture in Bullet's terms. Kinematic ones are static too, so that a jump of theirs never becomes a velocity.
struct FixtureObject {
    FixtureObject(const Fixture& fixture, BulletWorld& world) : fixture(fixture), shape(ShapeFor(fixture, world)) {
        object.setCollisionShape(shape.get());
        // Bullet skips a pair in which neither side is awake, so a body asleep on a fixture costs
        // no contact work.
        object.setActivationState(ISLAND_SLEEPING);
        if (fixture.shape.mesh)
            object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        TakePose();
    }

    void TakePose() {
        object.setWorldTransform(ToBullet(fixture.pose));
        shape->getAabb(object.getWorldTransform(), min, max);
    }

    const Fixture& fixture;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    btVector3 min, max;
};

class BulletPlacement final : public PhysicsBackend::Placement, FixtureObject {
public:
    BulletPlacement(const Fixture& fixture, BulletWorld& world) : FixtureObject(fixture, world), world(world) {
        // A fixture that is no obstacle gets an empty mask and collides with nothing, but its
        // proxy is still there for queries to find.
        const int meets = fixture.obstacle ? static_cast<int>(fixture.meets.Bits()) : 0;
        const int group = static_cast<int>(LayerMask(fixture.layer).Bits());
        object.setBroadphaseHandle(world.Broadphase().createProxy(min, max, shape->getShapeType(), &object, group,
                                                                  meets, &world.Dispatcher()));
        Disturb();
    }

    ~BulletPlacement() override {
        // Comes first, while the proxy still holds the box in which sleepers may be resting.
        Disturb();
        world.Broadphase().destroyProxy(object.getBroadphaseHandle(), &world.Dispatcher());
    }

    void Move() override {
        // Called on both sides of the change: here it wakes what rested on the fixture at its old
        // place, and at the end what it has come up against at the new one.
        Disturb();
        TakePose();
        world.Broadphase().setAabb(object.getBroadphaseHandle(), min, max, &world.Dispatcher());
        Disturb();
    }

private:
    void Disturb() {
        if (fixture.obstacle) WakeBodiesNear(*object.getBroadphaseHandle(), world);
    }

    BulletWorld& world;
};

class BulletJoint;

class BulletBody final : public PhysicsBackend::Body {
public:
    explicit BulletBody(BulletWorld& world) : world(world) {
        body.setFlags(0);  // no gyroscopic forces, which cannot cope with a frozen axis
        // Well under Bullet's defaults of 0.8 and 1, so a body has to be almost still before it
        // sleeps.
        body.setSleepingThresholds(0.08, 0.15);
    }

    ~BulletBody() override {
        LetGo();
        Leave();
    }

    void SetParts(std::span<const BodyPart> parts) override {
        // Layers are handed over only when a body joins the world, so it leaves here and the next
        // `Write` brings it back with the new ones.
        LetGo();
        Leave();
        while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
        // Only after the compound has dropped its children, since it keeps bare pointers to them.
        shapes.clear();
        layers = meets = {};
        for (const BodyPart& part : parts) {
            compound.addChildShape(ToBullet(part.pose), shapes.emplace_back(ShapeFor(*part.fixture, world)).get());
            // A body has one group and one mask in Bullet, so it takes the union of its parts'.
            layers = layers.With(part.fixture->layer);
            meets = meets.With(part.fixture->meets);
        }
        // Adding a child only grows the compound's box; this drops the reach of parts that were
        // removed.
        compound.recalculateLocalAabb();
    }

    void Wake() override { body.activate(); }
    bool IsAwake() const override { return body.isActive(); }

    void Write(const Motion& motion, const MassProperties& mass) override {
        // This zeroes the inverse inertia, so the real one must be written after it. The pose goes
        // last, because Bullet then works out the world inertia from it and copies the velocities
        // for interpolation.
        body.setMassProps(mass.mass, {0, 0, 0});
        body.setInvInertiaDiagLocal(ToBullet(mass.inverseInertia));
        body.setLinearVelocity(ToBullet(motion.velocity));
        body.setAngularVelocity(ToBullet(motion.angularVelocity));
        body.setCenterOfMassTransform(ToBullet(motion.pose));
        if (mass.inverseInertia == Vec3(0)) Wake();  // a walker's contacts are found anew at every step
        if (!body.isInWorld())
            world.Dynamics().addRigidBody(&body, static_cast<int>(layers.Bits()), static_cast<int>(meets.Bits()));
    }

    Motion Read() const override {
        return {FromBullet(body.getWorldTransform()), FromBullet(body.getLinearVelocity()),
                FromBullet(body.getAngularVelocity())};
    }

    btRigidBody& Solid() { return body; }
    // Not owned: a joint adds itself here and strikes itself off in its own `LetGo`.
    std::vector<BulletJoint*> joints;

private:
    /// Joints were made for the body's old parts and centre of mass.
    void LetGo();

    void Leave() {
        if (!body.isInWorld()) return;
        // The removal destroys the proxy, so the neighbours have to be woken before it.
        WakeBodiesNear(*body.getBroadphaseHandle(), world);
        world.Dynamics().removeRigidBody(&body);
    }

    BulletWorld& world;
    // Members are destroyed from the last up: first the body, then the compound it uses, then
    // these shapes that the compound points to.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    btRigidBody body{1, nullptr, &compound};
    LayerMask layers, meets;
};

// The quarter turn lays Bullet's x along the frame's own z, so a joint twists about that z.
btTransform JointFrame(const Transform& frame) {
    // Bullet twists about the x axis.
    return ToBullet(Transform{frame.position, frame.rotation * AngleAxis(-90, Axis::up)});
}

class BulletJoint final : public PhysicsBackend::Joint {
public:
    BulletJoint(BulletBody& a, BulletBody& b, const JointFrames& frames, BulletWorld& world)
        : world(world), bodies{&a, &b}, cone(a.Solid(), b.Solid(), JointFrame(frames.inA), JointFrame(frames.inB)) {
        const btScalar swing = glm::radians(frames.swing), twist = glm::radians(frames.twist);
        cone.setLimit(swing, swing, twist);
        // `true` keeps the two joined bodies from colliding with each other.
        world.Dynamics().addConstraint(&cone, true);
        for (BulletBody* body : bodies) body->joints.push_back(this);
        a.Solid().activate();
        b.Solid().activate();
    }

    ~BulletJoint() override { LetGo(); }

    void LetGo() {
        // An empty slot means the joint has already let go, so it and its bodies may be destroyed
        // in any order. After a body's `SetParts` the joint object lives on but holds nothing, and
        // the bodies have to be joined anew.
        if (!bodies[0]) return;
        world.Dynamics().removeConstraint(&cone);
        for (BulletBody*& body : bodies) std::erase(std::exchange(body, nullptr)->joints, this);
    }

private:
    BulletWorld& world;
    std::array<BulletBody*, 2> bodies;
    btConeTwistConstraint cone;
};

// Each call strikes the joint off this list as well as the other body's, which is what ends the
// loop.
void BulletBody::LetGo() {
    while (!joints.empty()) joints.back()->LetGo();
}

class BulletPhysics final : public PhysicsBackend {
public:
    std::unique_ptr<Placement> Place(const Fixture& fixture) override {
        return std::make_unique<BulletPlacement>(fixture, world);
    }
    std::unique_ptr<Body> AddBody() override { return std::make_unique<BulletBody>(world); }
    std::unique_ptr<Joint> Join(Body& a, Body& b, const JointFrames& frames) override {
        return std::make_unique<BulletJoint>(static_cast<BulletBody&>(a), static_cast<BulletBody&>(b), frames, world);
    }
    std::vector<SolvedContact> Step(float seconds) override { return world.Step(seconds); }

    std::vector<FixtureHit> Cast(const Ray& ray, float radius, float distance, const Filter& filter) override {
        std::vector<FixtureHit> hits;
        world.VisitRay(ray, radius, distance, [&](btCollisionObject& object) {
            if (!Passes(object, filter)) return;
            if (const auto hit = CastAgainst(object, ray, radius, distance)) hits.push_back(*hit);
        });
        return hits;
    }

    std::vector<FixtureHit> Overlaps(const Fixture& fixture, const Filter& filter) override {
        std::vector<FixtureHit> hits;
        // Never given a proxy, so the visit cannot come upon the probe itself.
        FixtureObject probe(fixture, world);
        world.VisitBox(probe.min, probe.max, [&](btCollisionObject& object) {
            if (!Passes(object, filter)) return;
            if (const auto hit = OverlapWith(object, probe.object, world)) hits.push_back(*hit);
        });
        return hits;
    }

private:
    /// Queries meet a body through its fixtures, each of which is placed as well.
    static bool Passes(const btCollisionObject& object, const Filter& filter) {
        // `upcast` gives null for a plain collision object, which is what a placed fixture is;
        // bodies are turned away here so that their parts are not reported twice.
        return !btRigidBody::upcast(&object) && filter(FixtureOf(object));
    }

    BulletWorld world;
};

}  // namespace

std::unique_ptr<PhysicsBackend> MakeBulletPhysics() { return std::make_unique<BulletPhysics>(); }
