#include "taskmode/baby_detector.h"

#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/canvas.h"
#include "taskmode/game_manager.h"

void BabyDetector::OnStart() {
    animator = Get<Animator>();
    rb = Get<RigidBody>();
}

void BabyDetector::OnTriggerEnter(Collider& other) {
    Object& enemy = other.GetObject();
    if (!enemyLayer.Has(enemy.GetLayer()) || isDead || !LevelRuns()) return;
    attacker = enemy;
    attackerAnimator = enemy.Get<Animator>();
    if (attackerAnimator) attackerAnimator->Play("Kick");
    if (animator) animator->Play("Die");
    isAttacking = true;
    StartRoutine(DelayedKillBaby());
}

void BabyDetector::OnFrame() {
    if (!isAttacking || !attacker || isDead) return;
    const Vec3 baby = GetObject().Position(), from = attacker->Position();
    const float distance = glm::distance(baby, from);
    if (distance <= attackDistance) return;
    const float step = std::min(attackSpeed * Time().Delta(), distance);
    attacker->SetPosition(from + (baby - from) / distance * step);
}

Routine BabyDetector::DelayedKillBaby() {
    co_await Seconds(0.5f);
    KillBaby();
}

// A level that was won, or whose time ran out, has ended: nobody can lose it any more.
bool BabyDetector::LevelRuns() const {
    const Ref<GameManager> manager = GameManager::Instance(GetScene());
    return !manager || manager->IsCountingDown();
}

void BabyDetector::KillBaby() {
    if (isDead || !LevelRuns()) return;
    isDead = true;
    // The level is lost: the clock stops, so the controls stay off and time cannot run out as well.
    if (const Ref<GameManager> manager = GameManager::Instance(GetScene())) manager->timerPaused = true;
    StartRoutine(TaskFailed());
    Log().Info("Baby is dead!");
    if (animator)
        animator->Play("Die");
    else
        Log().Error("Animator is missing on Baby character!");
    if (rb) {
        rb->SetVelocity({});
        rb->SetKinematic(true);
    }
}

Routine BabyDetector::TaskFailed() {
    const Ref<GameManager> manager = GameManager::Instance(GetScene());
    manager->controlCanvas->GetObject().SetActive(false);
    co_await Seconds(3);
    manager->ShowLevelFailPanel();
}
