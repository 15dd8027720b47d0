#pragma once

#include "platform/audio/audio_backend.h"

/// A device that mixes into memory, and only when it is asked to.
class LoopbackAudio : public AudioBackend {
public:
    /// The next stretch of sound: left and right samples in turn.
    virtual std::vector<float> Render(float seconds) = 0;
};

/// Empty when there is no sound device.
std::unique_ptr<AudioBackend> MakeOpenAlAudio();
std::unique_ptr<LoopbackAudio> MakeLoopbackAudio();
