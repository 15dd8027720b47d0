/*
 * Leads the player through the baby's steps, with currentMission as the index into
 * missionDescriptions. Collecting food, feeding the baby and winning the mini-game each move it
 * one step on. Collected food schedules the next piece, while feeding schedules the reward and the
 * sleepy animation.
 */
#include "gameplay/baby/mission_manager.h"

#include "gameplay/baby/baby_controller.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/props/interactable.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/store/preference_store.h"

namespace {

constexpr int chainReward = 10;

}  // namespace

void MissionManager::OnCreate() {
    if (Instance)
        GetObject().Destroy();
    else
        Instance = this;
}

void MissionManager::OnStart() {
    ShowStep();
    SpawnFood();
}

void MissionManager::ShowStep() { UIManager::Instance->UpdateMissionText(missionDescriptions.at(currentMission)); }

void MissionManager::SpawnFood() {
    // A piece that is still there blocks another, so this manager tracks one at a time.
    if (currentFood) return;
    const Object& point = *Chance().Pick(foodSpawnPoints);
    const Template& food = Chance().Pick(foodPrefabs);
    currentFood = GetScene().Spawn(food, point.Position());
    currentFood->Get<Interactable>()->isFood = true;
}

void MissionManager::FoodCollected() {
    // Cleared before the delayed call is due, since SpawnFood returns early while currentFood is
    // set.
    currentFood = nullptr;
    After(Chance().Range(minSpawnDelay, maxSpawnDelay), &MissionManager::SpawnFood);
    AdvanceMission();
}

void MissionManager::AdvanceMission() {
    // With four descriptions the index stops at 3: min(3 + 1, 4 - 1) is 3, so further calls keep
    // showing the last step.
    currentMission = std::min(currentMission + 1, static_cast<int>(missionDescriptions.size()) - 1);
    Log().Info("Mission advanced to: {}", currentMission);
    ShowStep();
}

void MissionManager::FeedBaby() {
    babyAnimator->SetTrigger("Eat");
    AdvanceMission();
    // The step has already advanced by now; the reward follows after 4 seconds and the sleepy
    // trigger 2 seconds after that.
    After(4, &MissionManager::CompleteMission);
    After(6, &MissionManager::MakeBabySleepy);
}

void MissionManager::MakeBabySleepy() { babyAnimator->SetTrigger("Sleepy"); }

void MissionManager::CompleteMission() {
    Store().AddInt("DollCoin", chainReward);
    Store().SetInt("IsLevelComplete", 1);
    Store().Save();
    UIManager::Instance->CompleteMission->SetActive(true);
}

void MissionManager::OnMiniGameSuccess() {
    miniGameActive = false;
    AdvanceMission();
}

void MissionManager::TryPutBabyToSleep(BabyController& baby) {
    // Step 3 is the last of the four descriptions. At an earlier step, or with empty hands, the
    // call does nothing.
    if (currentMission != 3 || !baby.isBeingHeld) return;
    baby.GetObject().MoveTo(*cribPoint);
    // A sleeping copy takes the baby's place at the crib, and the carried one is switched off so
    // that both aren't seen.
    GetScene().Spawn(babySleepingPrefab, cribPoint->Position(), cribPoint->Rotation());
    baby.GetObject().SetActive(false);
    babyAnimator->SetTrigger("Sleep");
    UIManager::Instance->CompleteMission->SetActive(true);
}
