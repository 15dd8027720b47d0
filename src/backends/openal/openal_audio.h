#pragma once

#include "platform/audio/audio_backend.h"

/// A device that mixes into memory, and only when it is asked to.
class LoopbackAudio : public AudioBackend {
public:
    /// The next stretch of sound: left and right samples in turn.
    virtual std::vector<float> Render(float seconds) = 0;
};

/// What a stretch of stereo output sounds like, for telling clipping, clicks and silence.
struct Loudness {
    float peak = 0;
    float rms = 0;
    float jump = 0;  // the largest step from one sample to the next
    /// The largest step against the usual step in the ten milliseconds around it: a click stands out from its
    /// surroundings, however loud or sparse the rest is.
    float sharpness = 0;

    /// Left and right samples in turn.
    static Loudness Of(const std::vector<float>& samples);
};

/// Empty when there is no sound device.
std::unique_ptr<AudioBackend> MakeOpenAlAudio();
std::unique_ptr<LoopbackAudio> MakeLoopbackAudio();
