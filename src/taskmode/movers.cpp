#include "taskmode/movers.h"

#include "platform/navigation/nav_agent.h"

void PlayerNavmesh::OnCreate() {
    navMeshAgent = Get<NavAgent>();
    assignedIndex = Chance().Index(ChildPositions.size());
    MoveToNextPoint();
}

void PlayerNavmesh::MoveToNextPoint() {
    if (ChildPositions.empty()) return;
    navMeshAgent->SetDestination(ChildPositions[assignedIndex]->Position());
    assignedIndex = (assignedIndex + 1) % static_cast<int>(ChildPositions.size());
}

void PlayerNavmesh::StartChasing() {
    isChasing = true;
    navMeshAgent->SetDestination(player->Position());
}

void PlayerNavmesh::StopChasing() {
    isChasing = false;
    MoveToNextPoint();
}

void PlayerNavmesh::OnFrame() {
    const float distance = glm::distance(player->Position(), GetObject().Position());
    if (distance <= detectionRange) {
        StartChasing();
    } else if (isChasing && distance > chaseRange) {
        isChasing = false;
        MoveToNextPoint();
    }
    if (!isChasing && !navMeshAgent->PathPending() && navMeshAgent->RemainingDistance() < 0.5f) MoveToNextPoint();
}

void WaypointPatrol::OnStart() {
    agent = Get<NavAgent>();
    if (waypoints.empty()) {
        Log().Warning("No waypoints assigned!");
        return;
    }
    agent->SetDestination(waypoints[currentWaypointIndex]->Position());
}

void WaypointPatrol::OnFrame() {
    if (waypoints.empty()) return;
    const bool arrived = !agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance &&
                         (!agent->HasPath() || agent->Velocity() == Vec3(0));
    if (!arrived) return;
    currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(waypoints.size());
    agent->SetDestination(waypoints[currentWaypointIndex]->Position());
}
