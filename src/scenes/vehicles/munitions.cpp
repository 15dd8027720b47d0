/*
 * Makes the templates for bullets, missiles and the bursts they leave behind. ProjectileTemplate
 * sets up what all shots share, then hands the new object and its collider to a callback that adds
 * the bullet or missile script. Each script is given a burst template for its explosion. A missile
 * also carries a smoke trail as a child, which stops smoking once it is detached and has a timer
 * of its own to clear it away.
 */
#include "scenes/vehicles/munitions.h"

#include "aircraft/combat/projectiles.h"
#include "art/aircraft/planes.h"
#include "gameplay/world/offobject.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_effect.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/world/world.h"

using namespace Aerovant;

namespace {

/// A missile's smoke trail stops where the missile blew up, and fades there.
class SettlesWhenLeft : public Component {
public:
    Ref<ParticleEffect> smoke;

private:
    // Runs on any change of parent, so the check lets only a detached trail stop; moving it under
    // another object keeps it smoking.
    void OnReparented() override {
        if (!GetObject().Parent()) smoke->Stop();
    }
};

Template ProjectileTemplate(const std::string& name, const MeshPtr& mesh, float mass, float radius, Layer layer,
                            const std::function<void(Object&, Collider&)>& arm) {
    // Captures by value, since the template is run long after the name, mesh and callback passed
    // in may be gone.
    return {name, [=](Object& shot) {
                // Only the exact name "Bullet" gives the bullet tag; "Missile" and "EnemyMissile"
                // both end up tagged as missiles.
                shot.SetTag(name == "Bullet" ? "Bullet" : "Missile").SetLayer(layer);
                shot.Add<MeshRenderer>(mesh).castsShadow = false;
                RigidBody& body = shot.Add<RigidBody>();
                body.mass = mass;
                body.useGravity = false;
                body.interpolate = false;
                Collider& collider = shot.Add<Collider>(Shape::Sphere(radius));
                // Until something enables the collider, the shot passes through everything. The
                // script receives it through the callback.
                collider.SetEnabled(false);
                arm(shot, collider);
            }};
}

}  // namespace

Template Burst(const std::string& name, Effect effect, float scale, Sound sound, float seconds) {
    return {name, [=](Object& burst) {
                Object& effectObject = burst.AddChild("Effect");
                effectObject.SetLocalScale(Vec3(scale));
                AddEffect(effectObject, effect);
                // Scale doubles as loudness, capped at full volume: 0.8 plays at 0.8, 1.2 at 1.
                AddJingle(burst, sound).volume = std::min(1.0f, scale);
                offobject& timer = burst.Add<offobject>();
                timer.destory = true;
                timer.time = seconds;
            }};
}

Template BulletTemplate(Assets& assets, float mass) {
    return ProjectileTemplate("Bullet", BulletMesh(assets), mass, 0.2f, Layer::Projectile,
                              [](Object& shot, Collider& collider) {
                                  BulletScript& bullet = shot.Add<BulletScript>();
                                  bullet.collider = collider;
                                  bullet.explosionPrefab = Burst("BulletHit", Effect::DustPuff, 0.8f, Sound::Hit, 1);
                              });
}

Template MissileTemplate(Assets& assets, bool enemy, float mass) {
    // Zero or less, including the default argument, picks the usual mass for the side: 3.5 for the
    // enemy, 0.3 for the player.
    if (mass <= 0) mass = enemy ? 3.5f : 0.3f;
    return ProjectileTemplate(enemy ? "EnemyMissile" : "Missile", MissileMesh(assets, enemy), mass, 0.35f,
                              enemy ? Layer::Enemy : Layer::Projectile, [enemy](Object& shot, Collider& collider) {
                                  MissileScript& missile = shot.Add<MissileScript>();
                                  missile.collider = collider;
                                  missile.isEnemyMissile = enemy;
                                  if (enemy) missile.DamagePower = 15;  // a plane takes a good many
                                  missile.explosionPrefab = Burst("MissileBlast", Effect::Explosion,
                                                                  enemy ? 0.8f : 1.2f, Sound::Explosion, 2.5f);
                                  Object& trail = shot.AddChild("Trail", Vec3(0, 0, -0.5f));
                                  trail.Add<SettlesWhenLeft>().smoke = AddEffect(trail, Effect::Smoke);
                                  // The timer sits on the trail, not the missile, so a trail left
                                  // behind still clears itself.
                                  offobject& timer = trail.Add<offobject>();
                                  timer.destory = true;
                                  timer.time = 6;
                                  missile.particle_following = trail;
                              });
}
