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
    // Loops for machines and weather; the engines are meant to be pitched from about 0.6 to 2.5.
    CarEngine,
    MotorbikeEngine,
    Propeller,
    Rotor,
    DroneBuzz,
    Jet,
    Burner,  // a balloon's flame
    Whirl,   // the wind round the spinning teacup
    Freewheel,
    Skid,
    Siren,
    Rain,
    // Effects.
    Click,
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
    Footstep,
    Explosion,
    Gun,
    Missile,
    Pickup,
    Cheer,
    Crash,
    Boost,
    BabyCry,
    Piano,
    Tick,
    Count
};

/// Costs nothing until the clip is first heard.
AudioClipPtr SoundClip(Assets& assets, Sound sound);
/// Whether its end joins its beginning.
bool IsLoop(Sound sound);
