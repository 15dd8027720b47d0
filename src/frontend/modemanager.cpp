/*
 * Takes over the stored volumes when the screen opens, then leads to gameplay or back to the doll
 * selection through the loading screen.
 */
#include "frontend/modemanager.h"

#include "frontend/loading.h"
#include "platform/audio/audio_source.h"
#include "platform/store/preference_store.h"
#include "services/firebase_handler.h"

void Modemanager::OnEnable() {
    Instance = this;
    ClickSource->volume = Store().GetFloat("Sound");
    MusicSource->volume = Store().GetFloat("Music");
    SendEvent("Plombix_Mode");
}

void Modemanager::ModeSelect(int /*mode*/) {
    // Set before the switch-on, which is when it is read.
    Loading->Get<::Loading>()->boolgameplay = true;
    Loading->SetActive(true);
    SendEvent("Plombix_M_Click_");
}

void Modemanager::Back() {
    Loading->Get<::Loading>()->boolselection = true;
    Loading->SetActive(true);
}
