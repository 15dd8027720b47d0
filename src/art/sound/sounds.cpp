#include "art/sound/sounds.h"

#include "platform/core/maths.h"

namespace {

/// One note a step, in semitones from middle C.
struct Tune {
    float step;  // seconds
    std::vector<int> notes;
    bool loops = false;
};

Tune TuneOf(Sound sound) {
    switch (sound) {
        case Sound::Chase: return {0.13f, {-3, 0, 4, 0, -3, 0, 5, 4}, true};
        case Sound::MissionComplete: return {0.11f, {0, 4, 7, 12, 7, 12, 16}};
        case Sound::Fail:
        case Sound::Caught: return {0.2f, {7, 4, 2, -3}};
        case Sound::Hit: return {0.05f, {-5, -12}};
        case Sound::Click: return {0.05f, {12}};
        default: break;
    }
    if (sound < Sound::Click) return {0.3f, {0, 4, 7, 4, 9, 7, 4, 7, 5, 9, 12, 9, 7, 2, 4, 2}, true};
    return {0.06f, {7, 12, 16}};
}

/// Plays a tune on a music box. In a loop, the last notes ring on into the beginning.
AudioClip::Samples Render(const Tune& tune, float seconds, float ring) {
    constexpr float rate = AudioClip::sampleRate;
    AudioClip::Samples samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t note = 0; note < tune.notes.size(); ++note) {
        const float frequency = 261.63f * std::exp2(tune.notes[note] / 12.0f);
        const auto first = static_cast<std::size_t>(note * tune.step * rate);
        for (std::size_t i = 0; i < ring * rate; ++i) {
            const float t = i / rate, phase = 2 * pi * frequency * t;
            const float level = Clamp01(t / 0.005f) * std::pow(1 - t / ring, 3.0f);
            samples[(first + i) % samples.size()] += 0.15f * level * (std::sin(phase) + 0.3f * std::sin(2 * phase));
        }
    }
    return samples;
}

}  // namespace

AudioClipPtr SoundClip(Assets& assets, Sound sound) {
    return assets.Get(std::to_string(static_cast<int>(sound)), [sound] {
        const Tune tune = TuneOf(sound);
        const float ring = tune.step * 3, seconds = tune.step * tune.notes.size() + (tune.loops ? 0 : ring);
        return AudioClip(seconds, [=] { return Render(tune, seconds, ring); });
    });
}
