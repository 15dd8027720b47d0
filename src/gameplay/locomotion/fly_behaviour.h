#pragma once

#include "gameplay/locomotion/generic_behaviour.h"
#include "platform/animation/animator.h"

/// Flies a character where the camera looks. It takes off on its first frame, so it comes after `MoveBehaviour`.
class FlyBehaviour : public GenericBehaviour {
public:
    float flySpeed = 4;  // each unit is 125 m/s²
    float sprintFactor = 2;
    float flyMaxVerticalAngle = 60;
    /// Shows the stored rider, from the lists below.
    bool jetpod = false;
    Ref<Animator> animator;
    std::vector<AvatarPtr> avatar;
    std::vector<Ref<Object>> playersFly;

    bool IsFlying() const { return fly; }
    void FlyToggle();
    void FlyManagement(float horizontal, float vertical);
    /// Turns the body, and returns the direction of flight.
    Vec3 Rotating(float horizontal, float vertical);

    void LocalFixedUpdate() override;
    void OnOverride() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    int flyBool = 0;
    bool fly = false;
    Ref<Collider> col;
};
