#pragma once

#include "platform/core/object.h"

class Animator;
class NavAgent;
class PanelManager;
class SkinnedMeshRenderer;
class Slider;
class SoundManager;
class Systemmanager;

/// A character who strolls between patrol points until a thrown prop hits it, and then gives chase.
class EnemyAI : public Component {
public:
    std::vector<Ref<Object>> patrolPoints;
    Ref<Object> player;
    Ref<Object> KillCutScene;
    float chaseRange = 10;          // metres
    float attackRange = 2;          // metres
    float destinationWaitTime = 4;  // seconds
    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> Bear;  // the body, which turns red with anger
    Ref<Slider> BearHealth;
    int Health = 100;
    int beardamage = 10;
    bool isChasing = false;

    void MoveToNextPatrolPoint();
    void MoveToRandomPatrolPoint();
    Routine WaitAtDestination();
    void ChasePlayer();
    void AttackPlayer();
    void HitSimpleMom() { StartRoutine(ReactToProp()); }
    void ResetChaseWithDelay() { StartRoutine(TimeTheChase()); }
    void CompleteCall();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnSwitchedOff() override { CancelTimedCalls(); }

    void HeadFor(const Object& destination, std::string_view gait);
    void TakeHit(const Object& prop);
    void Faint();
    Routine ReactToBullet();
    Routine ReactToMissile();
    Routine ReactToProp();
    Routine TimeTheChase();

    Ref<SoundManager> soundManager;
    Ref<Systemmanager> systemmanager;
    Ref<PanelManager> panelManager;
    Ref<NavAgent> agent;
    std::size_t currentPatrolIndex = 0;  // the point visited next
    bool isWaiting = false;
    bool once = false;  // a reaction to a bullet or missile is running
};
