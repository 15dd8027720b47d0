#pragma once

#include "platform/core/object.h"

class Animator;
class RigidBody;

/// Watches over the task-mode baby: whoever comes from the enemy layers and touches it ends the level.
class BabyDetector : public Component {
public:
    float attackSpeed = 3;        // metres a second at which the attacker closes in
    float attackDistance = 1.5f;  // metres; it stops closing in here
    LayerMask enemyLayer;

    Ref<Animator> animator;
    Ref<RigidBody> rb;
    Ref<Object> attacker;
    Ref<Animator> attackerAnimator;
    bool isAttacking = false;
    bool isDead = false;

    void KillBaby();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool LevelRuns() const;
    Routine DelayedKillBaby();
    Routine TaskFailed();
};
