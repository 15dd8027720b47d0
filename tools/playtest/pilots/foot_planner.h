#pragma once

#include <deque>
#include <map>

#include "platform/physics/physics_world.h"
#include "playtest/pilots/pilot.h"

/// Finds ways on foot by searching a grid that it feels out with physics queries, so it works wherever there is ground.
class FootPlanner {
public:
    FootPlanner(PhysicsWorld& physics, Ref<Object> walker, Destination destination);

    /// Points on the ground from the walker to the destination; empty when there is no way.
    std::deque<Vec3> Plan();
    /// Near enough, with no wall between.
    bool Arrives(Vec3 point) const { return Gap(point) <= reach && SeesTarget(point); }
    float Gap(Vec3 point) const { return glm::length(Flat(destination.object->Position() - point)); }
    /// Later plans keep away from a spot where the walker got stuck.
    void Shun(Vec3 point) { shunned.push_back(point); }

private:
    using Cell = std::pair<int, int>;
    struct Node {
        Vec3 ground;
        float cost = 0;
        float toll = 1;  // what a metre costs here
        const Node* previous = nullptr;
        bool closed = false;
    };

    const Node* Search(std::map<Cell, Node>& nodes) const;
    /// The footing in a cell for someone who comes from `height`.
    std::optional<Node> Survey(Cell cell, float height) const;
    bool SeesTarget(Vec3 point) const;
    bool IsInTheWay(const Collider& collider) const;
    bool IsWall(const Collider& collider) const;

    PhysicsWorld& physics;
    Ref<Object> walker;
    Destination destination;
    float reach;
    std::vector<Vec3> shunned;
};
