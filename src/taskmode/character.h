#pragma once

#include <memory>

#include "platform/core/object.h"

/// Touch this many things of one kind before the time runs out.
struct CharacterTask {
    std::string taskDescription;
    std::string targetTag;
    int targetCount = 0;
    float timeLimit = 60;  // seconds
};

using CharacterTaskPtr = std::shared_ptr<const CharacterTask>;

/// A task-mode character's list of tasks, and its place in that list, kept in the save.
class Character : public Component {
public:
    std::vector<CharacterTaskPtr> taskQueue;
    int currentTaskIndex = -1;

    void LoadTaskIndex();
    /// Empty when there is none.
    CharacterTaskPtr GetNextTask();
    void SaveTaskIndex();

private:
    void OnStart() override { LoadTaskIndex(); }
    std::string Key() const { return "CharacterTaskIndex_" + GetObject().name; }
};
