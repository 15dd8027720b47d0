#pragma once

#include "platform/core/object.h"

class Animator;
class BabyController;

/// Looking after the baby, step by step: find it something to eat, feed it, pick it up and put it to bed.
class MissionManager : public Component {
public:
    /// The first one created.
    static inline Ref<MissionManager> Instance;

    int currentMission = 0;
    std::vector<std::string> missionDescriptions = {"Find something for the baby to eat", "Feed the baby",
                                                    "Pick up the baby", "Put the baby to sleep"};
    Ref<Animator> babyAnimator;  // hears "Eat", "Sleepy" and "Sleep"
    Template babySleepingPrefab;
    Ref<Object> cribPoint;
    std::vector<Template> foodPrefabs;
    std::vector<Ref<Object>> foodSpawnPoints;
    float minSpawnDelay = 5, maxSpawnDelay = 10;  // seconds before the next food
    Ref<Object> currentFood;
    bool miniGameActive = false;

    void SpawnFood();
    void FoodCollected();
    void AdvanceMission();
    void FeedBaby();
    void MakeBabySleepy();
    void CompleteMission();
    void OnMiniGameSuccess();
    void TryPutBabyToSleep(BabyController& baby);

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowStep();
};
