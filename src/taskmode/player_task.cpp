#include "taskmode/player_task.h"

#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "taskmode/coins_adder.h"
#include "taskmode/game_manager.h"
#include "taskmode/task_records.h"

namespace {

constexpr float kickImpulse = 5;

}  // namespace

void PlayerTask::OnCreate() {
    gameManager = GetScene().Find<GameManager>();
    playerRb = Get<RigidBody>();
}

void PlayerTask::AssignTask(CharacterTaskPtr task, GameManager& manager) {
    assignedTask = std::move(task);
    gameManager = manager;
    isStopped = false;
    currentCount = 0;
    const std::string& name = GetObject().name;
    manager.UpdateTaskUI(name + " " + assignedTask->taskDescription);
    manager.UpdateProgressUI(fmt::format("0/{}", assignedTask->targetCount));
    Log().Info("{} assigned task: {}", name, assignedTask->taskDescription);
}

void PlayerTask::OnTriggerEnter(Collider& other) {
    Object& target = other.GetObject();
    if (!canCollide || !assignedTask || !target.HasTag(assignedTask->targetTag)) return;
    canCollide = false;
    StartRoutine(ResetCollisionCooldown());
    if (const Ref<Collider> collider = target.Get<Collider>()) collider->SetEnabled(false);
    StopCharacter();
    ++currentCount;

    if (assignedTask->targetTag != "HideChildren")
        target.Destroy();
    else
        Kick(target);

    const std::string progress = fmt::format("{}/{}", currentCount, assignedTask->targetCount);
    gameManager->UpdateProgressUI(progress);
    Log().Info("Task progress: {}", progress);
    if (currentCount >= assignedTask->targetCount) StartRoutine(TaskCompleted());
}

/// The child tumbles away, rubs its head, and is out of the game.
void PlayerTask::Kick(Object& target) {
    if (const Ref<RigidBody> body = target.Get<RigidBody>()) {
        if (const Ref<NavAgent> agent = target.Get<NavAgent>()) agent->SetEnabled(false);
        body->SetKinematic(false);
        const Vec3 away = target.Position() - GetObject().Position();
        if (glm::length(away) >= 0.00001f) body->AddForce(Normalized(away) * kickImpulse, ForceMode::Impulse);
    }
    if (const Ref<Animator> animator = target.Get<Animator>()) animator->Play("HitReaction");
    if (const Ref<Animator> animator = Get<Animator>()) {
        if (particleEffect) {
            particleEffect->SetActive(false);
            particleEffect->SetPosition(GetObject().Position() + GetObject().Forward() + Axis::up * 0.5f);
            particleEffect->SetActive(true);
        }
        animator->Play("Kick");
    }
    StartRoutine(DestroyAfterEffect(target));
}

void PlayerTask::StopCharacter() {
    if (playerRb) {
        playerRb->SetVelocity({});
        playerRb->SetAngularVelocity({});
    }
    isStopped = true;
    StartRoutine(ResumeMovementAfterDelay());
}

void PlayerTask::OnFrame() {
    if (!gameManager) {
        Log().Error("GameManager is missing! Ensure it's in the scene.");
        return;
    }
    if (gameManager->remainingTime <= 0 && !isFailed && !isCompleted) {
        isFailed = true;
        StartRoutine(TaskFailed());
    }
    if (isStopped && playerRb) playerRb->SetVelocity({});
}

Routine PlayerTask::ResetCollisionCooldown() {
    co_await Seconds(collisionCooldown);
    canCollide = true;
}

Routine PlayerTask::ResumeMovementAfterDelay() {
    co_await Seconds(1);
    isStopped = false;
}

Routine PlayerTask::DestroyAfterEffect(Ref<Object> target) {
    co_await Seconds(2);
    if (particleEffect) particleEffect->SetActive(false);
    if (target) target->Destroy();
}

Routine PlayerTask::TaskCompleted() {
    // A level ends once: not again, and not after its time has run out.
    if (isCompleted || isFailed || !gameManager->IsCountingDown()) co_return;
    isCompleted = true;
    gameManager->timerPaused = true;
    MarkTaskDone(Store());
    Log().Info("{} has completed their task!", GetObject().name);
    gameManager->controlCanvas->GetObject().SetActive(false);
    co_await Seconds(0.5f);

    GetObject().Rotate(Yaw(180));
    if (const Ref<Animator> animator = Get<Animator>()) {
        co_await Seconds(0.5f);
        animator->Play("Dance");
    }
    co_await Seconds(3);

    if (const Ref<CoinsAdder> fly = CoinsAdder::Instance(GetScene())) fly->StartCoinAddition(levelReward);
    gameManager->ShowLevelCompletePanel();
}

Routine PlayerTask::TaskFailed() {
    GameManager::Instance(GetScene())->controlCanvas->GetObject().SetActive(false);
    co_await Seconds(0.5f);
    GetObject().Rotate(Yaw(180));
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play("Defeat");
    co_await Seconds(3);
    gameManager->TimesUpPanel();
}
