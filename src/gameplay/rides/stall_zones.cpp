/*
 * Launches and pays the player on a jumping pad, and swaps marker and button at the drum kit; both
 * react to the tag `Player` alone.
 */
#include "gameplay/rides/stall_zones.h"

#include "gameplay/baby/ui_manager.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"

void JumpingPad::OnEnable() { systemmanager = GetScene().Find<Systemmanager>(); }

void JumpingPad::OnTriggerEnter(Collider& other) {
    Object& jumper = other.GetObject();
    if (!jumper.HasTag("Player")) return;
    Log().Info("Jump");
    RigidBody& body = *jumper.Get<RigidBody>();
    // Flattened first, so that falling speed does not eat into the launch.
    body.SetVelocity(Flat(body.Velocity()));
    body.AddForce(Axis::up * jumpforce, ForceMode::Impulse);
    // Kept for this pad's next launch, with no upper limit: 2500, 2550, 2600 and so on.
    jumpforce += 50;
    SoundManager::ins->OneTimePlay(SoundManager::JumpingPad);
    systemmanager->CoinParticle->SetActive(true);
    systemmanager->DollEconomy(5);
}

void DrumTrigger::Offer(const Collider& other, bool offered) {
    if (!other.HasTag("Player")) return;
    Particle->SetActive(!offered);
    UIManager::Instance->drumButton->SetActive(offered);
}
