#pragma once

#include "platform/core/object.h"

class NavAgent;

/// Walks its own points round and round, and chases `player` when it comes near.
class PlayerNavmesh : public Component {
public:
    std::vector<Ref<Object>> ChildPositions;
    Ref<Object> player;
    float detectionRange = 10;  // metres
    float chaseRange = 15;      // metres

    int assignedIndex = 0;
    bool isChasing = false;

    void MoveToNextPoint();
    void StartChasing();
    void StopChasing();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<NavAgent> navMeshAgent;
};

/// Walks a loop of waypoints.
class WaypointPatrol : public Component {
public:
    std::vector<Ref<Object>> waypoints;
    int currentWaypointIndex = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<NavAgent> agent;
};
