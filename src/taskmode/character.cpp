#include "taskmode/character.h"

#include "platform/store/preference_store.h"

void Character::LoadTaskIndex() {
    if (Store().Has(Key())) currentTaskIndex = Store().GetInt(Key(), -1);
    if (currentTaskIndex < 0 || currentTaskIndex >= static_cast<int>(taskQueue.size())) currentTaskIndex = 0;
}

CharacterTaskPtr Character::GetNextTask() {
    const std::string& name = GetObject().name;
    if (taskQueue.empty()) {
        Log().Warning("No tasks available for this character: {}", name);
        return nullptr;
    }
    if (++currentTaskIndex >= static_cast<int>(taskQueue.size())) {
        Log().Info("{} has completed all tasks. Restarting task list.", name);
        currentTaskIndex = 0;
    }
    CharacterTaskPtr task = taskQueue[currentTaskIndex];
    if (!task) {
        Log().Error("{} has a null task at index {}", name, currentTaskIndex);
        return nullptr;
    }
    SaveTaskIndex();
    Log().Info("{} assigned task: {}", name, task->taskDescription);
    return task;
}

void Character::SaveTaskIndex() {
    Store().SetInt(Key(), currentTaskIndex);
    Store().Save();
}
