#pragma once

#include "platform/core/object.h"

namespace Aerovant {

/// What bullets and missiles share: harmless until they are clear of the gun, and gone after a while.
class Projectile : public Component {
public:
    Template explosionPrefab;
    int DamagePower;
    Ref<Collider> collider;  // authored disabled

protected:
    Projectile(int damage, float lifetime) : DamagePower(damage), lifetime(lifetime) {}

    void Hurt(const Collider& enemy) const;
    /// Hands something with a body of its own to gravity, with a push away from here, and clears it away later.
    void KnockLoose(Object& thing, float force, float radius, float upwardModifier) const;

private:
    void OnStart() override { StartRoutine(Arm()); }
    Routine Arm();

    float lifetime;  // seconds, once armed
};

class BulletScript : public Projectile {
public:
    BulletScript() : Projectile(5, 3) {}

private:
    void OnContactBegin(const Contact& contact) override;
};

class MissileScript : public Projectile {
public:
    MissileScript() : Projectile(25, 4) {}

    Ref<Object> particle_following;  // the trail
    bool isEnemyMissile = false;

private:
    void OnContactBegin(const Contact& contact) override;
    void HitAsEnemy(const Collider& other);
    void HitAsPlayer(const Collider& other);
    void LeaveTrail();
    void Explode();
};

}  // namespace Aerovant
