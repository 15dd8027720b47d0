#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

/// A mono sound. Its samples are made on another thread, and only once somebody wants to hear them.
class AudioClip {
public:
    using Samples = std::vector<float>;
    static constexpr int sampleRate = 44100;

    /// `render` makes `seconds` of samples within [-1, 1].
    AudioClip(float seconds, std::function<Samples()> render) : seconds(seconds), render(std::move(render)) {}

    float Length() const { return seconds; }
    /// Starts making the samples if need be; true once they are there.
    bool Prepare();
    /// Waits for the samples.
    const Samples& GetSamples();

private:
    float seconds;
    std::function<Samples()> render;
    std::shared_future<Samples> samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
