/*
 * Describes the looping sounds of engines, weather and the like as layers of drones and hisses,
 * some with a throb. Each row of the table ties a sound to its length in seconds and to a function
 * that fills a track. MachineRecipes gives a view of that table, which lives as long as the
 * program, so nothing is copied.
 */
#include "art/sound/instruments.h"
#include "art/sound/recipe.h"

namespace {

/// Firing `hertz` times a second; a higher `rasp` keeps more overtones.
void Motor(Track& track, float hertz, float rasp, float lumpiness) {
    Timbre overtones;
    // Each overtone has `rasp` times the strength of the one before: 0.66 gives 1, 0.66, 0.44 and
    // so on. By the fourteenth, 0.78 still leaves about 0.04, where 0.66 leaves under 0.005.
    for (float ratio = 1; ratio <= 14; ++ratio) overtones.push_back({ratio, std::pow(rasp, ratio - 1)});
    track.Drone(hertz, overtones);
    track.Hiss(hertz * 7, 1.5f, 0.35f);
    // One throb to four firings. For 64, 76 and 96 Hz that makes 16, 19 and 24 a second, whole
    // numbers that fit the one-second loops.
    track.Throb(hertz / 4, lumpiness);
}

void Rotor(Track& track) {
    track.Hiss(260, 1.2f);
    track.Drone(72, {{1, 0.6f}, {2, 0.4f}, {3, 0.2f}});
    track.Throb(12, 0.9f);
    track.Drone(520, {{1, 0.04f}});
}

void DroneBuzz(Track& track) {
    // Three pitches this close beat against each other, 3, 4 and 7 times a second.
    for (const float hertz : {196, 199, 203}) track.Drone(hertz, {{1, 1}, {2, 0.5f}, {3, 0.3f}, {5, 0.1f}});
}

void Jet(Track& track) {
    track.Hiss(240, 0.8f);
    track.Hiss(1100, 2, 0.4f);
    track.Drone(880, {{1, 0.05f}, {2, 0.02f}});
}

void Burner(Track& track) {
    track.Hiss(420, 0.7f);
    track.Hiss(1600, 1.4f, 0.35f);
    track.Drone(55, {{1, 0.5f}, {2, 0.25f}});
    track.Throb(6, 0.3f);
}

void Whirl(Track& track) {
    track.Hiss(650, 2.5f);
    track.Hiss(1300, 4, 0.3f);
    track.Throb(1.5f, 0.7f);
    track.Drone(440, {{1, 0.05f}, {1.5f, 0.03f}});
}

void Skid(Track& track) {
    track.Hiss(1150, 22);
    track.Hiss(1720, 18, 0.5f);
    track.Hiss(500, 1, 0.3f);
}

void Rain(Track& track) {
    track.Hiss(3200, 0.7f);
    track.Hiss(700, 0.7f, 0.5f);
}

// A length has to suit what its function plays: the siren's two notes of 0.6 seconds fill exactly
// 1.2.
constexpr Recipe recipes[] = {
    {Sound::CarEngine, Recipe::Loop, 1, 0.35f, [](Track& t) { Motor(t, 64, 0.66f, 0.35f); }},
    {Sound::MotorbikeEngine, Recipe::Loop, 1, 0.35f, [](Track& t) { Motor(t, 76, 0.78f, 0.6f); }},
    {Sound::Propeller, Recipe::Loop, 1, 0.35f, [](Track& t) { Motor(t, 96, 0.72f, 0.5f); }},
    {Sound::Rotor, Recipe::Loop, 1, 0.4f, Rotor},
    {Sound::DroneBuzz, Recipe::Loop, 1, 0.2f, DroneBuzz},
    {Sound::Jet, Recipe::Loop, 2, 0.35f, Jet},
    {Sound::Burner, Recipe::Loop, 2, 0.35f, Burner},
    {Sound::Whirl, Recipe::Loop, 2, 0.3f, Whirl},
    {Sound::Freewheel, Recipe::Loop, 1, 0.1f, [](Track& t) { t.Beat(Band::WoodBlock(2300), "Xx", 1 / 16.0f); }},
    {Sound::Skid, Recipe::Loop, 2, 0.3f, Skid},
    {Sound::Siren, Recipe::Loop, 1.2f, 0.25f, [](Track& t) { t.Play(Band::FairOrgan, "G5 D5", 0.6f); }},
    {Sound::Rain, Recipe::Loop, 4, 0.14f, Rain},
};

}  // namespace

std::span<const Recipe> MachineRecipes() { return recipes; }
