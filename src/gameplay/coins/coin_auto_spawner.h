#pragma once

#include "platform/core/object.h"

/// Now and then scatters a few coins round the doll and whatever she rides.
class CoinAutoSpawner : public Component {
public:
    Template coinPrefab;
    float spawnRadius = 10;  // metres
    int coinsPerTarget = 3;
    float spawnInterval = 20;  // seconds
    int maxCoinsAllowed = 5;
    float timer = 0;
    std::vector<Ref<Object>> activeCoins;

private:
    void OnFrame() override;

    void ForgetCollected();
    void SpawnPass();
    void SpawnNear(Vec3 target);
};
