#pragma once

// Small components that the funfair and the bike course are wired with.

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "scenes/wiring/wiring.h"

/// Keeps its object a little way in front of whichever camera is looking, so that an effect shows wherever the
/// player is watching from.
class InFrontOfCamera : public Component {
public:
    float distance = 3.2f;  // metres
    float drop = 0.3f;      // below the middle of the view

private:
    void OnEnable() override { Follow(); }
    void OnAfterFrame() override { Follow(); }
    void Follow();
};

/// A bar of the bike course that the course bike knocks flat when it rides into it; it stands again with the course.
class Topple : public Component {
public:
    Ref<Object> bar;  // turns about its foot
    Ref<AudioSource> thud;

private:
    void OnEnable() override { bar->SetLocalRotation({}); }
    void OnTriggerEnter(Collider& other) override;
};

/// The end of the run-out: the course bike that rolls in stops there.
class BikeBrake : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
