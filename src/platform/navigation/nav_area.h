#pragma once

#include "platform/core/object.h"

/// Ground for agents to walk on, baked from the static colliders on the Default and Barrier layers within `bounds`.
/// The mesh is made once for each name and outlives the scene. An agent walks in the area nearest to it.
class NavArea final : public Component {
public:
    /// `clearance` is how far the mesh keeps from walls, in metres. A larger one also bakes faster.
    NavArea(std::string name, Bounds bounds, float clearance = 0.5f)
        : name(std::move(name)), bounds(bounds), clearance(clearance) {}

    /// Whether agents walk on a collider, or round it.
    static bool IsScenery(const Collider& collider);

    const std::string name;
    const Bounds bounds;  // in the world
    const float clearance;

private:
    void OnEnable() override;
    void OnDisable() override;
};
