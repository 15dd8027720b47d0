#pragma once

#include <map>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_area.h"

/// Moves the agents, and keeps the meshes that they walk on.
class Navigation {
public:
    explicit Navigation(std::unique_ptr<NavigationBackend> backend) : backend(std::move(backend)) {}

    void Update(float seconds);

private:
    friend class NavAgent;
    friend class NavArea;

    /// Empty in a scene without an area.
    std::unique_ptr<CrowdMember> Join(Vec3 position);

    std::unique_ptr<NavigationBackend> backend;
    std::map<std::string, std::unique_ptr<Crowd>> crowds;  // by the name of their area
    std::vector<const NavArea*> areas;
    std::vector<NavAgent*> agents;
};
