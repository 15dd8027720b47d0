#include "taskmode/drop_zone.h"

#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "taskmode/coins_adder.h"
#include "taskmode/game_manager.h"
#include "taskmode/player_inventory.h"
#include "taskmode/task_records.h"

void DropZone::StartTask(BabyTaskPtr task) {
    currentTask = std::move(task);
    GameManager::Instance(GetScene())->remainingTime = currentTask->timeLimit;
    isTaskActive = true;
}

void DropZone::OnTriggerEnter(Collider& other) {
    const Ref<PlayerInventory> inventory = other.GetObject().Get<PlayerInventory>();
    if (!inventory || !inventory->HasItems()) return;
    for (const Ref<Object>& item : inventory->DropAllItems(*this)) {
        if (const Ref<Collider> collider = item->Get<Collider>()) collider->SetTrigger(false);
        droppedItems.push_back(item);
    }
    if (progressText) progressText->text = fmt::format("{}/{}", droppedItems.size(), currentTask->requiredItemCount);
    lastPlayer = other.GetObject();
    CheckTaskCompletion();
}

void DropZone::CheckTaskCompletion() {
    if (static_cast<int>(droppedItems.size()) >= currentTask->requiredItemCount) StartRoutine(TaskCompleted());
}

// The countdown is the only clock: when it runs out on an active task, the task has failed.
void DropZone::OnFrame() {
    const Ref<GameManager> manager = GameManager::Instance(GetScene());
    if (!isTaskActive || failed || !manager || manager->remainingTime > 0) return;
    failed = true;
    StartRoutine(TaskFailed());
}

Vec3 DropZone::GetRandomDropPosition() {
    const Vec2 point = Chance().InsideUnitCircle();
    return GetObject().Position() + Vec3(0.5f * point.x, 0.005f, 0.5f * point.y);
}

Routine DropZone::TaskCompleted() {
    const Ref<GameManager> manager = GameManager::Instance(GetScene());
    // A level ends once: not again, not after the time ran out, and not once the baby is gone.
    if (isCompleted || !manager->IsCountingDown()) co_return;
    isCompleted = true;
    isTaskActive = false;
    manager->timerPaused = true;
    MarkTaskDone(Store());
    Log().Info("{} has completed their task!", GetObject().name);
    manager->controlCanvas->GetObject().SetActive(false);

    if (const Ref<Object> player = lastPlayer) {
        player->Rotate(Yaw(180));
        if (const Ref<Animator> animator = player->Get<Animator>()) {
            co_await Seconds(0.5f);
            if (animator) animator->Play("Happy");
        }
    }
    co_await Seconds(3);

    if (const Ref<CoinsAdder> fly = CoinsAdder::Instance(GetScene())) fly->StartCoinAddition(levelReward);
    manager->ShowLevelCompletePanel();
}

Routine DropZone::TaskFailed() {
    const Ref<GameManager> manager = GameManager::Instance(GetScene());
    manager->controlCanvas->GetObject().SetActive(false);
    Log().Info("{}", lastPlayer ? lastPlayer->name : "no one");
    if (const Ref<Object> player = lastPlayer) {
        player->Rotate(Yaw(180));
        if (const Ref<Animator> animator = player->Get<Animator>()) {
            Log().Info("Task Failed is called 1");
            co_await Seconds(0.5f);
            if (animator) animator->Play("Lose");
        }
    }
    co_await Seconds(3);
    manager->TimesUpPanel();
}
