#pragma once

// Small components that the funfair and the bike course are wired with.

#include "platform/audio/audio_source.h"
#include "platform/motion/path_follower.h"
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

/// Rocks the course bike from side to side, dying away, when it rides into a bar.
class Wobble : public Component {
public:
    float time = 1.4f;     // seconds
    float roll = 16;       // degrees each way at first
    float rocking = 2.5f;  // to and fro each second

    void Start();

private:
    void OnFrame() override;
    void OnDisable() override { left = 0; }

    float left = 0;
    float heading = 0;
};

/// The end of the run-out: the course bike that rolls in stops there.
class BikeBrake : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// On the doll's ride figure: while her dummy sits on a motorbike she rides it, hands on the grips and feet on the
/// pegs, and on anything else she sits as the ride has her.
class HandsOnBike : public Component {
private:
    void OnFrame() override;
    void OnAnimatorIK() override;
};

/// On the roller coaster's front car: it runs the circuit for ever, slow over the tops and quick through the dips,
/// and the cars behind keep their places after it.
class CoasterTrain : public Component {
public:
    Ref<PathFollower> lead;
    std::vector<Ref<Object>> trailing;  // in order behind the lead
    float gap = 1.3f;                   // metres between the cars along the circuit
    float crest = 0;                    // height of the circuit's highest point
    float slowest = 1.6f;               // metres a second at the crest
    float gain = 1.3f;                  // metres a second more for every metre below it
    Ref<AudioSource> rattle;            // a loop that quickens with the cars

private:
    void OnFrame() override;
};
