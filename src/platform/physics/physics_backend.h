#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/layer.h"
#include "platform/physics/shape.h"

class Collider;

/// A collider as the backend sees it.
struct Fixture {
    Collider* collider = nullptr;
    Shape shape;     // scaled
    Transform pose;  // of the shape's centre, in the world; never scaled
    Layer layer = Layer::Default;
    LayerMask meets;
    float friction = 0.6f, bounciness = 0;
    bool obstacle = false;  // stops dynamic bodies, and is not moved by them
};

/// One solid piece of a dynamic body.
struct BodyPart {
    const Fixture* fixture;
    Transform pose;  // from the centre of mass
};

/// What the solver takes before a step and gives back after it.
struct Motion {
    Transform pose;  // of the centre of mass
    Vec3 velocity, angularVelocity;
};

struct MassProperties {
    float mass = 1;
    Vec3 inverseInertia;  // about the body's axes; zero for one that is frozen
};

/// Where a joint holds two bodies, in each one's axes from its centre of mass. Its z axis is the one it twists about.
struct JointFrames {
    Transform inA, inB;
    float swing = 45;  // degrees that B may lean off the axis
    float twist = 20;  // degrees that it may turn about it, either way
};

struct FixtureHit {
    const Fixture* fixture;
    Vec3 point;
    Vec3 normal;  // away from `fixture`
    float distance = 0;
};

struct SolvedContact {
    const Fixture *a, *b;
    Vec3 point;
    Vec3 normal;  // from b towards a
};

/// Finds what touches what, and keeps dynamic bodies apart. Forces, events and the hierarchy are not its concern.
class PhysicsBackend {
public:
    /// Keeps a fixture in the world.
    class Placement {
    public:
        virtual ~Placement() = default;
        /// Takes the fixture's new pose.
        virtual void Move() = 0;
    };

    /// Keeps a dynamic body in the world. One with every axis frozen walks: it rides over kerbs and slides along walls.
    class Body {
    public:
        virtual ~Body() = default;
        virtual void SetParts(std::span<const BodyPart> parts) = 0;
        virtual void Wake() = 0;
        virtual bool IsAwake() const = 0;
        virtual void Write(const Motion& motion, const MassProperties& mass) = 0;
        virtual Motion Read() const = 0;
    };

    /// Holds two bodies together until it is destroyed, or until either of them changes its parts or goes.
    class Joint {
    public:
        virtual ~Joint() = default;
    };

    using Filter = std::function<bool(const Fixture&)>;

    virtual ~PhysicsBackend() = default;

    /// `fixture` must outlive the placement. Only its pose, friction and bounciness may change meanwhile.
    virtual std::unique_ptr<Placement> Place(const Fixture& fixture) = 0;
    virtual std::unique_ptr<Body> AddBody() = 0;
    /// The two bodies do not collide with each other meanwhile.
    virtual std::unique_ptr<Joint> Join(Body& a, Body& b, const JointFrames& frames) = 0;
    /// Moves the dynamic bodies on, and returns their contacts.
    virtual std::vector<SolvedContact> Step(float seconds) = 0;

    /// Everything that a ball meets along a ray of unit direction, in no order, but for what it starts inside.
    virtual std::vector<FixtureHit> Cast(const Ray& ray, float radius, float distance, const Filter& filter) = 0;
    /// Everything that `probe` overlaps, in no order.
    virtual std::vector<FixtureHit> Overlaps(const Fixture& probe, const Filter& filter) = 0;
};
