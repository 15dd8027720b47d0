/*
 * Starts rendering at the first request; Prepare then checks without blocking, while GetSamples
 * blocks until it's done.
 */
#include "platform/audio/audio_clip.h"

bool AudioClip::Prepare() {
    if (!samples.valid()) samples = std::async(std::launch::async, render);
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AudioClip::Samples& AudioClip::GetSamples() {
    Prepare();
    return samples.get();
}
