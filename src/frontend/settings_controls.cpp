/*
 * Ties the settings widgets to the store: a change goes into the store first and then to the sound
 * source or the graphics, while `ApplyStoredSettings` brings all of them in line with what is
 * stored.
 */
#include "frontend/settings_controls.h"

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/ui/slider.h"

namespace {

bool IsQualityLevel(int graphic) { return graphic >= 0 && graphic <= Graphics::highestQuality; }

}  // namespace

void SettingsControls::ApplyStoredSettings() {
    const float sound = Store().GetFloat("Sound"), music = Store().GetFloat("Music");
    ClickSource->volume = sound;
    MusicSource->volume = music;
    SoundSlider->SetValue(sound);
    MusicSlider->SetValue(music);
    ApplyQuality(Store().GetInt("graphic"));
}

void SettingsControls::ClickVol() { SetSoundVol(SoundSlider->Value()); }

void SettingsControls::SetSoundVol(float sound) {
    Store().SetFloat("Sound", sound);
    // Read back, so the source plays at what the store holds.
    ClickSource->volume = Store().GetFloat("Sound");
}

void SettingsControls::MusicVol() { SetMusicVol(MusicSlider->Value()); }

void SettingsControls::SetMusicVol(float vol) {
    Store().SetFloat("Music", vol);
    MusicSource->volume = Store().GetFloat("Music");
}

void SettingsControls::GraphicSetting(int graphic) {
    // An unknown level is dropped before it is stored.
    if (!IsQualityLevel(graphic)) return;
    Store().SetInt("graphic", graphic);
    ApplyQuality(graphic);
}

void SettingsControls::ApplyQuality(int graphic) {
    GetEngine().GetGraphics().SetQuality(graphic);
    // A stored level may be out of range, as `ApplyStoredSettings` does not check it; the ticks
    // then stay as they are.
    if (!IsQualityLevel(graphic)) return;
    LowTick->SetActive(graphic == 0);
    MedTick->SetActive(graphic == 1);
    HighTick->SetActive(graphic == 2);
}
