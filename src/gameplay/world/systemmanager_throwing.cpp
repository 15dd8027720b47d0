/*
 * Picks up the detected prop and throws it. PickFunction starts the animation, and a second later
 * `pick` puts the prop in the hand. ThrowObject then starts ThrowObjectWait, which launches the
 * prop and returns it to `savepos` after two seconds. The steps share `detectobject`, which may
 * become empty between them, so each looks at it again.
 */
#include "gameplay/props/detect_manager.h"
#include "gameplay/props/player_interaction.h"
#include "gameplay/props/throw_hurdle.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "services/firebase_handler.h"

void Systemmanager::PickFunction() {
    if (!detectManager || !detectManager->detectobject) return;  // nothing on offer, or it is gone

    PlayerAnimator->Play("picked");
    PlayerAnimator->SetBool("IsPickingUp", true);
    detectManager->detectobject->Get<Collider>()->SetEnabled(false);
    detectManager->PickBtn->SetActive(false);
    // Stays true until EndPick, so ThrowObject can tell a prop that vanished from a press with
    // nothing picked.
    boolpick = true;
    After(1, &Systemmanager::pick);
}

void Systemmanager::pick() {
    const Ref<Object> prop = detectManager->detectobject;
    if (!prop) return DropWhatVanished();

    prop->SetParent(PickPos);
    prop->MoveTo(*PickPos);
    PlayerAim->SetActive(true);
    prop->Get<ThrowHurdle>()->hurdlestatic = false;
    detectManager->ThrowBtn->SetActive(true);
    SendEvent("Plombix_Pick");
}

void Systemmanager::ThrowObject() {
    if (!detectManager->detectobject) {
        if (boolpick) DropWhatVanished();
        return;
    }
    detectManager->ThrowBtn->SetActive(false);
    PlayerAim->SetActive(false);
    SendEvent("Plombix_Throw");
    StartRoutine(ThrowObjectWait());
}

Routine Systemmanager::ThrowObjectWait() {
    const Ref<Object> prop = detectManager->detectobject;
    if (!prop) co_return;
    prop->SetParent(nullptr);
    const Ref<RigidBody> body = prop->Get<RigidBody>();
    if (!body) co_return;

    prop->Get<Collider>()->SetEnabled(true);
    body->useGravity = true;
    // A kinematic body ignores forces, so this has to come before the push.
    body->SetKinematic(false);
    const Vec3 aim = PlayerInteraction::Instance->playerCamera->GetObject().Forward();
    // Looking level, the impulse is 14 forward and 4 up, which makes an arc.
    body->AddForce(aim * 14.0f + Axis::up * 4.0f, ForceMode::Impulse);
    soundManager->OneTimePlay(SoundManager::Throw);
    ThrowParticle->SetActive(true);
    PlayerAnimator->SetBool("IsPickingUp", false);

    co_await Seconds(2);

    // The prop may have been destroyed during the wait; then only the pick is ended.
    if (prop) prop->MoveTo(*detectManager->savepos);
    detectManager->ThrowBtn->SetActive(false);
    if (prop) {
        body->useGravity = true;
        body->SetKinematic(true);
        if (const Ref<ThrowHurdle> marker = prop->Get<ThrowHurdle>()) marker->hurdlestatic = true;
    }
    EndPick();
}

void Systemmanager::EndPick() {
    detectManager->detectobject = nullptr;
    boolpick = false;
}

// Puts the buttons, aim and animation back without touching the prop, which no longer exists.
void Systemmanager::DropWhatVanished() {
    detectManager->ThrowBtn->SetActive(false);
    PlayerAim->SetActive(false);
    PlayerAnimator->SetBool("IsPickingUp", false);
    EndPick();
}
