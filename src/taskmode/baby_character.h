#pragma once

#include <memory>

#include "platform/core/object.h"

class GameManager;

/// Carry this many things to the drop zone before the time runs out.
struct BabyTask {
    std::string taskDescription;
    int requiredItemCount = 0;
    float timeLimit = 60;  // seconds
};

using BabyTaskPtr = std::shared_ptr<const BabyTask>;

/// A task-mode baby's list of tasks, its place in that list, and the task it was given.
class BabyCharacter : public Component {
public:
    std::vector<BabyTaskPtr> taskQueue;
    int currentTaskIndex = -1;
    BabyTaskPtr assignedTask;
    int currentCount = 0;
    Ref<GameManager> gameManager;

    void LoadTaskIndex();
    BabyTaskPtr GetNextTask();
    void SaveTaskIndex();
    void AssignTask(BabyTaskPtr task, GameManager& manager);
    Routine TaskFailed();

private:
    void OnStart() override { LoadTaskIndex(); }
    std::string Key() const { return "BabyTaskIndex_" + GetObject().name; }
};
