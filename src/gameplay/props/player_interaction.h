#pragma once

#include "platform/core/object.h"

class Animator;
class BabyController;
class Camera;
class Image;
class Interactable;
class MissionHandler;

/// Lets the doll take the prop under the crosshair and throw it where the camera looks.
class PlayerInteraction : public Component {
public:
    static inline Ref<PlayerInteraction> Instance;

    Ref<Camera> playerCamera;
    Ref<Animator> animator;
    Ref<Image> crosshair;
    Ref<Object> pickupButton, throwButton;
    Ref<Object> PickPos;
    Ref<Object> ThrowParticle;      // may be empty
    float interactionDistance = 5;  // metres from the camera
    float throwForce = 70;
    float sizeScaleFactor = 0.2f;
    LayerMask interactableLayers;

    Ref<Interactable> currentInteractable;  // aimed at, or held
    bool isHoldingObject = false;
    bool isHoldingFood = false;
    Ref<MissionHandler> missionHandler;
    Ref<BabyController> currentBaby;  // whose zone the doll is in
    Ref<Object> foodDropPoint;        // where fed food is put down

    void CheckForInteractables();
    void UpdateUI();
    void OnPickupPressed();
    void OnThrowPressed();
    Routine ThrowObject();

    // Looking after a baby (player_interaction_baby.cpp)

    void OnFeedPressed();
    void OnPickupBabyPressed();
    void OnPutBabyToSleepPressed();

private:
    /// A prop on its way, and the routine that will put it back.
    struct Flight {
        Ref<Interactable> prop;
        Ticket routine;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;

    void CancelFlightsOf(Ref<Interactable> prop);
    void FreeHands();

    std::vector<Flight> flights;
    bool throwing = false;  // the prop has left the hands, which are not free yet
};
