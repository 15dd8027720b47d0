/*
 * Hands a baby its tasks in queue order, over and over, and keeps its place in the preference
 * store. GetNextTask moves the index on and saves it, and AssignTask puts the task on the
 * manager's texts. TaskFailed works through the manager stored by AssignTask, so a task must have
 * been assigned first.
 */
#include "taskmode/baby_character.h"

#include "platform/core/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "taskmode/game_manager.h"

void BabyCharacter::LoadTaskIndex() {
    const std::string& name = GetObject().name;
    if (Store().Has(Key())) {
        currentTaskIndex = Store().GetInt(Key(), -1);
        Log().Info("Loaded Task Index: {} for {}", currentTaskIndex, name);
    } else {
        currentTaskIndex = -1;
        Log().Info("No saved task index found for {}, setting to -1", name);
    }
    // Also catches a saved index that a shorter queue no longer has, such as 5 with 3 tasks.
    if (currentTaskIndex < 0 || currentTaskIndex >= static_cast<int>(taskQueue.size())) {
        currentTaskIndex = 0;
        Log().Info("Resetting Task Index to 0 for {}", name);
    }
}

BabyTaskPtr BabyCharacter::GetNextTask() {
    const std::string& name = GetObject().name;
    if (taskQueue.empty()) {
        Log().Warning("No tasks available for baby: {}", name);
        return nullptr;
    }
    if (currentTaskIndex == -1) LoadTaskIndex();
    // With 3 tasks, index 2 becomes 3 and wraps to 0.
    if (++currentTaskIndex >= static_cast<int>(taskQueue.size())) {
        Log().Info("{} has completed all tasks. Restarting task list.", name);
        currentTaskIndex = 0;
    }
    // Saved before the null check, so the next call moves past an empty entry instead of meeting
    // it again.
    SaveTaskIndex();
    BabyTaskPtr task = taskQueue[currentTaskIndex];
    if (!task) {
        Log().Error("{} has a null task at index {}", name, currentTaskIndex);
        return nullptr;
    }
    Log().Info("{} assigned task: {}", name, task->taskDescription);
    return task;
}

void BabyCharacter::SaveTaskIndex() {
    Log().Info("Saving Task Index: {} for {}", currentTaskIndex, GetObject().name);
    Store().SetInt(Key(), currentTaskIndex);
    Store().Save();
}

void BabyCharacter::AssignTask(BabyTaskPtr task, GameManager& manager) {
    assignedTask = std::move(task);
    gameManager = manager;
    currentCount = 0;
    // A null task still replaces the old one and resets the count, but the texts keep what they
    // showed.
    if (!assignedTask) {
        Log().Error("Assigned BabyTask is null!");
        return;
    }
    manager.taskText->text = GetObject().name + " " + assignedTask->taskDescription;
    manager.progressText->text = fmt::format("0/{}", assignedTask->requiredItemCount);
}

Routine BabyCharacter::TaskFailed() {
    gameManager->controlCanvas->GetObject().SetActive(false);
    co_await Seconds(1);
    GameManager::Instance(GetScene())->TimesUpPanel();
}
