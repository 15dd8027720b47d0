/*
 * Writes the game's tunes and drum loops as text scores and lays them into tracks. A melody has
 * one mark for each step, with bar lines that take no time, while Accompany spells out chords and
 * bass from a list of chord names. Each Compose or Drum function adds its parts to one track, with
 * later verses placed by a start time in seconds. The table at the end gives each loop its length,
 * which has to match the steps written in the scores.
 */
#include <sstream>

#include <fmt/format.h>

#include "art/sound/instruments.h"
#include "art/sound/recipe.h"

using namespace Band;

namespace {

// Seconds a step. Every tune has eight steps to the bar, but for the waltzes, which have six.
constexpr float menuStep = 0.25f, townStep = 0.26f, funfairStep = 0.17f, danceStep = 0.24f, raceStep = 0.2f;
// A drum loop of 32 steps lasts 4.32 seconds.
constexpr float chaseStep = 0.16f, drumStep = 0.135f;

/// Spells out an accompaniment: `figure` once for each chord, such as "C" or "F#m". In it 1, 3, 5 and 8 are the
/// chord's notes upwards from its root in `octave`, and "c" is the whole chord, voiced within that octave.
std::string Accompany(const char* chords, std::string_view figure, int octave) {
    // Only sharps are listed, so a Bb chord comes out with its root written as A#.
    constexpr const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    std::string score;
    std::istringstream stream(chords);
    for (std::string chord; stream >> chord;) {
        // Also serves as a number below: subtracting it from the length cuts off the "m" and
        // leaves a major chord's name whole.
        const bool minor = chord.ends_with('m');
        // Finds the root by pitch rather than by spelling, so flats and sharps both work. The
        // ratio to C becomes semitones, 9 for A and 10 for Bb, and rounding removes the error of
        // the logarithm.
        const int root = std::lround(12 * std::log2(Hertz(chord.substr(0, chord.size() - minor) + "4") / Hertz("C4")));
        // Notes that pass B move up an octave, unless `close` keeps them in the given one. For G
        // in octave 2 the fifth is 7 + 7 = 14 semitones above C, which is D3, or D2 when close. A
        // whole G chord in octave 4 is thus G4+B4+D4.
        const auto note = [&](int above, bool close = false) {
            return fmt::format("{}{}", names[(root + above) % 12], octave + (close ? 0 : (root + above) / 12));
        };
        const int third = minor ? 3 : 4;
        for (const char step : figure) {
            switch (step) {
                case '1': score += note(0); break;
                case '3': score += note(third); break;
                case '5': score += note(7); break;
                case '8': score += note(12); break;
                case 'c': score += note(0, true) + '+' + note(third, true) + '+' + note(7, true); break;
                // Other marks, such as dots and dashes, pass through unchanged and take one step
                // each. "1.5." for Am in octave 2 becomes "A2 . E3 .".
                default: score += step;
            }
            score += ' ';
        }
    }
    return score;
}

/// A music-box waltz.
void ComposeMenu(Track& track) {
    // Sixteen chords, one to a bar of six steps, make 96 steps or 24 seconds. The melody has the
    // same sixteen bars, and every figure below is six marks long so that the chords change with
    // it.
    const char* chords = "F Am Bb F Gm Dm Gm C F Am Bb Gm F C F F";
    track.Play(MusicBox,
               "C5 - F5 - A5 - | C6 - - - A5 - | Bb5 - A5 - G5 F5 | A5 - - - F5 - | "
               "G5 - Bb5 - D6 - | A5 - - G5 F5 - | G5 - A5 - Bb5 - | G5 - - - . . | "
               "C5 - F5 - A5 - | C6 - - - E6 - | D6 - C6 - Bb5 - | G5 - - A5 Bb5 - | "
               "A5 - C6 - F5 - | G5 - - - E5 - | F5 - - - A5 C6 | F6 - - - . .",
               menuStep);
    track.Play(Ukulele, Accompany(chords, "..c-c-", 4), menuStep, 0.17f);
    track.Play(Bass, Accompany(chords, "1---..", 2), menuStep, 0.5f);
    track.Beat(Shaker(), "..X.Xx", menuStep, 0.1f);
    track.Reverberate(0.7f);
}

/// A stroll: the marimba has the verse and the flute answers.
void ComposeTown(Track& track) {
    // There are 24 chords for three sections of eight bars: verse, answer and closing verse. The
    // accompaniment runs through all of them in one go.
    const char* chords = "C Am F G C Am Dm G F G Em Am F C Dm G C Am F G C F G C";
    const std::string opening =
        "E5 . G5 E5 C5 . D5 E5 | A4 . C5 E5 A5 - G5 . | F5 . A5 F5 C5 . F5 E5 | D5 - G4 . B4 C5 D5 . | ";
    track.Play(Marimba,
               opening + "E5 . G5 E5 C6 . B5 G5 | A5 . E5 . C5 D5 E5 . | F5 E5 D5 . A5 . F5 . | G5 - - . G4 A4 B4 .",
               townStep);
    // Enters after eight bars of eight steps, 16.64 seconds in, just as the marimba's verse ends.
    track.Play(Flute,
               "A5 - - G5 F5 - C5 - | B4 - D5 - G5 - - . | G5 - - F5 E5 - B4 - | C5 - E5 - A5 - - . | "
               "A5 - C6 - A5 G5 F5 - | G5 - E5 - C5 D5 E5 - | F5 - E5 - D5 - A4 - | D5 - - - . . . .",
               townStep, 0.5f, 64 * townStep);
    // Returns to the opening four bars but ends on the home chord; the last notes lead back into
    // the start of the loop.
    const std::string closing =
        opening + "E5 G5 C6 . G5 . E5 . | A5 . F5 A5 C6 - A5 . | G5 . D5 . F5 E5 D5 . | C5 - - . . . G4 .";
    track.Play(Marimba, closing, townStep, 0.8f, 128 * townStep);
    track.Play(MusicBox, closing, townStep, 0.3f, 128 * townStep);
    track.Play(Ukulele, Accompany(chords, "..c..cc.", 4), townStep, 0.17f);
    track.Play(Bass, Accompany(chords, "1-..5-.1", 2), townStep, 0.5f);
    track.Beat(Kick(), "X...x...", townStep, 0.35f);
    // Sixteen marks cover two bars. The patterns of 8, 16 and 2 marks all divide the 192 steps of
    // the tune, so none is cut off where it loops.
    track.Beat(WoodBlock(880), "..X...X...X...Xx", townStep, 0.14f);
    track.Beat(Shaker(), "xX", townStep, 0.1f);
    track.Reverberate(0.45f);
}

/// A carousel waltz.
void ComposeFunfair(Track& track) {
    // These sixteen chords cover one verse of 96 steps, and the tune is played twice.
    const char* chords = "G G D D D D G G G G C C G D G G";
    const char* tune =
        "D5 - G5 - B5 - | D6 - - C6 B5 - | A5 - F#5 - A5 - | D5 - - - . . | "
        "D5 - F#5 - A5 - | C6 - - B5 A5 - | B5 A5 G5 - B5 - | D5 - - - . . | "
        "B4 C5 D5 - G5 - | B5 - - A5 G5 - | E5 - G5 - C6 - | E6 - - D6 C6 - | "
        "B5 - D6 - G5 - | A5 B5 C6 - F#5 - | G5 - B5 - D6 - | G5 - - - . .";
    track.Play(FairOrgan, tune, funfairStep, 0.7f);
    // The second verse starts at 16.32 seconds, with a music box and a flute in place of the
    // organ's melody.
    track.Play(MusicBox, tune, funfairStep, 0.7f, 96 * funfairStep);
    track.Play(Flute, Accompany(chords, "5---3-", 4), funfairStep, 0.25f, 96 * funfairStep);
    // The chords span only one verse, so the accompaniment is laid down once for each.
    for (const float verse : {0.0f, 96 * funfairStep}) {
        track.Play(FairOrgan, Accompany(chords, "..c.c.", 4), funfairStep, 0.2f, verse);
        track.Play(Bass, Accompany(chords, "1--...", 2), funfairStep, 0.6f, verse);
    }
    track.Beat(Kick(), "X.....", funfairStep, 0.3f);
    track.Beat(Snare(), "..x.x...x.xx", funfairStep, 0.2f);
    track.Reverberate(0.5f);
}

/// Toy disco.
void ComposeDance(Track& track) {
    const char* chords = "D Bm G A D Bm G A G A F#m Bm G A D A";
    // Three bars that come twice, each time with a different fourth bar to complete the phrase.
    const std::string hook = "F#5 . F#5 A5 . F#5 E5 D5 | B4 . D5 F#5 . D5 . . | G5 . G5 B5 . G5 F#5 E5 | ";
    track.Play(Marimba, hook + "E5 - A5 - C#5 D5 E5 . | " + hook + "A5 . A5 B5 C#6 - . .", danceStep);
    track.Play(Trumpet,
               "B5 - - A5 - G5 D5 - | E5 - - A5 - . C#5 E5 | F#5 - - A5 - C#6 A5 - | B5 - - F#5 - . D5 F#5 | "
               "G5 - B5 - D6 - B5 - | C#6 - A5 - E5 - G5 - | F#5 - A5 F#5 D5 - . . | E5 . E5 . A4 . C#5 .",
               danceStep, 0.5f, 64 * danceStep);
    track.Play(Ukulele, Accompany(chords, ".c.c.c.c", 4), danceStep, 0.17f);
    // Jumps between octaves: for D the marks give D2 D3 D2 D3 D2 D3 A2 D3.
    track.Play(Bass, Accompany(chords, "18181858", 2), danceStep, 0.42f);
    track.Beat(Kick(), "X.", danceStep, 0.6f);
    track.Beat(Clap(), "..X.", danceStep, 0.3f);
    // Half steps let the shaker run twice as fast as the rest, so its four marks fill two steps.
    track.Beat(Shaker(), "x.Xx", danceStep / 2, 0.16f);
    track.Reverberate(0.35f);
}

/// A gallop.
void ComposeRace(Track& track) {
    const char* chords = "C C F G C Am D G F F C C Dm G C G";
    track.Play(Trumpet,
               "G4 C5 E5 G5 - E5 G5 - | E5 C5 E5 G5 - . . . | A5 - F5 A5 C6 - A5 - | G5 F5 E5 D5 - . . . | "
               "G4 C5 E5 G5 - E5 G5 - | A5 - E5 - C5 - E5 - | F#5 - D5 F#5 A5 - F#5 - | G5 - D5 - G4 - . .",
               raceStep, 0.6f);
    // Takes over from the trumpet after 64 steps, at 12.8 seconds, for the other eight bars.
    track.Play(Marimba,
               "F5 A5 C6 A5 F5 A5 C6 A5 | F5 . C5 . F5 G5 A5 . | E5 G5 C6 G5 E5 G5 C6 G5 | E5 . C5 . E5 F5 G5 . | "
               "F5 E5 D5 F5 A5 . D6 . | B5 A5 G5 B5 D6 . B5 . | C6 . G5 . E5 . C5 . | D5 D5 . G5 G5 . B4 .",
               raceStep, 1, 64 * raceStep);
    track.Play(Ukulele, Accompany(chords, ".c.c.c.c", 4), raceStep, 0.18f);
    track.Play(Bass, Accompany(chords, "1.5.1.5.", 2), raceStep, 0.55f);
    track.Beat(Kick(), "X.", raceStep, 0.45f);
    // At half steps, 32 marks last 3.2 seconds, which is two bars. The second bar ends in a busier
    // roll.
    track.Beat(Snare(), "..X...X...X...Xx..X...X...X.xxXx", raceStep / 2, 0.22f);
    track.Reverberate(0.3f);
}

/// A comic hurry.
void ComposeChase(Track& track) {
    // Four bars, one for each chord below, make a loop of 5.12 seconds.
    track.Play(Marimba,
               "A4 C5 E5 C5 A4 C5 E5 F5 | E5 D#5 E5 C5 A4 . A5 . | D5 F5 A5 F5 D5 F5 A5 F5 | E5 G#5 B5 G#5 E5 D5 C5 B4",
               chaseStep);
    track.Play(Bass, Accompany("Am Am Dm E", "1.5.1.5.", 2), chaseStep, 0.6f);
    track.Beat(WoodBlock(1100), ".X", chaseStep, 0.25f);
}

void DrumMarch(Track& track) {
    track.Beat(Kick(), "X...X...X...X...", drumStep);
    // The snare's phrase is 32 steps long, twice the kick's pattern, and so sets the length of the
    // loop.
    track.Beat(Snare(), "X.xxX.x.X.xxX...X.xxX.xxXxxxX...", drumStep, 0.6f);
}

void DrumRock(Track& track) {
    track.Beat(Kick(), "X.....x.X.X.....", drumStep);
    track.Beat(Snare(), "....X.......X.......X...Xx......", drumStep, 0.7f);
    // The last eight steps are a fill that falls in pitch: two snare hits, two on this skin, then
    // three on the lower one.
    track.Beat(Skin(165), "..........................Xx....", drumStep, 0.7f);
    track.Beat(Skin(110), "............................XxX.", drumStep, 0.7f);
    track.Beat(Shaker(), "X.x.", drumStep, 0.35f);
}

void DrumBongo(Track& track) {
    track.Beat(Skin(392), "X.xx..X.x.Xx..x.X.xx..X.XxXx....", drumStep, 0.7f);
    // The lower drum strikes only on steps where the higher one is silent, so the two seem to
    // answer each other.
    track.Beat(Skin(262), "....X..x....X..x....X..x....XxX.", drumStep, 0.8f);
    track.Beat(WoodBlock(1568), "X..X..X...X.X...", drumStep, 0.3f);
}

void DrumSamba(Track& track) {
    track.Beat(Skin(98), "x..xX..x", drumStep);
    // The two wood blocks share one 16-step figure and never strike together: this one has steps
    // 0, 2, 9 and 11, the lower one 4, 6, 7, 12 and 14.
    track.Beat(WoodBlock(1319), "X.X......X.X....", drumStep, 0.45f);
    track.Beat(WoodBlock(988), "....X.XX....X.X.", drumStep, 0.45f);
    track.Beat(Shaker(), "XxxX", drumStep, 0.35f);
}

// Lengths are bars times steps to the bar times seconds a step, so the town's 24 * 8 * 0.26 is
// 49.92 seconds. Adding bars to a tune means changing its row too, while a new tempo carries
// through by itself. The funfair counts 32 bars because its sixteen are played twice.
constexpr Recipe recipes[] = {
    {Sound::MenuMusic, Recipe::Loop, 16 * 6 * menuStep, 0.4f, ComposeMenu},
    {Sound::TownMusic, Recipe::Loop, 24 * 8 * townStep, 0.4f, ComposeTown},
    {Sound::FunfairMusic, Recipe::Loop, 32 * 6 * funfairStep, 0.4f, ComposeFunfair},
    {Sound::DanceMusic, Recipe::Loop, 16 * 8 * danceStep, 0.45f, ComposeDance},
    {Sound::RaceMusic, Recipe::Loop, 16 * 8 * raceStep, 0.45f, ComposeRace},
    {Sound::Chase, Recipe::Loop, 4 * 8 * chaseStep, 0.4f, ComposeChase},
    {Sound::DrumMarch, Recipe::Loop, 32 * drumStep, 0.65f, DrumMarch},
    {Sound::DrumRock, Recipe::Loop, 32 * drumStep, 0.65f, DrumRock},
    {Sound::DrumBongo, Recipe::Loop, 32 * drumStep, 0.6f, DrumBongo},
    {Sound::DrumSamba, Recipe::Loop, 32 * drumStep, 0.6f, DrumSamba},
};

}  // namespace

std::span<const Recipe> MusicRecipes() { return recipes; }
