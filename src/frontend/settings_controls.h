#pragma once

#include "platform/core/object.h"

class AudioSource;
class Slider;

/// The sound, music and quality settings, as every settings panel has them. Each change is stored at once.
class SettingsControls : public Component {
public:
    Ref<AudioSource> ClickSource, MusicSource;
    Ref<Slider> SoundSlider, MusicSlider;
    Ref<Object> LowTick, MedTick, HighTick;

    void ClickVol();
    void SetSoundVol(float sound);
    void MusicVol();
    void SetMusicVol(float vol);
    void GraphicSetting(int graphic);

protected:
    /// Brings the sources, sliders, ticks and quality level in line with the store.
    void ApplyStoredSettings();

private:
    void ApplyQuality(int graphic);
};
