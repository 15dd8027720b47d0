/*
 * Turns the fire states of the flight HUD and the mission handler into shots on each physics step.
 * Both guns pass through TakeRound, which checks ammunition and cooldown, takes the round and
 * updates the HUD; then a sound plays and a projectile leaves with the gun's damage written into
 * it. Pickups of either kind share Restock.
 */
#include "aircraft/combat/gun_controller.h"

#include "aircraft/combat/projectiles.h"
#include "aircraft/hud/game_canvas.h"
#include "gameplay/missions/mission_handler.h"
#include "platform/core/scene.h"
#include "platform/graphics/particle_effect.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"

namespace Aerovant {

namespace {
constexpr float bulletImpulse = 20, missileImpulse = 25;
}

void GunController::OnStep() {
    if (GameCanvas::Instance) FiringProcess(GameCanvas::Instance->isFiringUpdate);
    if (MissionHandler::ins) FiringProcessCar(MissionHandler::ins->isFiringUpdate);
}

void GunController::FiringProcess(int fireState) {
    if (fireState == 1) Fire_MachineGun();
    if (fireState == -1) Fire_Missile();
}

void GunController::Fire_MachineGun() {
    if (!TakeRound(Ammo_Machinegun, LastTime_Machinegun_Fire, Machinegun_Firing_Interval)) return;
    AudioSource_Gun->PlayOneShot(AudioClip_Machinegun_Fire);
    Launch(Bullet_Machinegun, *FiringPoint_Machinegun, bulletImpulse).Get<BulletScript>()->DamagePower =
        Damage_Machinegun;
}

void GunController::Fire_Missile() {
    if (!TakeRound(Ammo_Missile, LastTime_Missile_Fire, Missile_Firing_Interval)) return;
    AudioSource_Gun->PlayOneShot(AudioClip_Missile_Fire);
    // The index goes up before it is used, so the launch points run 1, 0, 1 and so on. The same
    // number picks the firing effect, which ties the order of the two lists together.
    const int side = ++Missile_Firing_Point_Index % 2;
    Launch(Bullet_Missile, *FiringPoints_Missiles.at(side), missileImpulse).Get<MissileScript>()->DamagePower =
        Damage_Missile;
    Particle_Missile_Firing_Explosion.at(side)->Play();
}

bool GunController::TakeRound(int& ammo, double& lastShot, float interval) {
    // A refusal changes nothing, so a held trigger does not push the cooldown back. Equality
    // counts as too soon: even with an interval of 0, a gun cannot fire twice at one clock reading
    // when both sources ask for it.
    if (ammo <= 0 || Time().Now() <= lastShot + interval) return false;
    lastShot = Time().Now();
    --ammo;
    ShowAmmo();
    return true;
}

Object& GunController::Launch(const Template& projectile, const Object& muzzle, float impulse) {
    Object& shot = GetScene().Spawn(projectile, muzzle.Position(), muzzle.Rotation());
    shot.GetBelow<RigidBody>()->AddForce(muzzle.Forward() * impulse, ForceMode::Impulse);
    return shot;
}

void GunController::Add_Ammo_MachineGun(int Amount, const AudioClipPtr& clip) {
    Restock(Ammo_Machinegun, Amount, *GameCanvas::Instance->Text_Ammo_Machinegun, clip);
}

void GunController::Add_Ammo_Missile(int Amount, const AudioClipPtr& clip) {
    Restock(Ammo_Missile, Amount, *GameCanvas::Instance->Text_Ammo_Missile, clip);
}

void GunController::Restock(int& ammo, int amount, Text& count, const AudioClipPtr& clip) {
    // Ammunition has no upper limit here: 50 rounds picked up with 220 left make 270.
    ammo += amount;
    ShowAmmo();
    count.style.color = Color::green;
    AudioSource_Gun->PlayOneShot(clip);
}

void GunController::ShowAmmo() const {
    const Ref<GameCanvas> hud = GameCanvas::Instance;
    if (!hud || !hud->IsRunning()) return;  // a car's shots are no business of a parked plane's
    hud->Text_Ammo_Machinegun->text = std::to_string(Ammo_Machinegun);
    hud->Text_Ammo_Missile->text = std::to_string(Ammo_Missile);
}

}  // namespace Aerovant
