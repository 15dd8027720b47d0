/*
 * Carries a baby between the doll's hands and its bed, and offers her the button that fits the
 * zone she walks into. Entering a zone records its baby in PlayerInteraction and may show one
 * button; leaving hides that button and clears the record. The baby's own flags, isFed and
 * isBeingHeld, decide on entry whether the button appears.
 */
#include "gameplay/baby/baby_controller.h"

#include "gameplay/baby/ui_manager.h"
#include "gameplay/props/player_interaction.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

void BabyController::Feed() {
    if (isFed) return;
    isFed = true;
    animator->SetTrigger("Walk");
}

void BabyController::PickUp(Object& holdPosition) {
    // The parent comes first, because the local position and rotation that follow are measured
    // from it.
    GetObject().SetParent(holdPosition);
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation({});
    isBeingHeld = true;
    // Forces and gravity don't move a kinematic body, so the baby stays at the hold point while
    // she walks.
    Get<RigidBody>()->SetKinematic(true);
}

void BabyController::PutToSleep() {
    isBeingHeld = false;
    GetObject().SetParent(nullptr);
    RigidBody& body = *Get<RigidBody>();
    body.SetKinematic(true);
    body.useGravity = true;
    // The baby's own animator is optional, and may be another than the one in the `animator`
    // field, which gets the trigger.
    if (const Ref<Animator> own = Get<Animator>()) own->SetEnabled(true);
    if (animator) animator->SetTrigger("Sleep");
    Log().Info("Baby put to sleep");
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    const Ref<InteractionTrigger> zone = other.Get<InteractionTrigger>();
    if (!zone) return;
    PlayerInteraction& hands = *PlayerInteraction::Instance;
    hands.currentBaby = zone->babyRef;
    const BabyController& baby = *zone->babyRef;
    UIManager& ui = *UIManager::Instance;
    switch (zone->interactionType) {
        case InteractionType::BabyPickup:
            if (!baby.isBeingHeld) ui.ShowPickupBabyButton(true);
            break;
        case InteractionType::CribSleep:
            if (baby.isBeingHeld) ui.ShowPutBabyToSleepButton(true);
            break;
        case InteractionType::BabyFeed:
            if (hands.isHoldingFood && !baby.isFed) ui.ShowFeedButton(true);
            break;
    }
}

void PlayerTrigger::OnTriggerLeave(Collider& other) {
    const Ref<InteractionTrigger> zone = other.Get<InteractionTrigger>();
    if (!zone) return;
    UIManager& ui = *UIManager::Instance;
    switch (zone->interactionType) {
        case InteractionType::BabyPickup: ui.ShowPickupBabyButton(false); break;
        case InteractionType::CribSleep: ui.ShowPutBabyToSleepButton(false); break;
        case InteractionType::BabyFeed: ui.ShowFeedButton(false); break;
    }
    PlayerInteraction::Instance->currentBaby = nullptr;
}
