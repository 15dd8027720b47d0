#pragma once

#include "platform/core/object.h"

class Animator;

/// A baby in the open world, who can be fed, carried about and put to bed.
class BabyController : public Component {
public:
    bool isFed = false;
    bool isBeingHeld = false;
    Ref<Animator> animator;  // hears "Walk" and "Sleep"

    void Feed();
    void PickUp(Object& holdPosition);
    void PutToSleep();
};

enum class InteractionType { BabyPickup, CribSleep, BabyFeed };

/// A zone about a baby, its crib or its high chair, which tells the doll what she can do there.
class InteractionTrigger : public Component {
public:
    InteractionType interactionType = InteractionType::BabyPickup;
    Ref<BabyController> babyRef;
};

/// The doll's side of the baby zones: it offers the button that fits.
class PlayerTrigger : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
};
