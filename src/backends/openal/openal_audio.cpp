#include "backends/openal/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

namespace {

class OpenAlVoice final : public AudioBackend::Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer, const AudioBackend::Mix& mix) : source(source) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        Set(mix);
        alSourcePlay(source);
    }
    ~OpenAlVoice() override { alDeleteSources(1, &source); }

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
};

/// Plays on a device, which it takes over.
template <class Interface>
class OpenAlAudio : public Interface {
public:
    OpenAlAudio(ALCdevice* device, std::vector<ALCint> attributes) : device(device) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});  // so that no mix can clip
        context = alcCreateContext(device, attributes.data());
        if (context && alcMakeContextCurrent(context)) alDistanceModel(AL_NONE);
    }

    ~OpenAlAudio() override {
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::unique_ptr<AudioBackend::Voice> Play(const AudioClipPtr& clip, const AudioBackend::Mix& mix) override {
        ALuint source = 0;
        if (context) alGenSources(1, &source);
        return source ? std::make_unique<OpenAlVoice>(source, BufferOf(clip), mix) : nullptr;
    }

protected:
    ALCdevice* device;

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
    OpenAlLoopback()
        : OpenAlAudio(alcLoopbackOpenDeviceSOFT(nullptr),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                       AudioClip::sampleRate}) {}

    std::vector<float> Render(float seconds) override {
        const auto frames = static_cast<ALCsizei>(seconds * AudioClip::sampleRate);
        std::vector<float> samples(2 * frames);
        alcRenderSamplesSOFT(device, samples.data(), frames);
        return samples;
    }
};

}  // namespace

std::unique_ptr<AudioBackend> MakeOpenAlAudio() {
    ALCdevice* device = alcOpenDevice(nullptr);
    return device ? std::make_unique<OpenAlAudio<AudioBackend>>(device, std::vector<ALCint>()) : nullptr;
}

std::unique_ptr<LoopbackAudio> MakeLoopbackAudio() { return std::make_unique<OpenAlLoopback>(); }
