/*
 * Handles the baby buttons and reports contacts to the missions. The three presses act on
 * `currentBaby` and do nothing without one; its `isFed` and `isBeingHeld` flags help decide which
 * press is allowed. Feeding uses up the food taken through `OnPickupPressed` and leaves the hands
 * empty, while carrying the baby shares `PickPos` and the animator flag but does not set
 * `isHoldingObject`.
 */
#include "gameplay/baby/baby_controller.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/food.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/player_interaction.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/ui/off_screen_indicator.h"
#include "taskmode/movers.h"

namespace {

constexpr float mealTime = 7;  // seconds until fed food is gone

/// What the baby leaves of its meal is no prop any more: taken up again, it would vanish from her hands.
constexpr const char* eatenTag = "Eaten";

}  // namespace

void PlayerInteraction::OnFeedPressed() {
    if (!currentBaby || !isHoldingFood || currentBaby->isFed) return;
    const Ref<Interactable> food = currentInteractable;
    if (missionHandler && food && IsFoodName(food->GetObject().name))
        missionHandler->CheeseMissionCheck(food->GetObject(), "feed");
    if (food && foodDropPoint) {
        Object& meal = food->GetObject();
        // Detached first, so that the meal no longer follows the hand it was parented to.
        meal.SetParent(nullptr);
        meal.SetPosition(foodDropPoint->Position());
        // `Pickup` switched the collider off; this switches it on again.
        food->EnablePhysics(true);
        // `CheckForInteractables` accepts the tag `props` alone, so the new tag keeps the meal
        // from being chosen again.
        meal.SetTag(eatenTag);
    }
    if (missionHandler) missionHandler->BabyPickupSleepCheck(currentBaby->GetObject(), "pickup");
    currentBaby->Feed();
    animator->SetBool("IsPickingUp", false);
    if (food) food->GetObject().DestroyAfter(mealTime);
    currentInteractable = nullptr;
    isHoldingObject = isHoldingFood = false;
    UIManager::Instance->ShowFeedButton(false);
}

void PlayerInteraction::OnPickupBabyPressed() {
    if (!currentBaby || currentBaby->isBeingHeld) return;
    animator->SetBool("IsPickingUp", true);
    currentBaby->PickUp(*PickPos);
    Object& baby = currentBaby->GetObject();
    if (missionHandler) missionHandler->BabyPickupSleepCheck(baby, "pickup");
    if (const Ref<Target> marker = baby.Get<Target>()) marker->SetEnabled(false);
    if (const Ref<Animator> own = baby.Get<Animator>()) own->SetEnabled(false);
    // The marker and the animator are optional, but the agent and the patrol are used unchecked,
    // so a baby needs both. Left on, they could go on steering it while it is carried.
    baby.Get<NavAgent>()->SetEnabled(false);
    baby.Get<WaypointPatrol>()->SetEnabled(false);
    UIManager::Instance->ShowPickupBabyButton(false);
    pickupButton->SetActive(false);
}

void PlayerInteraction::OnPutBabyToSleepPressed() {
    if (!currentBaby || !currentBaby->isBeingHeld) return;
    animator->SetBool("IsPickingUp", false);
    currentBaby->PutToSleep();
    if (missionHandler) missionHandler->BabyPickupSleepCheck(currentBaby->GetObject(), "sleep");
    UIManager::Instance->ShowPutBabyToSleepButton(false);
}

void PlayerInteraction::OnContactBegin(const Contact& contact) {
    if (!Instance) return;
    Object& other = contact.other.GetObject();
    // The handler comes from `Instance`, but the object reported is the one this component sits
    // on, which may be another.
    const Ref<MissionHandler> missions = Instance->missionHandler;
    Object& self = GetObject();
    if (other.HasTag("Cat")) {
        Log().Info("Object hit the cat!");
        if (missions) missions->CatHitByObject(self);
    }
    if (other.HasTag("Doctor")) {
        Log().Info("Object hit the Doctor!");
        if (missions) missions->DoctorHitByObject(self);
    }
    if (other.HasTag("Chef")) {
        Log().Info("Object hit the Chef!");
        if (missions) missions->ChefHitByObject(self);
    }
    if (other.HasTag("Player")) pickupButton->SetActive(true);
}
