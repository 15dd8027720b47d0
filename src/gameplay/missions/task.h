#pragma once

#include "platform/core/object.h"

/// One entry of the mission list.
struct Task {
    /// What a task asks for.
    enum Kind {
        FindFood = 1,
        FindVaseOrRemote,
        FindPantrySnack,
        VisitBathtub,
        Hide,
        FindBooks,
        MakeNoise,
        VisitCatSpot,
        PutBabyToBed,
        FindBaby,
        VisitDoctor,
        VisitChef,
        FeedBaby = 100,
        HitCat = 200,
        HitChef,
        HitDoctor,
    };

    int TaskID = 0;
    std::string TaskName;  // for the authors
    std::string missionTask;
    int TaskReward = 0;
    /// First the task's target; then, for a two-step task, something to switch on half-way.
    std::vector<Ref<Object>> MissionObject;

    bool isCompleted = false;
    bool isgameplay = false;
    bool pickedCheese = false;  // the first of two steps is done
    bool fedBaby = false;       // the second is

    /// Empty when there is no such entry.
    Ref<Object> ObjectAt(std::size_t index) const {
        return index < MissionObject.size() ? MissionObject[index] : nullptr;
    }
};

/// A task as a data asset, apart from any scene.
struct MissionData {
    int TaskID = 0;
    std::string TaskName;
    std::string missionTask;
    int TaskReward = 0;
    std::vector<Ref<Object>> MissionObjects;
};
