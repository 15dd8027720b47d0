#pragma once

#include <deque>

#include "gameplay/missions/task.h"

class Slider;
class Text;

/// The open world's mission list: shows one task at a time, hears what happens, and pays for each task done.
class MissionHandler : public Component {
public:
    static inline Ref<MissionHandler> ins;

    std::vector<Task> missions;
    Ref<Text> missionText, missionnumber, CoinText;
    Ref<Slider> rankslider;
    Ref<Object> TaskPanel, TaskHighlight, TaskFlower;
    Ref<Object> MissionCompletePanel, CompleteParticle, CoinParticle;
    Ref<Object> TargetIndicator, TargetCamera;
    float speed = 0.005f;  // seconds between the steps of the count-up

    int currentMissionIndex = 0;
    int coin = 0, targetcoin = 0;  // where the count-up is, and where it stops
    int RewardCoin = 0;

    void LoadMissionProgress();
    void SaveMissionProgress();
    void UpdateMissionUI();
    void CompleteMission();
    void PanelOn();
    void CoinSystem();
    Routine CoinCounter();
    void MissionPanelOff();

    // Reports of what happened (mission_handler_reports.cpp)

    void CatHitByObject(Object& object) { ReportHit(Task::HitCat, object); }
    void ChefHitByObject(Object& object) { ReportHit(Task::HitChef, object); }
    void DoctorHitByObject(Object& object) { ReportHit(Task::HitDoctor, object); }
    void MissionCheck(Object& obj);
    void MissionPlay(int missionno);
    void CheeseFeedMission(Object& obj);
    void CheeseMissionCheck(Object& obj, std::string_view action);
    void BabyPickupSleepCheck(Object& obj, std::string_view action);

    // The cars' fire buttons

    int isFiringUpdate = 0;  // 1 machine gun, -1 missile, 0 neither

    void Click_Button_MachineGun_Down() { isFiringUpdate = 1; }
    void Click_Button_Guns_Up() { isFiringUpdate = 0; }
    void Click_Button_Missle_Down() { isFiringUpdate = -1; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Null when every task is done.
    Task* CurrentTask();
    /// The current task when it is of this kind and has a target.
    Task* CurrentTaskWithTarget(Task::Kind kind);
    void PointAt(Object& target);
    void ReportHit(Task::Kind kind, const Object& object);

    std::deque<int> unpaidRewards;  // of tasks whose panel has not opened yet
};
