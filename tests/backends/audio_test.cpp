/*
 * Plays sources through the engine and reads back what the mixer renders into memory, so no sound
 * card is involved. Each test changes a source or a bus level, then calls Listen, which runs
 * frames to pass the change on before it renders and measures. Time in the engine and time in the
 * mixer advance separately, and a test has to move both.
 */
#include "backends/openal/openal_audio.h"
#include "support/engine_test.h"

namespace {

/// Listens to a 441 Hz tone, a quarter of a second long, through the real mixer.
class AudioTest : public EngineTest {
protected:
    struct Heard {
        float left = 0, right = 0;  // peaks
        float hertz = 0;
    };

    explicit AudioTest(Backends backends = WithLoopbackAudio())
        : AudioTest(static_cast<LoopbackAudio&>(*backends.audio), backends) {}
    // The reference is taken before the backends are moved into the engine. Moving them hands over
    // the pointer, not the device, so the reference stays good.
    AudioTest(LoopbackAudio& device, Backends& backends) : EngineTest({}, std::move(backends)), device(device) {
        source.clip = std::make_shared<AudioClip>(0.25f, [] {
            AudioClip::Samples samples(AudioClip::sampleRate / 4);
            // Sin takes degrees: 3.6 * 100 = 360, one wave every 100 samples. The remainder keeps
            // the angle small and so exact.
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * Sin(3.6f * (i % 100));
            return samples;
        });
        source.clip->GetSamples();
    }

    /// A tenth of a second, once the mixer has settled.
    Heard Listen() {
        RunFrames();
        // Thrown away, so that fades from the previous settings do not count.
        device.Render(0.05f);
        const std::vector<float> samples = device.Render(0.1f);
        Heard heard;
        // Samples alternate left and right, so a step of 2 stays on one ear; starting at 2 leaves
        // an earlier left sample to compare with.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, samples[i]);
            heard.right = std::max(heard.right, samples[i + 1]);
            // Each wave begun in a tenth of a second stands for 10 Hz. A 441 Hz tone reads as 440
            // or 450, hence the tolerance of 11.
            heard.hertz += 10 * (samples[i - 2] < 0 && samples[i] >= 0);
        }
        return heard;
    }

    LoopbackAudio& device;
    AudioSource& source = scene.Add("source").Add<AudioSource>();
};

TEST_F(AudioTest, ALoopFollowsItsPitchVolumeAndBusUntilItIsSwitchedOff) {
    source.loop = true;
    source.Play();
    const Heard plain = Listen();
    EXPECT_GT(plain.left, 0.2f);
    EXPECT_NEAR(plain.hertz, 441, 11);

    source.pitch = 2;
    // Half volume on a half-level bus leaves a quarter. The silenced music bus must not matter to
    // this source.
    source.volume = engine.Audio().effectsLevel = 0.5f;
    engine.Audio().musicLevel = 0;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.hertz, 882, 11);
    EXPECT_NEAR(changed.left, plain.left / 4, 0.01f);

    source.GetObject().SetActive(false);
    EXPECT_LT(Listen().left, 1e-3f);
}

TEST_F(AudioTest, OneShotsPileUpWithoutClippingAndEnd) {
    // Ten copies peaking at 0.5 would add up to 5 if nothing held the sum down.
    for (int i = 0; i < 10; ++i) source.PlayOneShot(source.clip);
    const float peak = Listen().left;
    EXPECT_GT(peak, 0.7f);
    EXPECT_LE(peak, 1);
    RunFor(0.3f);
    // With the 0.15 s Listen rendered, this passes the end of the quarter-second clip.
    device.Render(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen().left, 1e-3f);
}

TEST_F(AudioTest, ASourceInTheWorldComesFromItsSideAndFadesWithDistance) {
    source.loop = source.positional = true;
    source.Play();
    // The comma moves the source first and then returns what is heard from there.
    const auto from = [&](float x) { return source.GetObject().SetPosition({x, 0, 0}), Listen(); };
    const Heard near = from(3);
    EXPECT_GT(near.right, 2 * near.left);
    EXPECT_LT(from(30).right, near.right / 2);
    EXPECT_LT(from(61).right, 1e-3f);
}

}  // namespace
