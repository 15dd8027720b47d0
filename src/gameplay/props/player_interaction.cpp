/*
 * While the hands are empty, a ray through the middle of the view picks `currentInteractable` each
 * frame; while something is held, that choice stays frozen and means the held prop. A throw press
 * starts `ThrowObject`, which in turn starts the prop's own routine and records it in `flights`.
 * Hands and prop run on separate clocks: the hands are free after half a second, the prop goes
 * home after two.
 */
#include "gameplay/props/player_interaction.h"

#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/food.h"
#include "gameplay/props/interactable.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "platform/ui/off_screen_indicator.h"

void PlayerInteraction::OnCreate() {
    Instance = this;
    missionHandler = GetScene().Find<MissionHandler>();
}

void PlayerInteraction::OnFrame() {
    if (!isHoldingObject) CheckForInteractables();
    UpdateUI();
}

void PlayerInteraction::CheckForInteractables() {
    const Ray ray = playerCamera->ViewportRay({0.5f, 0.5f});
    const auto hit = Physics().Raycast(ray, interactionDistance, interactableLayers);
    currentInteractable = hit && hit->collider->HasTag("props") ? hit->collider->Get<Interactable>() : nullptr;
}

void PlayerInteraction::UpdateUI() {
    crosshair->color = currentInteractable ? Color::green : isHoldingObject ? Color::yellow : Color::white;
    pickupButton->SetActive(currentInteractable && !isHoldingObject);
    throwButton->SetActive(isHoldingObject);
}

void PlayerInteraction::OnPickupPressed() {
    if (!currentInteractable || isHoldingObject) return;
    animator->SetBool("IsPickingUp", true);
    isHoldingObject = true;
    isHoldingFood = currentInteractable->isFood;
    // A prop can be taken again while its last throw still waits out its two seconds. That routine
    // would otherwise pull it out of the hands and back to its place.
    CancelFlightsOf(currentInteractable);
    currentInteractable->Pickup(*PickPos);

    Object& prop = currentInteractable->GetObject();
    // Food is judged twice: `isFood` decides whether it can be fed, the name whether missions hear
    // of it and its marker goes out.
    if (!missionHandler || !IsFoodName(prop.name)) return;
    missionHandler->CheeseMissionCheck(prop, "pickup");
    if (const Ref<Target> marker = prop.Get<Target>()) marker->SetEnabled(false);
}

void PlayerInteraction::OnThrowPressed() {
    if (isHoldingObject && currentInteractable) StartRoutine(ThrowObject());
}

Routine PlayerInteraction::ThrowObject() {
    if (ThrowParticle) ThrowParticle->SetActive(true);
    animator->SetBool("IsPickingUp", false);
    throwing = true;
    const Vec3 aim = playerCamera->GetObject().Forward();
    // With the default values the force is 70 * 0.2 = 14.
    flights.push_back(
        {currentInteractable, StartRoutine(currentInteractable->Throws(aim, throwForce * sizeScaleFactor))});

    co_await Seconds(0.5f);
    // With presses at 0 s and 0.3 s, the first routine frees the hands at 0.5 s and the second
    // finds `throwing` false at 0.8 s.
    if (throwing) FreeHands();  // after a double press, the hands may hold something new by now
}

void PlayerInteraction::FreeHands() {
    if (ThrowParticle) ThrowParticle->SetActive(false);
    currentInteractable = nullptr;
    isHoldingObject = isHoldingFood = throwing = false;
}

void PlayerInteraction::CancelFlightsOf(Ref<Interactable> prop) {
    for (const Flight& flight : flights)
        if (flight.prop == prop) Cancel(flight.routine);
    std::erase_if(flights, [&](const Flight& flight) { return flight.prop == prop; });
}

// Switching off ends the routines, so what they had left to do is done at once.
void PlayerInteraction::OnDisable() {
    if (GetObject().IsActive()) return;
    // The list is emptied before the loop, and may include props whose routine has already ended.
    for (const Flight& flight : std::exchange(flights, {}))
        if (flight.prop) flight.prop->ReturnToRest();
    if (throwing) FreeHands();
}
