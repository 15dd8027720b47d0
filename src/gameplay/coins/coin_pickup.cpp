/*
 * Credits a touched coin to the economy and then to the coin mission. Listeners of `collected` are
 * told before the coin is destroyed.
 */
#include "gameplay/coins/coin_pickup.h"

#include "gameplay/coins/coins_mission.h"
#include "gameplay/world/systemmanager.h"
#include "platform/physics/collider.h"

void CoinPickup::OnTriggerEnter(Collider& other) {
    if (std::ranges::none_of(collectors, [&](std::string_view tag) { return other.HasTag(tag); })) return;
    Systemmanager::ins->DollEconomy(coinValue);
    CoinsMission::Instance->CoinCollected(coinValue);
    collected.Raise();
    GetObject().Destroy();
}
