#pragma once

#include <memory>
#include <vector>

#include "platform/core/maths.h"

/// What a navigation mesh is baked from.
struct NavGeometry {
    Bounds bounds;
    float clearance = 0.5f;     // from walls
    std::vector<Vec3> corners;  // three for each triangle
};

/// One member of a crowd. It leaves when it is destroyed.
class CrowdMember {
public:
    struct Steering {
        float speed;  // with none it stands still at once, and keeps its path
        float acceleration, radius;
        bool avoidsOthers;
    };

    virtual ~CrowdMember() = default;

    virtual void Steer(const Steering& steering) = 0;
    /// Finds the way to the reachable point nearest to `destination`, at once.
    virtual void Plan(Vec3 destination) = 0;
    /// Drops the path and stands still.
    virtual void Halt() = 0;
    /// Shifts it a little, keeping its path and velocity.
    virtual void Nudge(Vec3 offset) = 0;

    virtual Vec3 Position() const = 0;
    virtual Vec3 Velocity() const = 0;
    virtual float RemainingDistance() const = 0;
};

/// A navigation mesh and those who walk on it.
class Crowd {
public:
    virtual ~Crowd() = default;

    /// Joins at the point of the mesh nearest to `position`. Empty when there is no mesh, or no room.
    virtual std::unique_ptr<CrowdMember> Join(Vec3 position) = 0;
    virtual void Update(float seconds) = 0;
};

class NavigationBackend {
public:
    virtual ~NavigationBackend() = default;

    virtual std::unique_ptr<Crowd> Bake(const NavGeometry& geometry) = 0;
};
