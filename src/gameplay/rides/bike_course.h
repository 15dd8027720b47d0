#pragma once

#include "platform/physics/collider.h"

class Button;
class PanelManager;
class Systemmanager;

/// Rides the course bike down the lane at a steady pace: the player hops it over the obstacles, it collects the
/// coins, and a run ends at the first obstacle it hits or at the finish.
class MyBikeControl : public Component {
public:
    Ref<Systemmanager> systemmanager;
    Ref<PanelManager> panelManager;
    float forwardSpeed = 10;  // metres a second
    Ref<Button> Jumpbtn;

    void Jump();
    void downbike();
    void jumpon();
    void failcall();
    void Completecall();

    /// Between the start and the first obstacle or the finish.
    bool IsRunning() const { return running; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Crash();
    void Collect(Object& coin);
    void Finish();

    bool running = false;
};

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
