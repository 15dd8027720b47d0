/*
 * Runs a turret frame by frame: while it has health and the plane is within range it fires and
 * turns its launcher, and in other frames it patrols. Shots and patrol decisions are paced by
 * remembered times. Damage comes in through GetDamage, and the first hit that leaves no health
 * frees the pieces and takes the turret off the radar.
 */
#include "aircraft/combat/enemy_ai.h"

#include "aircraft/flight/airplane_controller.h"
#include "aircraft/hud/radar_system.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Aerovant {

namespace {
constexpr float missileImpulse = 120, aimAbove = 5;
}

void EnemyAI::OnStart() { agent = Get<NavAgent>(); }

void EnemyAI::OnFrame() {
    if (AirplaneController::Instance && Health > 0) {
        const Vec3 plane = AirplaneController::Instance->GetObject().Position();
        if (glm::distance(plane, GetObject().Position()) < Range) {
            FireAt(plane);
            return AimAt(plane);
        }
    }
    Patrol();
}

void EnemyAI::FireAt(Vec3 plane) {
    if (Time().Now() <= LastFiring_Time + Firing_Interval) return;
    LastFiring_Time = Time().Now();
    // Accuracy 5 draws an offset between -5 and 5 for each axis, so the height aimed at lies 0 to
    // 10 above the plane.
    const auto stray = [this] { return Chance().Range(Accuracy - 10, 10 - Accuracy); };
    const Vec3 muzzle = Firing_Point->Position(), aim = plane + Vec3{stray(), aimAbove + stray(), stray()};
    Object& missile = GetScene().Spawn(EnemyMissile, muzzle, LookRotation(aim - muzzle));
    missile.GetBelow<RigidBody>()->AddForce(missile.Forward() * missileImpulse, ForceMode::Impulse);
}

void EnemyAI::AimAt(Vec3 plane) {
    const Quat onTarget = LookRotation(plane - MissileLauncher->Position());
    // The launcher closes 2 percent of the remaining angle in a frame of 0.02 seconds. FireAt
    // works out its own direction, so this lag does not turn the shot.
    MissileLauncher->SetRotation(Slerp(MissileLauncher->Rotation(), onTarget, Time().Delta()));
}

void EnemyAI::Patrol() {
    if (isPatrolling && target &&
        glm::distance(GetObject().Position(), target->Position()) <= agent->stoppingDistance) {
        target = nullptr;
        agent->stopped = true;
    }
    if (Time().Now() <= LastTimeDecision + DecisionPeriod) return;
    // Stored before the draw, so deciding to stay put also uses up the period.
    LastTimeDecision = Time().Now();
    if (isPatrolling && !target && Chance().Int(0, 2) == 1 && !PatrollingPoints.empty()) {
        target = Chance().Pick(PatrollingPoints);
        agent->SetDestination(target->Position());
    }
}

void EnemyAI::GetDamage(int Damage) {
    Health -= Damage;
    // The flag flips on the first fatal hit, so later hits cannot start the collapse again.
    if (Health <= 0 && !std::exchange(isExploded, true)) FallApart();
}

void EnemyAI::FallApart() {
    SpritePointer->SetActive(false);
    MainCollider->SetTrigger();
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(true);
    for (const Ref<RigidBody>& piece : GetObject().GetAllBelow<RigidBody>()) Fling(*piece);
    if (RadarSystem::Instance) RadarSystem::Instance->RemoveTarget(GetObject());
    GetObject().DestroyAfter(6);
}

void EnemyAI::Fling(RigidBody& piece) {
    const auto roll = [this](int min, int end) { return static_cast<float>(Chance().Int(min, end)); };
    piece.SetKinematic(false).useGravity = true;
    const float force = roll(5, 20), radius = roll(5, 15), lift = roll(2, 4);
    piece.AddExplosionForce(force, piece.GetObject().Position(), radius, lift, ForceMode::Impulse);
    piece.AddRelativeTorque({roll(-5, 5), roll(-5, 5), roll(-5, 5)}, ForceMode::Impulse);
    piece.GetObject().DestroyAfter(5);
}

}  // namespace Aerovant
