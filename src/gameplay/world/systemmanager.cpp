/*
 * Runs the doll's life on foot: switching her and her view on and off, the phone, the coins and
 * the fail sequence. `OnEnable` publishes the instance as `ins`, which code such as
 * `Interactable::Throws` uses without a check, so it has to come first. Being caught goes through
 * `Fail`, which hides her and schedules `faildone` three seconds later; the bike course calls
 * `faildone` directly after its own delay.
 */
#include "gameplay/world/systemmanager.h"

#include "frontend/panel_manager.h"
#include "gameplay/props/detect_manager.h"
#include "gameplay/world/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "services/firebase_handler.h"

void Systemmanager::OnEnable() {
    ins = this;
    PlayerOn();
    detectManager = GetScene().Find<DetectManager>();
    soundManager = GetScene().Find<SoundManager>();
    panelManager = GetScene().Find<PanelManager>();
    SendEvent("Plombix_GamePlay_");
}

void Systemmanager::PlayerOn() {
    Player->SetPosition(Chance().Pick(PlayerPos)->Position());
    Player->SetRotation(Chance().Pick(PlayerPos)->Rotation());
    for (const Ref<Object>& part : {Player, PlayerCamera, PlayerUI, BearAi}) part->SetActive(true);
    soundManager->GamePlayClip(SoundManager::onFootMusic);
}

void Systemmanager::PlayerOff() {
    for (const Ref<Object>& part : {Player, PlayerCamera, PlayerUI, BearAi}) part->SetActive(false);
}

void Systemmanager::SetMainPlayerRigidbody() { Player->Get<RigidBody>()->interpolate = true; }

void Systemmanager::Mobile() {
    // Toggles between 0 and 1; with another value the press does nothing.
    if (mblno == 1) {
        mblno = 0;
        MobileAnimator->Play("mbloff");
    } else if (mblno == 0) {
        mblno = 1;
        MobileAnimator->Play("mblon");
        SendEvent("Doll_mblon_");
    }
}

void Systemmanager::DollEconomy(int addcoin) {
    const int balance = Store().AddInt("DollCoin", addcoin);
    // The label takes the balance that the store returns, so no second count is kept here.
    CoinText->text = std::to_string(balance);
}

void Systemmanager::Fail() {
    PunchParticle->SetActive(true);
    // `BearAi` stays on here, unlike in `PlayerOff`.
    for (const Ref<Object>& part : {Player, PlayerCamera, PlayerUI}) part->SetActive(false);
    SendEvent("Plombix_fail");
    After(3, &Systemmanager::faildone);
}

void Systemmanager::faildone() {
    panelManager->FailPanel->SetActive(true);
    KillCutscene->SetActive(false);
    PunchParticle->SetActive(false);
    panelManager->admint = 40;  // low enough for the pacing check to let an ad through
    panelManager->AdsCalling();
}
