/*
 * Makes each note or drum hit from tones, noise or both, and returns it as finished samples. The
 * pitched instruments share one signature, so a score can be played on whichever is passed to it.
 * The drums take a pitch at most, as their length is their own.
 */
#include "art/sound/instruments.h"

namespace Band {

// The length is ignored, since a struck note rings for its own time however long the score holds
// it; Marimba does the same.
Samples MusicBox(float hertz, float) {
    return Tone{Steady(hertz), Struck(1.3f), {{1, 1}, {2, 0.25f, 4}, {4, 0.12f, 9}, {6.3f, 0.05f, 25}}}.Render();
}

Samples Marimba(float hertz, float) {
    return Tone{Steady(hertz), Struck(0.6f), {{1, 1}, {4, 0.3f, 22}, {9.8f, 0.08f, 60}}}.Render();
}

Samples Ukulele(float hertz, float seconds) {
    const Timbre string{{1, 1, 4}, {2, 0.55f, 7}, {3, 0.35f, 11}, {4, 0.15f, 16}, {5, 0.1f, 24}};
    return Tone{Steady(hertz), Held(seconds, 0.004f, 0.08f), string}.Render();
}

Samples Flute(float hertz, float seconds) {
    return Tone{Steady(hertz), Held(seconds, 0.035f, 0.07f), {{1, 0.8f}, {2, 0.16f}, {3, 0.06f}}, 0.004f}.Render();
}

Samples FairOrgan(float hertz, float seconds) {
    // The partials at 2 and 2.006 beat against each other: for a 440 Hz note they lie at 880 and
    // 882.64 Hz, which wavers about 2.6 times a second.
    const Timbre pipes{{1, 0.6f}, {2, 0.3f}, {2.006f, 0.15f}, {3, 0.14f}, {4, 0.08f}};
    return Tone{Steady(hertz), Held(seconds, 0.015f, 0.04f), pipes, 0.005f, 6.5f}.Render();
}

Samples Trumpet(float hertz, float seconds) {
    const Timbre brass{{1, 0.55f}, {2, 0.35f, 1}, {3, 0.25f, 2}, {4, 0.14f, 3}, {5, 0.08f, 5}, {6, 0.04f, 7}};
    // Slides up into the note from 3% below within 0.03 seconds, so 440 Hz starts at 426.8.
    return Tone{{{{0, hertz * 0.97f}, {0.03f, hertz}}}, Held(seconds, 0.018f, 0.04f), brass, 0.003f}.Render();
}

Samples Bass(float hertz, float seconds) {
    // Strong overtones, since a phone cannot play the pitch itself.
    const Timbre string{{1, 1, 2}, {2, 0.55f, 4}, {3, 0.25f, 7}, {4, 0.1f, 10}};
    return Tone{Steady(hertz), Held(seconds, 0.008f, 0.04f), string}.Render();
}

// The fast fall from 170 Hz gives the thump its knock.
Samples Kick() { return Tone{{{{0, 170}, {0.04f, 75}, {0.2f, 48}}}, Struck(0.22f), {{1, 1}, {2, 0.2f, 30}}}.Render(); }

Samples Snare() {
    Track drum(0.18f, false);
    drum.Add(Tone{{{{0, 260}, {0.05f, 180}}}, Struck(0.1f)});
    drum.Add(Noise{Steady(2600), Struck(0.18f), 0.8f}, 0, 1.2f);
    return drum.Finish(1);
}

Samples Shaker() { return Noise{Steady(7000), Struck(0.07f, 0.008f), 1.6f}.Render(); }

Samples Clap() {
    Track hands(0.16f, false);
    // Two short bursts 11 milliseconds apart, then a longer one, sound like several hands not
    // quite together.
    for (const float at : {0.0f, 0.011f}) hands.Add(Noise{Steady(1300), Struck(0.014f, 0.001f), 2}, at);
    hands.Add(Noise{Steady(1500), Struck(0.13f, 0.001f), 2}, 0.023f);
    return hands.Finish(1);
}

Samples Skin(float hertz) {
    const Timbre membrane{{1, 1}, {1.6f, 0.35f, 25}, {2.3f, 0.2f, 45}};
    // Lower drums ring longer: 30 / hertz adds 0.3 seconds at 100 Hz but under 0.08 at 392.
    return Tone{{{{0, hertz * 1.3f}, {0.03f, hertz}}}, Struck(0.12f + 30 / hertz, 0.002f), membrane}.Render();
}

Samples WoodBlock(float hertz) {
    return Tone{Steady(hertz), Struck(0.08f, 0.001f), {{1, 1}, {2.7f, 0.3f, 70}}}.Render();
}

}  // namespace Band
