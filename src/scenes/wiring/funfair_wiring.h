#pragma once

// Small components that the funfair and the bike course are wired with.

#include "platform/core/event.h"
#include "platform/physics/collider.h"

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

/// Carries its object along a line of points at a steady pace, facing the way it goes, and tells when it is at the
/// end. It sets off each time it is switched on.
class PathRide : public Component {
public:
    std::vector<Vec3> points;  // in the world
    float speed = 3;           // metres a second
    Event<> finished;

    void Stop() { travelled = -1; }

private:
    void OnEnable() override { travelled = 0; }
    void OnFrame() override;

    float travelled = 0;  // metres; negative once stopped
};

/// The end of the run-out: the course bike that rolls in stops there.
class BikeBrake : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
