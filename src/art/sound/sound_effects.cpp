/*
 * Composes the short one-shot effects, each a recipe that fills a track with gliding tones,
 * filtered noise and scored instruments. Small helpers build the single tones and noises, longer
 * functions mix them at chosen moments, and the table at the end pairs each sound with its length,
 * peak and composer. Times are seconds from the start of the track. None of these tracks loops, so
 * whatever runs past the recipe's length is cut off; change timings and length together.
 */
#include "art/sound/instruments.h"
#include "art/sound/recipe.h"
#include "platform/core/random.h"

using namespace Band;

namespace {

const Timbre voice{{1, 1}, {2, 0.6f}, {3, 0.45f}, {4, 0.15f}, {5, 0.08f}};

/// A slide whistle.
Tone Glide(float from, float to, float seconds) {
    return {{{{0, from}, {seconds, to}}}, Struck(seconds, 0.008f), {{1, 1}, {2, 0.15f}}};
}

// The level peaks at 30% of the time, drops to 0.35 by 60% and then trails off, so the rush seems
// to pass by.
Noise Whoosh(float from, float to, float seconds) {
    return {{{{0, from}, {seconds, to}}}, {{{0, 0}, {seconds * 0.3f, 1}, {seconds * 0.6f, 0.35f}, {seconds, 0}}}, 2.5f};
}

/// A spring.
Tone Boing(float from, float to, float seconds) {
    // The upper partials decay at 5 and 9 per second, so the tone grows duller as it goes, while a
    // 14% vibrato at 19 hertz makes it wobble.
    return {{{{0, from}, {seconds, to}}}, Struck(seconds, 0.006f), {{1, 1}, {2, 0.4f, 5}, {3, 0.2f, 9}}, 0.14f, 19};
}

void Bonk(Track& track, float at = 0) {
    track.Add(Glide(420, 130, 0.2f), at);
    track.Add(WoodBlock(700), at, 0.7f);
}

void Hit(Track& track) {
    Bonk(track);
    track.Play(MusicBox, "E6 C6 E6 C6", 0.07f, 0.2f, 0.1f);
}

void Fanfare(Track& track) {
    track.Play(Trumpet, "G4 C5 E5 G5 - E5 C5+E5+G5+C6 - - - -", 0.11f, 0.6f);
    // Six rests delay the music box to 6 * 0.11 = 0.66 seconds, the moment the trumpets reach
    // their chord.
    track.Play(MusicBox, ". . . . . . C6 E6 G6 C7", 0.11f, 0.5f);
    track.Reverberate(0.6f);
}

void SadTrumpet(Track& track) {
    track.Play(Trumpet, "G4 - F#4 - F4 -", 0.16f);
    // Starts at 0.96 seconds, just as the six trumpet steps of 0.16 end, and lasts 0.5 + 0.03 +
    // 0.2 = 0.73 seconds, inside the recipe's 1.8.
    track.Add(Tone{{{{0, Hertz("E4")}, {0.7f, Hertz("D#4")}}}, Held(0.5f, 0.03f, 0.2f), voice, 0.02f, 7}, 0.96f, 0.5f);
}

void Caught(Track& track) {
    for (const float at : {0.0f, 0.28f, 0.5f}) Bonk(track, at);
    track.Add(Tone{{{{0, 1300}, {0.7f, 350}}}, Held(0.6f, 0.03f, 0.1f), {{1, 1}}, 0.02f, 9}, 0.75f, 0.45f);
    track.Add(Kick(), 1.45f);
}

void Meow(Track& track) {
    const Timbre mouth{{1, 0.7f}, {2, 1, 2}, {3, 0.7f, 5}, {4, 0.4f, 8}};
    track.Add(
        Tone{{{{0, 520}, {0.15f, 800}, {0.35f, 740}, {0.6f, 480}}}, Held(0.35f, 0.07f, 0.18f), mouth, 0.012f, 11});
}

void Giggle(Track& track) {
    for (int i = 0; i < 5; ++i) {
        const float pitch = 720 - 35.0f * i;
        // The five laughs step down from 720 to 580 hertz, each quieter than the last; the final
        // one starts at 0.48 and ends at 0.59 seconds.
        track.Add(Tone{{{{0, pitch}, {0.1f, pitch * 0.85f}}}, Struck(0.11f, 0.02f), voice}, 0.12f * i, 1 - 0.1f * i);
    }
}

void BabyCry(Track& track) {
    for (const float at : {0.0f, 0.6f})
        track.Add(Tone{{{{0, 430}, {0.12f, 560}, {0.5f, 400}}}, Held(0.33f, 0.06f, 0.12f), voice, 0.03f, 13}, at);
}

void Cheer(Track& track) {
    // Comes first because it reverberates all that is in the track by then; the claps added
    // afterwards stay dry.
    Fanfare(track);
    Random random(1);
    const Samples clap = Clap();
    for (int i = 0; i < 70; ++i) {
        const float at = random.Range(0, 2.2f);
        track.Add(clap, at, random.Range(0.15f, 0.4f) * (1 - at / 2.6f));
    }
}

void Explosion(Track& track) {
    track.Add(Noise{{{{0, 900}, {0.25f, 220}, {1.2f, 70}}}, Struck(1.2f), 0.8f});
    track.Add(Glide(130, 40, 0.6f), 0, 0.8f);
}

void Crash(Track& track) {
    track.Add(Kick());
    track.Add(Noise{{{{0, 1800}, {0.4f, 500}}}, Struck(0.4f)}, 0, 0.8f);
    // Ratios of 2.4 and 3.9 are not whole multiples of the pitch, which makes it clang like metal
    // instead of ringing as a note.
    track.Add(Tone{Steady(410), Struck(0.55f), {{1, 1}, {2.4f, 0.7f, 4}, {3.9f, 0.5f, 8}}}, 0.03f, 0.25f);
}

void Gun(Track& track) {
    track.Add(Glide(900, 220, 0.1f));
    track.Add(Noise{Steady(1800), Struck(0.04f, 0.001f)}, 0, 0.6f);
}

// Lookup goes by the sound and not by position, so the rows may stand in any order.
constexpr Recipe recipes[] = {
    {Sound::Click, Recipe::Once, 0.09f, 0.35f, [](Track& t) { t.Add(Glide(620, 1000, 0.08f)); }},
    {Sound::Tick, Recipe::Once, 0.09f, 0.3f, [](Track& t) { t.Add(WoodBlock(1050)); }},
    {Sound::Pick, Recipe::Once, 0.6f, 0.4f, [](Track& t) { t.Play(Marimba, "G4 C5", 0.08f); }},
    {Sound::Throw, Recipe::Once, 0.4f, 0.45f, [](Track& t) { t.Add(Whoosh(500, 2400, 0.38f)); }},
    {Sound::Hit, Recipe::Once, 0.9f, 0.6f, Hit},
    {Sound::Jump, Recipe::Once, 0.24f, 0.3f, [](Track& t) { t.Add(Glide(300, 780, 0.22f)); }},
    {Sound::Footstep, Recipe::Once, 0.07f, 0.1f,
     [](Track& t) {
         t.Add(Noise{Steady(520), Struck(0.06f), 2.5f});
     }},
    {Sound::BikeJump, Recipe::Once, 0.42f, 0.45f, [](Track& t) { t.Add(Boing(240, 620, 0.4f)); }},
    {Sound::JumpingPad, Recipe::Once, 0.72f, 0.5f, [](Track& t) { t.Add(Boing(140, 460, 0.7f)); }},
    {Sound::Item, Recipe::Once, 0.8f, 0.4f, [](Track& t) { t.Play(MusicBox, "E6 G6 C7", 0.05f); }},
    {Sound::Coin, Recipe::Once, 0.8f, 0.4f, [](Track& t) { t.Play(MusicBox, "G6 C7", 0.07f); }},
    {Sound::Pickup, Recipe::Once, 0.8f, 0.45f, [](Track& t) { t.Play(Marimba, "C5 E5 G5 C6 E6", 0.055f); }},
    {Sound::Piano, Recipe::Once, 2, 0.5f, [](Track& t) { t.Play(Ukulele, "C5 D5 E5 C5 G5 E5 C4+G4+C6 - - -", 0.18f); }},
    {Sound::MissionComplete, Recipe::Once, 2, 0.55f, Fanfare},
    {Sound::Cheer, Recipe::Once, 2.5f, 0.6f, Cheer},
    {Sound::Fail, Recipe::Once, 1.8f, 0.4f, SadTrumpet},
    {Sound::Caught, Recipe::Once, 1.75f, 0.6f, Caught},
    {Sound::Meow, Recipe::Once, 0.65f, 0.4f, Meow},
    {Sound::Giggle, Recipe::Once, 0.65f, 0.35f, Giggle},
    {Sound::BabyCry, Recipe::Once, 1.2f, 0.3f, BabyCry},
    {Sound::Explosion, Recipe::Once, 1.25f, 0.7f, Explosion},
    {Sound::Crash, Recipe::Once, 0.6f, 0.6f, Crash},
    {Sound::Gun, Recipe::Once, 0.12f, 0.3f, Gun},
    {Sound::Missile, Recipe::Once, 0.9f, 0.5f, [](Track& t) { t.Add(Whoosh(2200, 450, 0.88f)); }},
    {Sound::Boost, Recipe::Once, 1.1f, 0.5f, [](Track& t) { t.Add(Whoosh(250, 1600, 1.08f)); }},
};

}  // namespace

std::span<const Recipe> EffectRecipes() { return recipes; }
