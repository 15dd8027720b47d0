#include "taskmode/game_manager.h"

#include <cmath>
#include "services/ads_manager.h"

#include "platform/core/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "taskmode/baby_character.h"
#include "taskmode/player_task.h"

Ref<GameManager> GameManager::Instance(const Scene& scene) {
    if (!registered) registered = scene.Find<GameManager>();
    return registered;
}

void GameManager::OnCreate() {
    registered = this;
    After(4, &GameManager::DestroyTutorial);
}

void GameManager::DestroyTutorial() { tutorialPanel->SetActive(false); }

void GameManager::ActivateSelectedCharacter() {
    const Ref<Object> character = players.empty() ? nullptr : players.front();
    if (!character) {
        Log().Error("Player object is null!");
        return;
    }
    character->SetActive(true);
    if (!characterRelatedObjects.empty() && characterRelatedObjects.front())
        characterRelatedObjects.front()->SetActive(true);
    if (!characterRelatedSprite.empty()) itemCollectUIImage->sprite = characterRelatedSprite.front();
    if (particleEffect)
        GetScene().Spawn(particleEffect, character->Position()).DestroyAfter(4);
    else
        Log().Error("Particle effect prefab is missing!");
    AssignNextTask();
}

namespace {

/// The task at the controller's position in a list, which moves on; the list starts again after its last task.
template <class List>
auto NextOf(const List& list, int& index, DebugLog& log, const char* restarting) {
    if (index >= static_cast<int>(list.size())) {
        index = 0;
        log.Info("{}", restarting);
    }
    return list[index++];
}

}  // namespace

void GameManager::AssignNextTask() {
    const Ref<Object> character = players.empty() ? nullptr : players.front();
    if (!character) {
        Log().Error("Player is null!");
        return;
    }
    if (const Ref<Character> tasks = character->Get<Character>(); tasks && !tasks->taskQueue.empty()) {
        const auto task = NextOf(tasks->taskQueue, currentTaskIndex, Log(), "Restarting character tasks...");
        if (const Ref<PlayerTask> player = character->Get<PlayerTask>()) player->AssignTask(task, *this);
        remainingTime = task->timeLimit;
        taskText->text = task->taskDescription;
        Log().Info("Assigned Task {}/{}: {}", currentTaskIndex, tasks->taskQueue.size(), task->taskDescription);
    } else if (const Ref<BabyCharacter> baby = character->Get<BabyCharacter>(); baby && !baby->taskQueue.empty()) {
        const auto task = NextOf(baby->taskQueue, currentTaskIndex, Log(), "Restarting baby tasks...");
        baby->AssignTask(task, *this);
        remainingTime = task->timeLimit;
        taskText->text = task->taskDescription;
        progressText->text = fmt::format("0/{}", task->requiredItemCount);
        Log().Info("Assigned Baby Task {}/{}: {}", currentTaskIndex, baby->taskQueue.size(), task->taskDescription);
    }
}

void GameManager::UpdateTaskUI(const std::string& taskDescription) { taskText->text = taskDescription; }
void GameManager::UpdateProgressUI(const std::string& progress) { progressText->text = progress; }
void GameManager::ShowLevelCompletePanel() { levelCompletePanel->SetActive(true); }
void GameManager::ShowLevelFailPanel() { levelFailPanel->SetActive(true); }
void GameManager::TimesUpPanel() { TimeUpPanel->SetActive(true); }

void GameManager::OnFrame() {
    if (!timerPaused && remainingTime > 0) CountDown();
    const int seconds = static_cast<int>(std::floor(remainingTime));
    timerTxt->text = fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

void GameManager::CountDown() {
    remainingTime -= Time().Delta();
    if (remainingTime <= 10) {
        addMoreTime->GetObject().SetActive(true);
        timerTxt->style.color = Color::red;
    }
    if (remainingTime <= 0) {
        addMoreTime->GetObject().SetActive(false);
        controlCanvas->GetObject().SetActive(false);
        remainingTime = 0;
    } else {
        controlCanvas->GetObject().SetActive(true);
    }
}

void GameManager::Home() {
    loadingPanel->SetActive(true);
    StartRoutine(LoadingScene("MainMenu"));
}

void GameManager::Home1() {
    Time().SetScale(1);
    Home();
}

void GameManager::Retry() {
    loadingPanel->SetActive(true);
    StartRoutine(LoadingScene("GamePlay"));
}

void GameManager::Retry1() {
    Time().SetScale(1);
    Retry();
}

void GameManager::TogglePause() { Time().SetScale(Time().Scale() == 0 ? 1 : 0); }

void GameManager::ShowAd() {
    Time().SetScale(1);
    if (AdsManager::instance && Store().GetInt("RemoveAds") != 1) AdsManager::instance->ShowInterstitial();
}

Routine GameManager::LoadingScene(std::string str) {
    FillBar->SetFillAmount(0);
    percentageText->text = "0%";
    while (FillBar->FillAmount() < 1) {
        // Halves go to the even neighbour, as the default rounding does.
        const int shown = static_cast<int>(std::nearbyint(FillBar->FillAmount() * 100));
        FillBar->SetFillAmount(FillBar->FillAmount() + Time().Delta() / timeToLoad);
        percentageText->text = fmt::format("{} %", shown);
        co_await NextFrame();
    }
    co_await Seconds(0.25f);
    GetScene().Load(str);
}
