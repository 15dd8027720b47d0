/*
 * Plays a short flinch when something thrown or fired touches the character, and reports live
 * props to the missions. The report doesn't depend on `once`, so a prop that lands during a flinch
 * still counts.
 */
#include "gameplay/characters/trigger_enemy.h"

#include "gameplay/characters/hit_report.h"
#include "gameplay/props/throw_hurdle.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

void TriggerEnemy::OnTriggerEnter(Collider& other) {
    if (!once && (other.HasTag("Bullet") || other.HasTag("props") || other.HasTag("Missile"))) StartRoutine(React());
    if (ThrowHurdle::IsLiveProp(other.GetObject())) ReportPropHit(GetObject());
}

Routine TriggerEnemy::React() {
    once = true;
    animator->Play("getHit");
    co_await Seconds(0.5f);
    animator->Play("hitReaction");
    once = false;
}
