#pragma once

#include "gameplay/locomotion/generic_behaviour.h"

/// Walking, running, sprinting and jumping. It turns the doll and sets her pace; her clips carry her along.
class MoveBehaviour : public GenericBehaviour {
public:
    // Values of the animator's "Speed".
    float walkSpeed = 0.15f, runSpeed = 1, sprintSpeed = 2;
    float speedDampTime = 0.1f;  // seconds
    std::string jumpButton = "Jump";
    float jumpHeight = 1.5f;  // metres
    float jumpIntertialForce = 10;

    void LocalFixedUpdate() override;
    void MovementManagement(float horizontal, float vertical);
    void JumpManagement();
    void RemoveVerticalVelocity();
    /// Turns the body, and returns the direction it is turning to.
    Vec3 Rotating(float horizontal, float vertical);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactStay(const Contact&) override { isColliding = true; }
    void OnContactEnd(const Contact&) override { isColliding = false; }

    void TakeOff();
    void Land();

    float speed = 0;
    float speedSeeker = 0;  // the pace at full stick, chosen with the scroll wheel
    int jumpBool = 0, groundedBool = 0;
    bool jump = false;  // asked for, or under way
    bool isColliding = false;
};
