#pragma once

#include "platform/audio/audio_source.h"

namespace Aerovant {

/// The engine's voice: it starts up as the plane begins to move, and rises with the speed.
class SoundController : public Component {
public:
    AudioClipPtr EngineSound_Propeller_clip, EngineSound_Jet_clip, EngineSound_Paper_clip;
    AudioClipPtr EngineStart_Propeller_clip, EngineStart_Jet_clip;
    Ref<AudioSource> EngineSound_source, EngineStarter_source;
    float ReferenceSoundRPM = 0;

private:
    struct Voice {
        AudioClipPtr loop, start;
    };

    void OnStart() override;
    void OnFrame() override;
    Voice ChooseVoice() const;

    float last_rpm = 0;
};

}  // namespace Aerovant
