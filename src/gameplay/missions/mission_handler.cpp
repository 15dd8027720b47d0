/*
 * Keeps the player's place in the mission list, shows the task at that place and pays for finished
 * ones. CompleteMission stores the new place at once, but the reward waits in a queue until
 * PanelOn runs two seconds later, where CoinSystem pays it and starts the count-up. Only the index
 * is saved here, not the steps of a task that is half done.
 */
#include "gameplay/missions/mission_handler.h"

#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/off_screen_indicator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

void MissionHandler::OnEnable() {
    ins = this;
    LoadMissionProgress();
    UpdateMissionUI();
}

// The progress is already stored, so leaving before the panel opens must not lose the reward.
void MissionHandler::OnDisable() {
    // The exchange empties the queue as it pays, so being disabled again cannot pay the same
    // reward twice.
    for (const int reward : std::exchange(unpaidRewards, {})) Store().AddInt("DollCoin", reward);
}

Task* MissionHandler::CurrentTask() {
    // An index at or past the end means that the list is finished, which also covers a stored
    // index from a longer list.
    return currentMissionIndex < std::ssize(missions) ? &missions.at(currentMissionIndex) : nullptr;
}

void MissionHandler::LoadMissionProgress() {
    currentMissionIndex = std::max(Store().GetInt("MissionIndex"), 0);
    rankslider->SetValue(currentMissionIndex);
}

void MissionHandler::SaveMissionProgress() {
    Store().SetInt("MissionIndex", currentMissionIndex);
    Store().Save();
}

void MissionHandler::UpdateMissionUI() {
    const Task* task = CurrentTask();
    if (!task) {
        TaskPanel->SetActive(false);
        missionText->text = "All Tasks Completed!";
        return;
    }
    for (const Ref<Object>& part : {TaskPanel, TaskHighlight, TaskFlower}) part->SetActive(true);
    missionText->text = task->missionTask;
    missionnumber->text = fmt::format("TASK: {}", currentMissionIndex + 1);
    if (const Ref<Object> target = task->ObjectAt(0)) PointAt(*target);
}

void MissionHandler::PointAt(Object& target) {
    TargetIndicator->SetActive(true);
    if (OffScreenIndicator::ins) {
        OffScreenIndicator::ins->target = TargetCamera;
        OffScreenIndicator::ins->assigncam();
    }
    target.SetActive(true);
    // The same task can be shown more than once, so the marker component is added only if it is
    // not there yet.
    if (!target.Get<Target>()) target.Add<Target>();
}

void MissionHandler::CompleteMission() {
    Task* task = CurrentTask();
    if (!task) return;
    task->isCompleted = true;
    CompleteParticle->SetActive(true);
    RewardCoin = task->TaskReward;
    // A queue, because another task may finish before this one's panel opens; each opening then
    // pays the oldest reward.
    unpaidRewards.push_back(RewardCoin);
    // From here CurrentTask gives the next task, so reports that arrive before the panel opens
    // already count towards that one.
    ++currentMissionIndex;
    SaveMissionProgress();
    rankslider->SetValue(currentMissionIndex);
    After(2, &MissionHandler::PanelOn);
}

void MissionHandler::PanelOn() {
    MissionCompletePanel->SetActive(true);
    CoinParticle->SetActive(true);
    CoinSystem();
    TaskPanel->SetActive(false);
}

void MissionHandler::CoinSystem() {
    if (!unpaidRewards.empty()) {
        Systemmanager::ins->DollEconomy(unpaidRewards.front());
        unpaidRewards.pop_front();
    }
    // Read after the payment, so that the count-up runs to the stored balance as it then stands.
    targetcoin = Store().GetInt("DollCoin");
    StartRoutine(CoinCounter());
}

Routine MissionHandler::CoinCounter() {
    while (coin < targetcoin) {
        CoinText->text = std::to_string(++coin);
        // At 0.005 seconds a coin, a rise of 100 takes at least half a second.
        co_await Seconds(speed);
    }
}

void MissionHandler::MissionPanelOff() {
    UpdateMissionUI();
    GetScene().Load(GetScene().Name());
}
