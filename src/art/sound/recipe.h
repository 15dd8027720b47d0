#pragma once

#include <span>

#include "art/sound/sounds.h"
#include "art/sound/synth.h"

/// How one sound is made.
struct Recipe {
    enum Kind { Once, Loop };

    Sound sound;
    Kind kind;
    float seconds;
    float peak;  // sets its place in the mix
    void (*compose)(Track&);
};

std::span<const Recipe> MusicRecipes();
std::span<const Recipe> EffectRecipes();
std::span<const Recipe> MachineRecipes();
