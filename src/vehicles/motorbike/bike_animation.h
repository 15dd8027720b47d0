#pragma once

#include "platform/core/layer.h"
#include "platform/core/object.h"

class Animator;
class AudioSource;
class BikeControl;
class RigidBody;

/// The rider of a motorbike: sits on its leaning body with hands on the bars and feet on the pegs, and is thrown
/// off limp in a hard crash, to be put back on a few seconds later.
class BikeAnimation : public Component {
public:
    struct IKPointsClass {
        Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    };

    Ref<Object> player;  // the animated body; its bones fall limp in a crash
    bool ikActive = false;
    float RestTime = 5;  // seconds lying after a crash
    IKPointsClass IKPoints;
    Ref<Object> myBike, eventPoint;
    Ref<AudioSource> crashSound;
    LayerMask ignoreMask;  // what the crash ray can hit

    /// True lets the body fall limp; false gives it back to its animation.
    void DisableRagdoll(bool active);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnAnimatorIK() override;

    void TestForCrash();
    void SitOnBike();
    void FeedAnimator();

    Ref<Animator> animator;
    Ref<BikeControl> BikeScript;
    Ref<RigidBody> bikeRigidbody;
    Vec3 myPosition;
    Quat myRotation;
    float timer = 0;
    float steer = 0, speed = 0;
    float groundedTime = 0;
    bool grounded = true;
};
