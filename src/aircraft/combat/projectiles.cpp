/*
 * Takes bullets and missiles from launch to impact. The collider comes on shortly after the start,
 * and from then on the contact handlers sort what was struck by its tag. Hurt passes damage to
 * turrets, while KnockLoose turns scenery into falling rubble. A missile follows one of two paths,
 * depending on whose it is, and the player's missiles also search a sphere around the impact.
 */
#include "aircraft/combat/projectiles.h"

#include "aircraft/combat/enemy_ai.h"
#include "aircraft/flight/airplane_controller.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"

namespace Aerovant {

namespace {

constexpr float armingTime = 0.1f, rubbleTime = 10;      // seconds
constexpr float damageRadius = 15, collapseRadius = 10;  // metres

bool HasAnyTag(const Object& object, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, object.tag) != tags.end();
}

/// The player, whatever she can ride, and every part of those.
bool IsIndispensable(const Object& object) {
    // Climbs from parent to parent until one matches or none is left, so an untagged wheel is
    // spared because of the Car above it.
    return HasAnyTag(object, {"Player", "Car", "Bikes", "Airplane"}) ||
           LayerMask{Layer::Player, Layer::Vehicle}.Has(object.GetLayer()) ||
           (object.Parent() && IsIndispensable(*object.Parent()));
}

}  // namespace

Routine Projectile::Arm() {
    co_await Seconds(armingTime);
    collider->SetEnabled(true);
    // The lifetime counts from arming, so a bullet that hits nothing goes about 3.1 seconds after
    // its start and a missile about 4.1.
    GetObject().DestroyAfter(lifetime);
}

void Projectile::Hurt(const Collider& enemy) const {
    if (const Ref<EnemyAI> turret = enemy.Get<EnemyAI>()) turret->GetDamage(DamagePower);
}

void Projectile::KnockLoose(Object& thing, float force, float radius, float upwardModifier) const {
    // A turret brought down with what collapses is destroyed as a turret, so that it leaves the radar and the count
    // of what is left on the range; loosened as rubble, it would fire on and then vanish uncounted.
    if (const Ref<EnemyAI> turret = thing.GetAbove<EnemyAI>()) {
        // Damage equal to the present health brings it to exactly 0. The check matters because a
        // blast can catch several parts of one turret.
        if (!turret->IsExploded()) turret->GetDamage(turret->Health);
        return;
    }
    const Ref<RigidBody> body = thing.Get<RigidBody>();
    if (!body || IsIndispensable(thing)) return;
    body->SetKinematic(false).useGravity = true;
    body->AddExplosionForce(force, GetObject().Position(), radius, upwardModifier);
    thing.DestroyAfter(rubbleTime);
}

void BulletScript::OnContactBegin(const Contact& contact) {
    Object& other = contact.other.GetObject();
    if (!HasAnyTag(other, {"Ground", "Enemy", "Collapsable"})) return;
    GetScene().Spawn(explosionPrefab, GetObject().Position(), Euler(-90, 0, 0));
    if (other.HasTag("Collapsable")) KnockLoose(other, 10, 1, 1);
    if (other.HasTag("Enemy")) Hurt(contact.other);
    GetObject().Destroy();
}

void MissileScript::OnContactBegin(const Contact& contact) {
    isEnemyMissile ? HitAsEnemy(contact.other) : HitAsPlayer(contact.other);
}

void MissileScript::HitAsEnemy(const Collider& other) {
    if (!HasAnyTag(other.GetObject(), {"Ground", "Airplane"})) return;
    LeaveTrail();
    if (other.HasTag("Airplane") && AirplaneController::Instance) AirplaneController::Instance->GetDamage(DamagePower);
    Explode();
}

void MissileScript::HitAsPlayer(const Collider& other) {
    const Vec3 centre = GetObject().Position();
    if (HasAnyTag(other.GetObject(), {"Ground", "Enemy", "Chef", "SceneObject"})) {
        LeaveTrail();
        // Damage does not fall off with distance: a turret caught at the edge loses as much as one
        // at the centre.
        for (const Ref<Collider>& caught : Physics().OverlapSphere(centre, damageRadius))
            if (caught->HasTag("Enemy")) Hurt(*caught);
        Explode();
    } else if (other.HasTag("Collapsable")) {
        // The sphere is not filtered by tag; KnockLoose decides what becomes of each thing caught.
        for (const Ref<Collider>& caught : Physics().OverlapSphere(centre, collapseRadius))
            KnockLoose(caught->GetObject(), 100, collapseRadius, 3);
        Explode();
    }
}

// Cuts the trail loose so that it is no longer attached when Explode destroys the missile. A
// missile may have no trail.
void MissileScript::LeaveTrail() {
    if (particle_following) particle_following->SetParent(nullptr);
}

void MissileScript::Explode() {
    GetScene().Spawn(explosionPrefab, GetObject().Position());
    GetObject().Destroy();
}

}  // namespace Aerovant
