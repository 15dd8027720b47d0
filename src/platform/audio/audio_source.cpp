/*
 * Starts and stops sounds by editing the playback list shared by all sources, where each entry
 * points back to its source. A source has at most one main playback, besides its one-shots.
 */
#include "platform/audio/audio_source.h"

#include "platform/engine.h"

void AudioSource::OnEnable() {
    // On an active object the clip is set only after the source has been added.
    awaitsClip = !clip;
    if (playOnEnable) Play();
}

void AudioSource::OnStart() {
    // Makes up for an OnEnable that came before the clip was set, unless something has started
    // playing since.
    if (awaitsClip && playOnEnable && !IsPlaying()) Play();
}

void AudioSource::Play() {
    auto& playbacks = GetEngine().Audio().playbacks;
    // Starting again replaces the main playback but lets one-shots ring out.
    std::erase_if(playbacks, [this](const auto& playback) { return playback.source == this && !playback.oneShot; });
    if (clip && IsRunning()) playbacks.push_back({this, clip});
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (shot && IsRunning()) GetEngine().Audio().playbacks.push_back({this, shot, true, volumeScale});
}

void AudioSource::Stop() {
    // Unlike Play, this removes the one-shots too.
    std::erase_if(GetEngine().Audio().playbacks, [this](const auto& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(GetEngine().Audio().playbacks,
                               [this](const auto& playback) { return playback.source == this && !playback.IsOver(); });
}
