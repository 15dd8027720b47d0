#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/touches.h"

class Joint;
class WheelCollider;

/// The scene's bodies and colliders, and the questions that can be asked about them.
class PhysicsWorld {
public:
    explicit PhysicsWorld(std::unique_ptr<PhysicsBackend> backend);

    Vec3 gravity{0, -9.81f, 0};

    // Queries see every collider on `layers`, triggers too. Casts skip the colliders that they start inside.

    std::optional<RaycastHit> Raycast(const Ray& ray, float distance = infinity, LayerMask layers = LayerMask::Solid());
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance = infinity,
                                         LayerMask layers = LayerMask::Solid());
    /// A cast that sees only the colliders that `accept` agrees to. With no radius it is a ray.
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float distance,
                                   const std::function<bool(const Collider&)>& accept);
    std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = LayerMask::Solid());

    /// All layers but foliage meet until told otherwise. It holds for colliders switched on later, in later scenes too.
    void SetLayersMeet(Layer a, Layer b, bool meet);
    /// The wheel colliders that are switched on, in the order they were switched on.
    const std::vector<WheelCollider*>& Wheels() const { return wheels; }

private:
    friend class Collider;
    friend class Engine;
    friend class RigidBody;
    friend class Joint;
    friend class WheelCollider;

    /// A trigger touch met on the way through a step.
    struct Crossing {
        Collider* mover;
        FixtureHit hit;
        float share;  // of the step
    };

    /// Gives interpolated objects their true poses, for the components' step.
    void BeginStep();
    void Simulate();
    /// Lets the wheels push their bodies for this step.
    void DriveWheels();
    void DriveWheelsOf(RigidBody& body, std::span<WheelCollider* const> group);
    void Interpolate(float fraction);
    void EndFrame() { touches.ReportPartings(); }

    /// Brings the backend up to date with what components have changed.
    void Refresh();
    void Sweep(RigidBody& body, std::vector<Crossing>& crossings);
    void FindOverlaps();
    static bool CanTouch(const Collider& a, const Collider& b);

    std::unique_ptr<PhysicsBackend> backend;
    std::array<LayerMask, static_cast<int>(Layer::Count)> meetings;
    std::vector<RigidBody*> dynamicBodies;
    std::vector<WheelCollider*> wheels;  // in the order they were switched on
    std::vector<Joint*> joints;
    std::vector<Ref<Collider>> refreshQueue, movedColliders;
    Touches touches;
    const RigidBody* showing = nullptr;  // the body that is writing its pose to its object
    std::uint64_t lastId = 0;
};
