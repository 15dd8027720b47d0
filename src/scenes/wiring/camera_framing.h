#pragma once

// Small helpers that keep what the on-foot camera frames where a new player looks for it.

#include "platform/core/object.h"

class BasicBehaviour;
class Camera;
class Collider;
class PlayerInteraction;
class ThirdPersonOrbitCamBasic;

/// Keeps a camera's picture above a banner along the bottom of the screen: it raises the picture by the banner's
/// height, and the crosshair with it, so that the doll's feet and her bear stay in sight.
class ClearOfBanner : public Component {
public:
    Ref<Camera> camera;
    Ref<Object> crosshair;  // on a screen-wide group; there need not be one
    float easing = 8;       // per second

private:
    void OnEnable() override;
    void OnFrame() override;
    void Shift(float share);

    float shift = 0;  // of the screen's height
};

/// Puts the on-foot camera behind the doll each time it comes back, after a drive, a ride or a flight, so that the
/// first view of her is over her shoulder and not through whatever she has just left.
class BehindHerOnReturn : public Component {
public:
    Ref<ThirdPersonOrbitCamBasic> orbit;
    float pitch = 0;  // degrees

private:
    // She is put in her place after her camera is switched on, so the turn waits for the next frame.
    void OnEnable() override { due = true; }
    void OnFrame() override;

    bool due = false;
};

/// Tips the on-foot camera down onto a prop that the doll walks up to, and turns it onto the prop once she stops,
/// so that the prop comes under the crosshair and the hand shows; it tips back as she walks on. A finger tipping the
/// view takes over until she has left.
class PropFraming : public Component {
public:
    Ref<ThirdPersonOrbitCamBasic> orbit;
    Ref<BasicBehaviour> walker;
    Ref<PlayerInteraction> hands;
    float reach = 3.2f;    // metres ahead of her
    float turnRate = 70;   // degrees per second
    float steepest = -50;  // degrees

private:
    void OnFrame() override;
    /// The collider of the prop in front of her that she is after, if any.
    Ref<Collider> PropAhead() const;
    /// Whether the camera sees the middle of the prop past the walls.
    bool InSight(const Collider& prop) const;
    bool FingerTipsView() const;

    bool assisting = false, leftToFinger = false;
    float restingPitch = 0;  // where the player had the view
};
