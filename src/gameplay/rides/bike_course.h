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
    /// The course is being left: whatever the run has still to show, pay or fail is called off.
    void CallOffRun();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void TakeTheControls();
    void Crash();
    void Collect(Object& coin);
    void Finish();

    bool running = false;
    bool finished = false;  // from the finish until its complete call
};
