#pragma once

#include "platform/core/object.h"

class NavAgent;
class RigidBody;

namespace Aerovant {

/// A ground turret: it patrols, fires at a plane that comes within range, and falls to pieces.
class EnemyAI : public Component {
public:
    int Health = 100;
    float Range = 200;          // metres
    float Firing_Interval = 5;  // seconds
    Template EnemyMissile;
    Ref<Object> Firing_Point, MissileLauncher;
    Ref<Object> SpritePointer;  // the mark over a live turret
    Ref<Collider> MainCollider;
    std::vector<Ref<Collider>> colliders;  // of the pieces; authored disabled
    std::vector<Ref<Object>> PatrollingPoints;
    bool isPatrolling = false;
    float DecisionPeriod = 30;  // seconds
    float Accuracy = 5;         // at 10 there is no spread

    void GetDamage(int Damage);
    bool IsExploded() const { return isExploded; }

private:
    void OnStart() override;
    void OnFrame() override;
    void FireAt(Vec3 plane);
    void AimAt(Vec3 plane);
    void Patrol();
    void FallApart();
    void Fling(RigidBody& piece);

    double LastFiring_Time = 0, LastTimeDecision = -31;
    bool isExploded = false;
    Ref<Object> target;
    Ref<NavAgent> agent;
};

}  // namespace Aerovant
