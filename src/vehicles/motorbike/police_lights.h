#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

class AudioSource;
class Light;

/// A police bike's light bar: red and blue flashes in a quick pattern, and a siren.
class PoliceLights : public Component {
public:
    bool activeLight = true;
    float time = 20;  // pattern steps a second
    Ref<AudioSource> policeAudioSource;
    std::vector<AudioClipPtr> policeAudioClips;
    std::vector<Ref<Light>> RedLights, BlueLights;

    int Step() const { return lightNum; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Flash();
    void Darken();
    void PickSiren();

    float timer = 0;
    int lightNum = 0;  // 1 to 12
};
