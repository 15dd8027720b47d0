/*
 * Checks note names and the tone generator by frequency, then runs every game sound through the
 * same loudness and edge limits. Frequency is measured by counting waves in rendered samples,
 * loudness by their root mean square and peak.
 */
#include <gtest/gtest.h>

#include "art/sound/sounds.h"
#include "art/sound/synth.h"

namespace {

TEST(Synth, NotesAreInTune) {
    EXPECT_NEAR(Hertz("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(Hertz("A#2"), Hertz("Bb2"));
    EXPECT_THROW(Hertz("H4"), std::invalid_argument);

    const Samples second = Tone{Steady(Hertz("A4")), Held(1, 0, 0)}.Render();
    int rises = 0;
    // Counts upward zero crossings, one per wave, so a second of A4 gives 440, give or take one
    // cut off at an end.
    for (std::size_t i = 1; i < second.size(); ++i) rises += second[i - 1] <= 0 && second[i] > 0;
    EXPECT_NEAR(rises, 440, 1);
}

TEST(Sounds, NoneIsSilentClipsOrClicksAtItsEnds) {
    Assets assets;
    for (int number = 0; number < static_cast<int>(Sound::Count); ++number)
        SoundClip(assets, static_cast<Sound>(number))->Prepare();

    for (int number = 0; number < static_cast<int>(Sound::Count); ++number) {
        SCOPED_TRACE(number);
        const Samples& samples = SoundClip(assets, static_cast<Sound>(number))->GetSamples();
        double power = 0;
        float peak = 0, steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            power += samples[i] * samples[i];
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(std::sqrt(power / samples.size()), 0.01);
        EXPECT_LT(peak, 0.8f);
        // A loop jumps from its last sample to its first, which goes unheard if it is no steeper
        // than a step within the sound. Other sounds must start and end near zero.
        if (IsLoop(static_cast<Sound>(number)))
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        else
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
    }
}

}  // namespace
