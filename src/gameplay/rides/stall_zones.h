#pragma once

// The trigger zones of two funfair stalls: the jumping pads and the drum kit.

#include "platform/physics/collider.h"

class Systemmanager;

/// A springy pad that throws the doll high into the air, a little higher each time, and pays her for it.
class JumpingPad : public Component {
public:
    float jumpforce = 2500;  // the upward impulse of the next launch
    Ref<Systemmanager> systemmanager;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The place in front of the drum kit: while the doll stands there she is offered the drums.
class DrumTrigger : public Component {
public:
    Ref<Object> Particle;  // shows where to stand while she is away

private:
    void OnTriggerEnter(Collider& other) override { Offer(other, true); }
    void OnTriggerLeave(Collider& other) override { Offer(other, false); }
    void Offer(const Collider& other, bool offered);
};
