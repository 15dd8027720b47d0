/*
 * Walks a character between patrol points with a rest at each, and turns it on the player when a
 * live prop hits it. Each frame a running chase becomes an attack, a pursuit or a return to
 * patrol, depending on distance; outside a chase, arriving at a point starts the wait that leads
 * to the next. A hit lowers Health and starts a short reaction, which then raises isChasing and
 * starts the timer that limits the chase. When Health runs out the character faints, and the level
 * is completed a few seconds later.
 */
#include "gameplay/characters/enemy_ai.h"

#include <limits>

#include "frontend/panel_manager.h"
#include "gameplay/characters/hit_report.h"
#include "gameplay/props/throw_hurdle.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/ui/slider.h"

namespace {

constexpr float chaseSpeed = 10, speedAfterChase = 3.5f;  // metres a second
constexpr float longestChase = 10;                        // seconds
constexpr int knockOutReward = 100;

}  // namespace

void EnemyAI::OnStart() {
    soundManager = GetScene().Find<SoundManager>();
    systemmanager = GetScene().Find<Systemmanager>();
    panelManager = GetScene().Find<PanelManager>();
    agent = Get<NavAgent>();
    animator = Get<Animator>();
    MoveToNextPatrolPoint();
    BearHealth->SetValue(Health);
}

void EnemyAI::OnFrame() {
    if (isChasing) {
        // Away on a ride or in a vehicle, she has left her on-foot self behind: she is out of reach as surely as
        // when she outruns the chase.
        const float distance = player->IsActive() ? glm::distance(GetObject().Position(), player->Position())
                                                  : std::numeric_limits<float>::infinity();
        // The nearer range has to be tested first, as it lies inside the other. With the defaults,
        // 1.5 metres means an attack, 6 a pursuit and 12 the end of the chase.
        if (distance <= attackRange) {
            Log().Info("Attack");
            AttackPlayer();
        } else if (distance <= chaseRange) {
            ChasePlayer();
        } else {
            isChasing = false;
            MoveToRandomPatrolPoint();
        }
    }
    // A chase given up this frame may already stand at its new patrol point.
    if (!isChasing && !agent->PathPending() && agent->RemainingDistance() < 0.5f && !isWaiting)
        StartRoutine(WaitAtDestination());
}

void EnemyAI::HeadFor(const Object& destination, std::string_view gait) {
    agent->stopped = false;
    agent->SetDestination(destination.Position());
    animator->Play(gait);
}

void EnemyAI::MoveToNextPatrolPoint() {
    if (patrolPoints.empty()) return;
    HeadFor(*patrolPoints.at(currentPatrolIndex), "walk");
    // The remainder closes the round: with three points the index goes 0, 1, 2 and then (2 + 1) %
    // 3 = 0.
    currentPatrolIndex = (currentPatrolIndex + 1) % patrolPoints.size();
}

void EnemyAI::MoveToRandomPatrolPoint() {
    if (patrolPoints.empty()) return;
    // currentPatrolIndex is left alone, so after this detour the ordered round resumes where it
    // broke off.
    HeadFor(*Chance().Pick(patrolPoints), "walk");
    Log().Info("Walking Called");
}

Routine EnemyAI::WaitAtDestination() {
    // Raised before the pause, because OnFrame still finds the agent at its point in the following
    // frames and would start another wait in each of them.
    isWaiting = true;
    agent->stopped = true;
    animator->Play("idle");
    Log().Info("Waiting");
    co_await Seconds(destinationWaitTime);
    agent->stopped = false;
    MoveToNextPatrolPoint();
    isWaiting = false;
}

void EnemyAI::ChasePlayer() {
    HeadFor(*player, "run");
    // Speed and colour are put back by TimeTheChase when its time is up, not when the player gets
    // out of range.
    agent->speed = chaseSpeed;
    Bear->OwnMaterial().color = Color::red;
}

void EnemyAI::AttackPlayer() {
    agent->stopped = true;
    // Flattening the direction keeps the character upright when the player stands higher or lower.
    GetObject().SetRotation(LookRotation(Flat(Normalized(player->Position() - GetObject().Position()))));
    KillCutScene->SetActive(true);
    systemmanager->Fail();
    // Comes last, as switching off also cancels the timed calls still pending, through
    // OnSwitchedOff.
    GetObject().SetActive(false);
}

void EnemyAI::OnTriggerEnter(Collider& other) {
    // Bullets and missiles share `once`, so neither reaction starts while the other runs. Props
    // aren't held back by it.
    if (other.HasTag("Bullet") && !once) StartRoutine(ReactToBullet());
    if (other.HasTag("Missile") && !once) StartRoutine(ReactToMissile());
    if (ThrowHurdle::IsLiveProp(other.GetObject())) TakeHit(other.GetObject());
}

void EnemyAI::TakeHit(const Object& prop) {
    Log().Info("Props object '{}' hit '{}'", prop.name, GetObject().name);
    soundManager->OneTimePlay(SoundManager::CharacterHit);
    Health -= beardamage;
    BearHealth->SetValue(Health);
    // At the defaults the tenth hit is the last: 100 - 10 * 10 = 0. A hit during a chase still
    // costs Health but starts no new reaction.
    if (Health <= 0)
        Faint();
    else if (!isChasing)
        HitSimpleMom();
    ReportPropHit(GetObject());
}

void EnemyAI::Faint() {
    isChasing = false;
    animator->Play("die");
    systemmanager->CompleteParticle->SetActive(true);
    systemmanager->CoinParticle->SetActive(true);
    systemmanager->DollEconomy(knockOutReward);
    After(5, &EnemyAI::CompleteCall);
}

void EnemyAI::CompleteCall() { panelManager->Complete(); }

Routine EnemyAI::ReactToBullet() {
    once = true;
    animator->Play("getHit");
    co_await Seconds(0.3f);
    animator->Play("hitReaction");
    co_await Seconds(0.3f);
    animator->Play("Scream");
    once = false;
}

Routine EnemyAI::ReactToMissile() {
    once = true;
    animator->Play("hitMissile");
    co_await Seconds(0.5f);
    animator->Play("Scream");
    once = false;
}

Routine EnemyAI::ReactToProp() {
    animator->Play("getHit");
    co_await Seconds(0.3f);
    if (Health <= 0) co_return;  // knocked out meanwhile
    // Raised only after the flinch, because OnFrame starts the run animation as soon as it sees
    // the flag.
    isChasing = true;
    ResetChaseWithDelay();
}

Routine EnemyAI::TimeTheChase() {
    Log().Info("Chase Start");
    Get<AudioSource>()->Play();
    // Sets an upper limit: the chase ends after this time even if the player has stayed within
    // range.
    co_await Seconds(longestChase);
    Get<AudioSource>()->Stop();
    Bear->OwnMaterial().color = Color::white;
    agent->speed = speedAfterChase;
    animator->Play("idle");
    isChasing = false;
    Log().Info("Chase End");
}
