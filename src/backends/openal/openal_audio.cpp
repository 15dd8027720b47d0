#include "backends/openal/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// The standard error stream goes nowhere for as long as this lives.
class QuietErrors {
public:
    QuietErrors() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) {
            std::fflush(stderr);
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    ~QuietErrors() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

/// The default device, or none. Without one, the sound libraries write line after line about each way they tried;
/// the caller says once that there is no sound instead.
ALCdevice* OpenDefaultDevice() {
    const QuietErrors quiet;
    return alcOpenDevice(nullptr);
}

/// Sources that were stopped. Cutting a sound off mid-wave clicks, so each is first turned down, which the mixer does
/// smoothly over its next stretch of output, and only then deleted.
class Retired {
public:
    /// The device's clock, in seconds.
    using Clock = std::function<double()>;

    explicit Retired(Clock clock) : now(std::move(clock)) {}

    void Add(ALuint source) {
        alSourcef(source, AL_GAIN, 0);
        sources.push_back({source, now() + fadeTime});
    }

    /// Deletes the sources that have faded out, or all of them.
    void Sweep(bool all = false) {
        std::erase_if(sources, [all, now = now()](const Source& retired) {
            if (!all && retired.silentAt > now) return false;
            alDeleteSources(1, &retired.source);
            return true;
        });
    }

private:
    /// Long enough for the device to have mixed at least once; seconds.
    static constexpr double fadeTime = 0.1;

    struct Source {
        ALuint source;
        double silentAt;  // seconds
    };

    Clock now;
    std::vector<Source> sources;
};

class OpenAlVoice final : public AudioBackend::Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer, const AudioBackend::Mix& mix, Retired& retired)
        : source(source), retired(retired) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        Set(mix);
        alSourcePlay(source);
    }
    ~OpenAlVoice() override {
        if (Finished())
            alDeleteSources(1, &source);
        else
            retired.Add(source);
    }

    void Set(const AudioBackend::Mix& mix) override {
        alSourcef(source, AL_GAIN, mix.gain);
        alSourcef(source, AL_PITCH, std::max(mix.pitch, 0.01f));
        alSourcei(source, AL_LOOPING, mix.loop);
        alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);  // OpenAL looks along -z
    }

    bool Finished() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

private:
    ALuint source;
    Retired& retired;
};

/// Plays on a device, which it takes over.
template <class Interface>
class OpenAlAudio : public Interface {
public:
    OpenAlAudio(ALCdevice* device, std::vector<ALCint> attributes, Retired::Clock clock)
        : device(device), retired(std::move(clock)) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});  // so that no mix can clip
        context = alcCreateContext(device, attributes.data());
        if (context && alcMakeContextCurrent(context)) alDistanceModel(AL_NONE);
    }

    ~OpenAlAudio() override {
        retired.Sweep(true);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::unique_ptr<AudioBackend::Voice> Play(const AudioClipPtr& clip, const AudioBackend::Mix& mix) override {
        retired.Sweep();
        ALuint source = 0;
        if (context) alGenSources(1, &source);
        return source ? std::make_unique<OpenAlVoice>(source, BufferOf(clip), mix, retired) : nullptr;
    }

protected:
    ALCdevice* device;
    Retired retired;

private:
    ALuint BufferOf(const AudioClipPtr& clip) {
        ALuint& buffer = buffers[clip];
        if (buffer) return buffer;
        const AudioClip::Samples& samples = clip->GetSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::sampleRate);
        return buffer;
    }

    ALCcontext* context;
    std::map<AudioClipPtr, ALuint> buffers;
};

class OpenAlLoopback final : public OpenAlAudio<LoopbackAudio> {
public:
    OpenAlLoopback() : OpenAlLoopback(std::make_shared<std::int64_t>(0)) {}

    std::vector<float> Render(float seconds) override {
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * AudioClip::sampleRate));
        std::vector<float> samples(2 * frames);
        alcRenderSamplesSOFT(device, samples.data(), frames);
        *rendered += frames;
        retired.Sweep();
        return samples;
    }

private:
    // The clock is in use while the base is still being made, so it counts in a place of its own.
    explicit OpenAlLoopback(std::shared_ptr<std::int64_t> frames)
        : OpenAlAudio(alcLoopbackOpenDeviceSOFT(nullptr),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                       AudioClip::sampleRate},
                      [frames] { return static_cast<double>(*frames) / AudioClip::sampleRate; }),
          rendered(std::move(frames)) {}

    std::shared_ptr<std::int64_t> rendered;  // frames
};

}  // namespace

std::unique_ptr<AudioBackend> MakeOpenAlAudio() {
    ALCdevice* device = OpenDefaultDevice();
    const Retired::Clock wallClock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    return device ? std::make_unique<OpenAlAudio<AudioBackend>>(device, std::vector<ALCint>(), wallClock) : nullptr;
}

std::unique_ptr<LoopbackAudio> MakeLoopbackAudio() { return std::make_unique<OpenAlLoopback>(); }

Loudness Loudness::Of(const std::vector<float>& samples) {
    constexpr std::size_t around = AudioClip::sampleRate / 200;  // steps on either side
    Loudness heard;
    double power = 0;
    for (const float sample : samples) {
        heard.peak = std::max(heard.peak, std::abs(sample));
        power += sample * sample;
    }
    heard.rms = samples.empty() ? 0 : static_cast<float>(std::sqrt(power / samples.size()));
    for (std::size_t channel = 0; channel < 2; ++channel) {
        std::vector<double> steps{0};  // running sums of squared steps
        for (std::size_t i = channel + 2; i < samples.size(); i += 2) {
            const float step = samples[i] - samples[i - 2];
            heard.jump = std::max(heard.jump, std::abs(step));
            steps.push_back(steps.back() + step * step);
        }
        for (std::size_t i = around; i + around < steps.size(); ++i) {
            const double step = std::sqrt(steps[i] - steps[i - 1]);
            const double usual = std::sqrt((steps[i + around] - steps[i - around]) / (2 * around));
            if (step > 1e-4) heard.sharpness = std::max(heard.sharpness, static_cast<float>(step / usual));
        }
    }
    return heard;
}
