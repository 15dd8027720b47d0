#include "frontend/panel_manager.h"

#include "frontend/loading.h"
#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/store/preference_store.h"

void PanelManager::OnEnable() {
    Instance = this;
    systemmanager = GetScene().Find<Systemmanager>();
    ApplyStoredSettings();
}

void PanelManager::PauseFunction(int pause) {
    if (pause != 0 && pause != 1) return;
    const bool paused = pause == 0;
    PausePanel->SetActive(paused);
    systemmanager->PlayerUI->SetActive(!paused);
    Time().SetScale(paused ? 0 : 1);
}

void PanelManager::Leave() {
    Time().SetScale(1);
    Loading->SetActive(true);
}

void PanelManager::Restart() {
    Loading->Get<::Loading>()->boolgameplay = true;
    Leave();
}

void PanelManager::NextLevel() {
    Loading->Get<::Loading>()->boolgameplay = true;
    Loading->Get<::Loading>()->add = true;
    Leave();
}

void PanelManager::Home() {
    Loading->Get<::Loading>()->boolmainmenu = true;
    Leave();
}

void PanelManager::AdsCalling() {
    if (Store().GetInt("RemoveAds") == 1 || admint >= 45) return;
    AddCall();
}

void PanelManager::Complete() { AdsCalling(); }

void PanelManager::Adstarttimer() {
    if (admint > 0) admint -= Time().Delta();
}
