/*
 * Loads the scene that the first set flag names, behind a bar that fills by frames and not by real
 * progress. `OnEnable` picks the scene and starts `LoadScene`, which holds it back until it is
 * ready and the bar is full.
 */
#include "frontend/loading.h"

#include "platform/core/scene.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

void Loading::OnEnable() {
    const std::pair<bool, const char*> choices[] = {
        {boolmainmenu, "PlombixMainMenu"},
        {boolmode, "PlombixMode"},
        {boolselection, "PlombixSelection"},
        {boolgameplay, "PlombixGamePlay"},
    };
    for (const auto& [chosen, scene] : choices) {
        if (!chosen) continue;
        GameScene = scene;
        StartRoutine(LoadScene());
        return;
    }
}

Routine Loading::LoadScene() {
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = GetScene().LoadInBackground(GameScene);
    load->allowActivation = false;
    while (!load->done) {
        Image& bar = *loadingBar->Get<Image>();
        // Adds a tenth per frame however far the load is; a fill of 0.3 reads "30%".
        bar.SetFillAmount(bar.FillAmount() + 0.1f);
        loadingText->text = fmt::format("<size=35>{:.0f}%</size>", bar.FillAmount() * 100);
        if (load->progress >= SceneLoad::ready && bar.FillAmount() == 1) load->allowActivation = true;
        co_await NextFrame();
        AskForInterstitial();
    }
}

void Loading::AskForInterstitial() {
    // No ad while offline, nor for a player whose "RemoveAds" is 1.
    if (!add || !AdsManager::instance || !GetEngine().internetReachable || Store().GetInt("RemoveAds") == 1) return;
    AdsManager::instance->ShowInterstitial();
}
