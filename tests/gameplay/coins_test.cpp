/*
 * Tests how the coin spawner shares out coins among tagged targets. Scatter builds a spawner with
 * an interval of one second and a row of targets, NextPass runs just over one interval, and
 * CoinsRound counts the coins near a target. The numbers expected follow from a share of three
 * coins per target and a cap of five overall.
 */
#include "gameplay/coins/coin_auto_spawner.h"
#include "support/engine_test.h"

namespace {

struct CoinsTest : EngineTest {
    CoinAutoSpawner* spawner = nullptr;
    std::vector<Ref<Object>> targets;

    /// A spawner with its default cap and share per target, making coins every second round the given tags.
    void Scatter(std::initializer_list<std::string_view> tags) {
        Build([&] {
            spawner = &scene.Add("Spawner").Add<CoinAutoSpawner>();
            spawner->coinPrefab = Template{"Coin", [](Object&) {}};
            spawner->spawnInterval = 1;
            // Targets stand 40 m apart, at x 0, 40, 80, to keep their coins apart, and `targets`
            // follows the order of the tags.
            for (int i = 0; const std::string_view tag : tags)
                targets.push_back(scene.Add(std::string(tag), Vec3(40.0f * i++, 3, 0)).SetTag(std::string(tag)));
        });
    }
    void NextPass() { RunFor(1.02f); }
    /// How many of the spawner's coins lie within its scatter of the target, just above its feet.
    int CoinsRound(const Object& target) const {
        return static_cast<int>(std::ranges::count_if(spawner->activeCoins, [&](const Ref<Object>& coin) {
            // Targets stand at height 3, so a coin is expected at 3.0318.
            const Vec3 apart = coin->Position() - target.Position();
            return glm::length(Flat(apart)) <= spawner->spawnRadius && std::abs(apart.y - 0.0318f) < 1e-4f;
        }));
    }
};

TEST_F(CoinsTest, APassFillsUpToTheCapThreeAtATimeAndWaitsForCoinsToBeTaken) {
    Scatter({"Player"});
    Object& doll = *targets[0];
    RunFor(0.9f);
    EXPECT_TRUE(spawner->activeCoins.empty()) << "the first pass comes after a full interval";
    struct Pass {
        int taken, round;
    };
    // From none, 3 are added; then only 2 up to the cap of 5, then none. With 1 taken, 4 become 5;
    // with 4 taken, the 1 left becomes 4.
    for (const Pass pass : {Pass{0, 3}, Pass{0, 5}, Pass{0, 5}, Pass{1, 5}, Pass{4, 4}}) {
        for (int i = 0; i < pass.taken; ++i) spawner->activeCoins[i]->Destroy();
        NextPass();
        EXPECT_EQ(std::ssize(spawner->activeCoins), pass.round) << pass.taken << " taken";
        EXPECT_EQ(CoinsRound(doll), pass.round);
    }
}

TEST_F(CoinsTest, ThePlayerIsServedFirstThenTheRidersAndTheCars) {
    // The player is added last, so being served first cannot come from the order in the scene. It
    // takes 3 of the 5, the bikes the other 2, and the car gets none.
    Scatter({"Car", "Bikes", "Player"});
    NextPass();
    EXPECT_EQ(CoinsRound(*targets[2]), 3) << "Player";
    EXPECT_EQ(CoinsRound(*targets[1]), 2) << "Bikes";
    EXPECT_EQ(CoinsRound(*targets[0]), 0) << "Car";
}

TEST_F(CoinsTest, OnlyTargetsThatAreSwitchedOnGetCoins) {
    Scatter({"Player", "Car"});
    targets[0]->SetActive(false);
    NextPass();
    EXPECT_EQ(CoinsRound(*targets[0]), 0);
    // The car gets a full share, so the player that is switched off uses up none of the cap.
    EXPECT_EQ(CoinsRound(*targets[1]), 3);
}

}  // namespace
