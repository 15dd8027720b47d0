#pragma once

#include "platform/audio/audio_source.h"

/// The gameplay scene's sound player: one piece of music and one effect at a time, each chosen by its number.
class SoundManager : public Component {
public:
    enum Effect { Throw, CharacterHit, BikeJump, CourseCoin, JumpingPad };
    static constexpr int onFootMusic = 0;

    static inline Ref<SoundManager> ins;

    Ref<AudioSource> GameSource;
    std::vector<AudioClipPtr> Gameclip;
    Ref<AudioSource> Onetimesource;
    std::vector<AudioClipPtr> clip;

    void GamePlayClip(int no) { Restart(*GameSource, Gameclip.at(no)); }
    void OneTimePlay(int no) { Restart(*Onetimesource, clip.at(no)); }

private:
    void OnEnable() override { ins = this; }

    static void Restart(AudioSource& source, AudioClipPtr sound) {
        source.clip = std::move(sound);
        source.Play();
    }
};
