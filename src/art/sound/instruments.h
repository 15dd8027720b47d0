#pragma once

#include "art/sound/synth.h"

/// The toy band.
namespace Band {

Samples MusicBox(float hertz, float seconds);
Samples Marimba(float hertz, float seconds);
Samples Ukulele(float hertz, float seconds);
Samples Flute(float hertz, float seconds);
Samples FairOrgan(float hertz, float seconds);
Samples Trumpet(float hertz, float seconds);
Samples Bass(float hertz, float seconds);

Samples Kick();
Samples Snare();
Samples Shaker();
Samples Clap();
/// A tom or a bongo.
Samples Skin(float hertz);
Samples WoodBlock(float hertz);

}  // namespace Band
