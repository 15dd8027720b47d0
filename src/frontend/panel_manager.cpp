/*
 * Pauses the game, leaves it through the loading screen, and paces interstitials by the countdown
 * `admint`: `Adstarttimer` runs it down, and `AdsCalling` goes ahead only once it is low enough.
 */
#include "frontend/panel_manager.h"

#include "frontend/loading.h"
#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/store/preference_store.h"
#include "services/firebase_handler.h"
#include "services/remote_setting.h"

void PanelManager::OnEnable() {
    Instance = this;
    systemmanager = GetScene().Find<Systemmanager>();
    ApplyStoredSettings();
    // Without a live remote setting the count keeps its own start.
    if (RemoteSetting::live) admint = RemoteSetting::live->Admint;
}

void PanelManager::PauseFunction(int pause) {
    if (pause == 0) {
        PausePanel->SetActive(true);
        systemmanager->PlayerUI->SetActive(false);
        Time().SetScale(0);
        SendEvent("Plombix_pauseon_");
    } else if (pause == 1) {
        PausePanel->SetActive(false);
        Time().SetScale(1);
        systemmanager->PlayerUI->SetActive(true);
        SendEvent("Plombix_pauseoff_");
    }
}

// `scene` points to the flag to set. The type is written `::Loading` because the member `Loading`
// hides it here. Time is set running first, as leaving from the pause panel finds it stopped at 0.
void PanelManager::Leave(bool ::Loading::*scene, bool withAd) {
    Time().SetScale(1);
    ::Loading& loading = *Loading->Get<::Loading>();
    loading.*scene = true;
    if (withAd) loading.add = true;
    Loading->SetActive(true);
}

void PanelManager::Restart() {
    Leave(&::Loading::boolgameplay);
    SendEvent("Plombix_restart_");
}

void PanelManager::NextLevel() {
    Leave(&::Loading::boolgameplay, true);
    SendEvent("NextLevel");
}

void PanelManager::Home() {
    Leave(&::Loading::boolmainmenu);
    SendEvent("Plombix_home_");
}

void PanelManager::AdsCalling() {
    // From 120, more than 75 must be counted down: exactly 45 still refuses.
    if (Store().GetInt("RemoveAds") == 1 || admint >= 45) return;
    AddCall();
    if (RemoteSetting::live) admint = RemoteSetting::live->Admint;
}

void PanelManager::Complete() {
    AdsCalling();
    SendEvent("Plombix_complete_");
}

void PanelManager::Adstarttimer() {
    if (admint > 0) admint -= Time().Delta();
}
