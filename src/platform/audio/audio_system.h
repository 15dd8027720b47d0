#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"

/// Everything that is sounding, and the two volume settings.
class AudioSystem {
public:
    /// With no backend the game is silent, and no clip is ever rendered.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : backend(std::move(backend)) {}

    // From 0 to 1. They outlive the scene.
    float effectsLevel = 1;
    float musicLevel = 1;
    /// Holds up the frame until a clip's samples are made, instead of starting it late: for a device that renders
    /// offline, to the game's clock.
    bool waitsForSamples = false;

    void Update(float realSeconds, const Transform& listener);

private:
    friend class AudioSource;

    struct Playback {
        const AudioSource* source;
        AudioClipPtr clip;
        bool oneShot = false;
        float volume = 1;
        float elapsed = 0;  // seconds of the clip
        std::unique_ptr<AudioBackend::Voice> voice;

        bool Loops() const { return !oneShot && source->loop; }
        bool IsOver() const { return !Loops() && elapsed >= clip->Length(); }
    };

    void Sound(Playback& playback, const Transform& listener);
    AudioBackend::Mix MixOf(const Playback& playback, const Transform& listener) const;
    float Level(AudioBus bus) const;

    std::unique_ptr<AudioBackend> backend;
    std::vector<Playback> playbacks;
};
