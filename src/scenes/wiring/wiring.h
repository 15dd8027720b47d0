#pragma once

// Small components with which scenes connect the game's own.

#include "platform/audio/audio_source.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

/// Turns its object's callbacks into events.
class Hooks : public Component {
public:
    Event<> enabled, disabled;
    Event<> started;
    Event<> afterFrame;

private:
    void OnEnable() override { enabled.Raise(); }
    void OnStart() override { started.Raise(); }
    void OnDisable() override { disabled.Raise(); }
    void OnAfterFrame() override { afterFrame.Raise(); }
};

/// A child of `parent` named `name`, with a source that plays through `bus`.
inline AudioSource& AddSource(Object& parent, const std::string& name, AudioBus bus) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    source.bus = bus;
    return source;
}

/// Starts its source a couple of frames late, so that making a long tune does not hold back the first picture.
class PlayAfterFirstFrames : public Component {
public:
    Ref<AudioSource> source;

private:
    void OnStart() override { StartRoutine(Play()); }
    Routine Play() {
        co_await NextFrame();
        co_await NextFrame();
        source->Play();
    }
};

/// Turns the wheels of a vehicle that is carried along rather than driven, as far as it rolls: their own colliders,
/// if any, take no grip.
class RollingWheels : public Component {
public:
    std::vector<Ref<Object>> wheels;  // spin about their x axes
    float radius = 0.3f;              // metres

private:
    void OnEnable() override { last = GetObject().Position(); }
    void OnFrame() override;

    Vec3 last{};
    float angle = 0;  // degrees
};

/// Leaves out everything that `object` and the objects below it draw beyond `metres` from the camera, a distance
/// that low quality levels shorten. For what is small or far off beside the busiest views.
void DrawWithin(Object& object, float metres);

/// Shows `offer` for as long as the doll stands in its trigger volume.
class OfferZone : public Component {
public:
    Ref<Object> offer;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) offer->SetActive(true);
    }
    void OnTriggerLeave(Collider& other) override {
        if (other.HasTag("Player")) offer->SetActive(false);
    }
};

/// Tells when the player walks into its trigger volume.
class PlayerZone : public Component {
public:
    Event<> entered;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) entered.Raise();
    }
};
