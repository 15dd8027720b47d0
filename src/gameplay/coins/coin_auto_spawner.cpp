/*
 * Scatters coins near each tagged collector at a fixed interval, up to a cap shared by them all.
 * Coins that are gone leave activeCoins every frame, which makes room for the next pass.
 */
#include "gameplay/coins/coin_auto_spawner.h"

#include "gameplay/coins/coin_pickup.h"
#include "platform/core/scene.h"

void CoinAutoSpawner::OnFrame() {
    ForgetCollected();
    timer += Time().Delta();
    if (timer < spawnInterval) return;
    timer = 0;
    SpawnPass();
}

void CoinAutoSpawner::ForgetCollected() {
    std::erase_if(activeCoins, [](const Ref<Object>& coin) { return !coin; });
}

void CoinAutoSpawner::SpawnPass() {
    // Starting from no coins, the defaults give the first target 3 and the second 2; the cap of 5
    // is then reached and later targets get none.
    for (const std::string_view tag : CoinPickup::collectors)
        for (const Ref<Object>& target : GetScene().FindTagged(tag))
            for (int made = 0; made < coinsPerTarget && std::ssize(activeCoins) < maxCoinsAllowed; ++made)
                SpawnNear(target->Position());
}

void CoinAutoSpawner::SpawnNear(Vec3 target) {
    const Vec3 scatter = Flat(Chance().InsideUnitBall()) * spawnRadius;
    activeCoins.push_back(GetScene().Spawn(coinPrefab, target + scatter + Axis::up * 0.0318f, Euler(-90, 0, 0)));
}
