/*
 * Carries each playback through a frame: it starts or adjusts a backend voice, advances the clip's
 * own clock, then drops what has ended. That clock runs with or without a backend, so clips also
 * end on time in a silent game. A voice begins once the clip's samples are ready, and gets a fresh
 * mix on every update.
 */
#include "platform/audio/audio_system.h"

namespace {

/// A sound whose samples were not ready in time still starts up to this many seconds after it should have ended.
constexpr float patience = 0.3f;

}  // namespace

void AudioSystem::Update(float realSeconds, const Transform& listener) {
    for (Playback& playback : playbacks) {
        if (backend) Sound(playback, listener);
        playback.elapsed += realSeconds * std::abs(playback.source->pitch);
    }
    std::erase_if(playbacks, [&](const Playback& playback) {
        // Past its length, a clip with a voice waits for that voice to finish. Without one, a 2
        // second clip is kept until 2.3 seconds for its samples, or dropped at once when there is
        // no backend.
        if (!playback.IsOver()) return false;
        if (playback.voice) return playback.voice->Finished();
        return !backend || playback.elapsed > playback.clip->Length() + patience;
    });
}

void AudioSystem::Sound(Playback& playback, const Transform& listener) {
    if (playback.voice) {
        playback.voice->Set(MixOf(playback, listener));
        return;
    }
    if (waitsForSamples) playback.clip->GetSamples();
    if (playback.clip->Prepare()) playback.voice = backend->Play(playback.clip, MixOf(playback, listener));
}

AudioBackend::Mix AudioSystem::MixOf(const Playback& playback, const Transform& listener) const {
    const AudioSource& source = *playback.source;
    const float gain = source.mute ? 0 : Clamp01(source.volume * playback.volume) * Clamp01(Level(source.bus));
    AudioBackend::Mix mix{.gain = gain, .pitch = std::abs(source.pitch), .loop = playback.Loops()};
    if (source.positional) {
        const Vec3 offset = glm::conjugate(listener.rotation) * (source.GetObject().Position() - listener.position);
        // With distances of 6 and 60, a source 33 away has a nearness of 0.5 and so a quarter of
        // its gain.
        const float nearness = 1 - InverseLerp(source.nearDistance, source.farDistance, glm::length(offset));
        mix.gain *= nearness * nearness;
        mix.direction = Normalized(offset);
    }
    return mix;
}

float AudioSystem::Level(AudioBus bus) const {
    return bus == AudioBus::Effects ? effectsLevel : bus == AudioBus::Music ? musicLevel : 1;
}
