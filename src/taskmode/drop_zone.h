#pragma once

#include "taskmode/baby_character.h"

class Text;

/// Where the baby brings what it gathered. Enough of it wins the level.
class DropZone : public Component {
public:
    BabyTaskPtr currentTask;
    Ref<Text> progressText;  // may be empty
    std::vector<Ref<Object>> droppedItems;
    bool isTaskActive = false;
    Ref<Object> lastPlayer;
    bool isCompleted = false;

    void StartTask(BabyTaskPtr task);
    void CheckTaskCompletion();
    /// A little way about the middle of the zone.
    Vec3 GetRandomDropPosition();
    Routine TaskCompleted();
    Routine TaskFailed();

private:
    void OnStart() override {
        if (currentTask) StartTask(currentTask);
    }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool failed = false;
};
