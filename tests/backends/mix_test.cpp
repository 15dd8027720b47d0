/*
 * Plays short scripted mixes of sounds through a loopback audio device and measures the result.
 * Listen turns each part into an audio source, then steps through time: it starts and stops
 * sources, runs the engine and renders the same span from the device, gathering the samples into
 * one loudness measurement. The parameterised test holds each moment to limits on peak, level and
 * sharpness. The last test drives one source itself and looks only at the point where a loop
 * starts again.
 */
#include <fmt/format.h>

#include "art/sound/sounds.h"
#include "backends/openal/openal_audio.h"
#include "support/engine_test.h"

namespace {

/// One sound of a moment in the game, set up as its scene sets it up.
struct Part {
    Sound sound;
    AudioBus bus = AudioBus::Effects;
    float volume = 1;
    float pitch = 1;
    float every = 0;     // seconds between one-shots; zero for a loop
    float from = 0;      // seconds into the moment
    float until = 1e9f;  // when it is stopped
};

/// Plays the game's busiest moments through the real mixer, a frame of sound for each frame of the game, the way the
/// player hears them.
class MixTest : public EngineTest {
protected:
    explicit MixTest(Backends backends = WithLoopbackAudio())
        : MixTest(static_cast<LoopbackAudio&>(*backends.audio), backends) {}
    // The reference is taken before the backends are moved into the engine; the move hands over
    // the pointer, so the device stays where it is. The cast above is unchecked and needs a
    // LoopbackAudio there.
    MixTest(LoopbackAudio& device, Backends& backends) : EngineTest({}, std::move(backends)), device(device) {}

    /// The first `seconds` of a moment, each part started, repeated and stopped on the frame it is due.
    Loudness Listen(const std::vector<Part>& parts, float seconds) {
        std::vector<AudioSource*> sources;
        for (const Part& part : parts) {
            AudioSource& source = scene.Add("source").Add<AudioSource>();
            source.clip = SoundClip(assets, part.sound);
            source.clip->GetSamples();
            source.bus = part.bus;
            source.volume = part.volume;
            source.pitch = part.pitch;
            source.loop = part.every == 0;
            sources.push_back(&source);
        }
        std::vector<float> samples;
        for (int frame = 0; frame * frameTime < seconds; ++frame) {
            const float now = frame * frameTime, next = now + frameTime;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const Part& part = parts[i];
                // Tested first, so a part past its end never reaches the branches below, where a
                // stopped loop would be started again.
                if (part.until < next) {
                    if (part.until >= now) sources[i]->Stop();
                } else if (part.every == 0) {
                    // Without the IsPlaying test the loop would start afresh on every frame.
                    if (part.from < next && !sources[i]->IsPlaying()) sources[i]->Play();
                } else if (const auto times = [&](float t) { return std::floor((t - part.from) / part.every); };
                           part.from < next && times(now) < times(next)) {
                    // Due when the count of whole intervals since `from` rises within this frame.
                    // With every 0.9 and from 0.5 it goes from -1 to 0 at 0.5 s, then to 1 at 1.4
                    // s. With from 0 the count is already 0 in the first frame, so a footstep
                    // every 0.3 s is first heard at 0.3 s.
                    sources[i]->PlayOneShot(sources[i]->clip);
                }
            }
            RunFrames();
            const std::vector<float> rendered = device.Render(frameTime);
            samples.insert(samples.end(), rendered.begin(), rendered.end());
        }
        // Measured over the joined samples, so a jump between two rendered frames counts too.
        return Loudness::Of(samples);
    }

    Assets assets;
    LoopbackAudio& device;
};

struct Moment {
    const char* name;
    std::vector<Part> parts;
    float seconds;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

// Where one part's `until` equals another's `from`, as with the two drums at 2.51 s, both fall due
// in the same frame.
const Moment moments[] = {
    {"WalkingInTown",
     {{Sound::TownMusic, AudioBus::Direct},
      {.sound = Sound::Footstep, .every = 0.3f},
      {.sound = Sound::Coin, .every = 0.9f, .from = 0.5f}},
     3},
    {"RacingWithASirenBehind",
     {{.sound = Sound::CarEngine, .pitch = 2.2f},
      {.sound = Sound::Skid, .from = 0.4f, .until = 1.71f},
      {.sound = Sound::Siren, .volume = 0.6f, .from = 0.2f, .until = 2.41f}},
     3},
    {"Dogfight",
     {{.sound = Sound::Propeller, .pitch = 1.6f},
      {.sound = Sound::Gun, .every = 0.12f, .from = 0.3f},
      {.sound = Sound::Explosion, .every = 1.1f, .from = 0.7f}},
     3},
    {"DrummingAtTheFunfair",
     {{Sound::FunfairMusic, AudioBus::Direct},
      {.sound = Sound::DrumRock, .bus = AudioBus::Direct, .from = 0.3f, .until = 2.51f},
      {.sound = Sound::DrumSamba, .bus = AudioBus::Direct, .from = 2.51f}},
     5},
    {"MusicStopping", {{.sound = Sound::TownMusic, .bus = AudioBus::Direct, .until = 1.31f}}, 2},
    {"EngineStopping", {{.sound = Sound::CarEngine, .until = 1.31f}}, 2},
    {"EngineStarting", {{.sound = Sound::CarEngine, .from = 0.5f}}, 1},
};

class BusyMoment : public MixTest, public testing::WithParamInterface<Moment> {};

TEST_P(BusyMoment, NeitherClipsNorClicksNorFallsSilent) {
    const Moment& moment = GetParam();
    const Loudness heard = Listen(moment.parts, moment.seconds);
    fmt::print("{}: peak {:.3f}, rms {:.3f}, largest jump {:.3f}, {:.1f} times the steps around it\n", moment.name,
               heard.peak, heard.rms, heard.jump, heard.sharpness);
    EXPECT_LT(heard.peak, 0.99f);
    EXPECT_GT(heard.rms, 0.02f);
    // Relative to the steps around it: a jump of 0.3 among steps of 0.02 is 15 times as large and
    // fails, while among steps of 0.05 it is 6 times and passes.
    EXPECT_LT(heard.sharpness, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Mix, BusyMoment, testing::ValuesIn(moments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixTest, EveryLoopComesRoundWithoutAClick) {
    for (int number = 0; number < static_cast<int>(Sound::Count); ++number)
        if (IsLoop(static_cast<Sound>(number))) SoundClip(assets, static_cast<Sound>(number))->Prepare();

    AudioSource& source = scene.Add("loop").Add<AudioSource>();
    source.loop = true;
    for (int number = 0; number < static_cast<int>(Sound::Count); ++number) {
        if (!IsLoop(static_cast<Sound>(number))) continue;
        SCOPED_TRACE(number);
        source.clip = SoundClip(assets, static_cast<Sound>(number));
        source.clip->GetSamples();
        source.Play();
        RunFrames();
        // Stops 0.1 s short of the end, so the next 0.2 s has the join in its middle: for a 4 s
        // clip, 3.9 s to 4.1 s.
        device.Render(source.clip->Length() - 0.1f);
        const Loudness join = Loudness::Of(device.Render(0.2f));
        EXPECT_LT(join.sharpness, 10.0f);
        // Silence has no clicks either, so the join must also be heard.
        EXPECT_GT(join.rms, 1e-3f);
        source.Stop();
        // Lets the stopped loop run out before the same source plays the next clip.
        device.Render(0.2f);
    }
}

}  // namespace
