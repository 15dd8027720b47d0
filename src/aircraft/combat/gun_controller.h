#pragma once

#include "aircraft/rig_part.h"
#include "platform/audio/audio_source.h"

class ParticleEffect;
class Text;

namespace Aerovant {

/// The machine gun and missile launchers of a plane or a car. It answers the flight HUD and the car's buttons alike.
class GunController : public RigPart<GunController> {
public:
    Template Bullet_Machinegun;
    Ref<Object> FiringPoint_Machinegun;
    float Machinegun_Firing_Interval = 0;  // seconds
    AudioClipPtr AudioClip_Machinegun_Fire;

    Template Bullet_Missile;
    std::vector<Ref<Object>> FiringPoints_Missiles;  // two, used in turn
    float Missile_Firing_Interval = 0;
    AudioClipPtr AudioClip_Missile_Fire;
    std::vector<Ref<ParticleEffect>> Particle_Missile_Firing_Explosion;  // one for each launch point

    int Ammo_Machinegun = 240, Ammo_Missile = 20;
    int Damage_Machinegun = 0, Damage_Missile = 0;
    Ref<AudioSource> AudioSource_Gun;

    // A fire state is 1 for the machine gun, -1 for a missile and 0 for neither.
    void FiringProcess(int fireState);
    void FiringProcessCar(int fireState) { FiringProcess(fireState); }
    void Fire_MachineGun();
    void Fire_Missile();
    void Add_Ammo_MachineGun(int Amount, const AudioClipPtr& clip);
    void Add_Ammo_Missile(int Amount, const AudioClipPtr& clip);
    /// Writes both counts on the flight HUD, if that is showing.
    void ShowAmmo() const;

private:
    void OnStep() override;
    /// Takes one round if the weapon is loaded and has cooled down.
    bool TakeRound(int& ammo, double& lastShot, float interval);
    Object& Launch(const Template& projectile, const Object& muzzle, float impulse);
    void Restock(int& ammo, int amount, Text& count, const AudioClipPtr& clip);

    double LastTime_Machinegun_Fire = 0, LastTime_Missile_Fire = 0;
    int Missile_Firing_Point_Index = 0;
};

}  // namespace Aerovant
