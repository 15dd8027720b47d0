#pragma once

#include <optional>

#include "platform/core/object.h"
#include "platform/navigation/navigation_backend.h"

/// Walks its object to a destination, round walls and other agents, and turns it the way it goes.
class NavAgent final : public Component {
public:
    float speed = 3.5f;        // metres a second
    float acceleration = 8;    // metres a second, each second
    float angularSpeed = 360;  // degrees a second
    float radius = 0.4f;
    float stoppingDistance = 0;
    /// Stands still, but keeps its destination.
    bool stopped = false;

    /// Clears `stopped`. A destination off the mesh means the nearest point that can be reached.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    /// From `SetDestination` until the agents next move.
    bool PathPending() const { return pathPending; }
    /// Until it arrives.
    bool HasPath() const { return hasPath; }
    /// Along the path; zero with none.
    float RemainingDistance() const { return remainingDistance; }
    /// Exactly zero once it has arrived.
    Vec3 Velocity() const { return velocity; }

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    void BeforeMove();
    void AfterMove(float seconds);
    void FollowObject();
    void Steer();
    void DropPath();
    Vec3 OnGround(Vec3 onMesh) const;

    std::unique_ptr<CrowdMember> member;
    Vec3 destination, velocity;
    std::optional<Vec3> plannedFor;
    Vec3 placedAt{infinity};  // where the agent last left its object
    float remainingDistance = 0;
    bool pathPending = false, hasPath = false;
};
