#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"

enum class Sound {
    // Music; each is a loop.
    MenuMusic,
    TownMusic,
    FunfairMusic,
    DanceMusic,
    RaceMusic,
    Chase,
    // Drum loops.
    DrumMarch,
    DrumRock,
    DrumBongo,
    DrumSamba,
    // Effects.
    Click,
    PanelPop,
    Pick,
    Throw,
    Hit,
    Jump,
    BikeJump,
    Item,
    JumpingPad,
    Coin,
    MissionComplete,
    Fail,
    Caught,
    Meow,
    Giggle,
    Purchase,
    Footstep,
    Explosion,
    Gun,
    Missile,
    Pickup,
    Count
};

/// Costs nothing until the clip is first heard.
AudioClipPtr SoundClip(Assets& assets, Sound sound);
