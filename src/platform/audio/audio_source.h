#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

/// Which of the player's volume settings governs a source.
enum class AudioBus {
    Effects,
    Music,
    Direct,  // neither: for a source whose volume is itself set from a setting
};

/// Plays clips, also while the game is paused. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    AudioBus bus = AudioBus::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// Heard from where the object is: fully within `nearDistance`, and not at all beyond `farDistance`.
    bool positional = false;
    float nearDistance = 6, farDistance = 60;

    /// Plays `clip` from its beginning.
    void Play();
    /// Plays a clip once, on top of whatever else is playing.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    /// Stops one-shots too.
    void Stop();
    /// Follows the game's clock rather than the sound device, so it is the same with none.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnStart() override;

    bool awaitsClip = false;
};
