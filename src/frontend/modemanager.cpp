#include "frontend/modemanager.h"

#include "frontend/loading.h"
#include "platform/audio/audio_source.h"
#include "platform/store/preference_store.h"

void Modemanager::OnEnable() {
    Instance = this;
    ClickSource->volume = Store().GetFloat("Sound");
    MusicSource->volume = Store().GetFloat("Music");
}

void Modemanager::ModeSelect(int /*mode*/) {
    Loading->Get<::Loading>()->boolgameplay = true;
    Loading->SetActive(true);
}

void Modemanager::Back() {
    Loading->Get<::Loading>()->boolselection = true;
    Loading->SetActive(true);
}
