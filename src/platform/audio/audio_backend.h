#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/maths.h"

/// A sound device.
class AudioBackend {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        Vec3 direction;  // in the listener's axes; zero for a sound that comes from nowhere
        bool loop = false;
    };

    /// One clip being played. Destroying it stops the sound.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void Set(const Mix& mix) = 0;
        virtual bool Finished() const = 0;
    };

    virtual ~AudioBackend() = default;

    /// Empty when the device has no voice to spare.
    virtual std::unique_ptr<Voice> Play(const AudioClipPtr& clip, const Mix& mix) = 0;
};
