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
    if (pause == 0) {
        PausePanel->SetActive(true);
        systemmanager->PlayerUI->SetActive(false);
        Time().SetScale(0);
    } else if (pause == 1) {
        PausePanel->SetActive(false);
        Time().SetScale(1);
        systemmanager->PlayerUI->SetActive(true);
    }
}

void PanelManager::Leave(bool ::Loading::*scene, bool withAd) {
    Time().SetScale(1);
    ::Loading& loading = *Loading->Get<::Loading>();
    loading.*scene = true;
    if (withAd) loading.add = true;
    Loading->SetActive(true);
}

void PanelManager::Restart() { Leave(&::Loading::boolgameplay); }
void PanelManager::NextLevel() { Leave(&::Loading::boolgameplay, true); }
void PanelManager::Home() { Leave(&::Loading::boolmainmenu); }

void PanelManager::AdsCalling() {
    if (Store().GetInt("RemoveAds") == 1 || admint >= 45) return;
    AddCall();
}

void PanelManager::Complete() { AdsCalling(); }

void PanelManager::Adstarttimer() {
    if (admint > 0) admint -= Time().Delta();
}
