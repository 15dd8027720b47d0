/*
 * Checks the coin balance and the fly-in that pays into it, down to the limits of an int. A test
 * sets the stored balance, if it wants one, before BuildWith makes the level; it then adds or
 * spends coins and compares the store with the texts. The number of coin images decides whether an
 * amount arrives in shares over time or all at once.
 */
#include "level_fixture.h"

namespace {

class WalletTest : public LevelTest {
protected:
    // The level needs some character, so it gets one that is switched off and takes no part.
    void BuildWith(int coinImages) {
        BuildLevel([&]() -> Object& { return scene.Add("Nobody").SetActive(false); }, coinImages);
        RunFrames();
    }
    // Needs a wallet in the scene, so call it after BuildWith.
    CoinManager& Coins() { return *CoinManager::Instance(); }
};

TEST_F(WalletTest, TheWalletStartsWithAThousandAndSpendsOnlyWhatItHas) {
    BuildWith(4);
    EXPECT_EQ(Wallet(), 1000);
    Coins().AddCoins(250);
    EXPECT_EQ(Wallet(), 1250);
    EXPECT_EQ(Coins().coinText->text, "1250");
    // 1300 is more than the 1250 there, so the whole purchase is refused and nothing is taken.
    Coins().SpendCoins(1300);
    EXPECT_EQ(TimesLogged("Not enough coins!"), 1);
    EXPECT_EQ(Wallet(), 1250);
    Coins().SpendCoins(1250);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(WalletTest, AFullWalletStopsAtTheTopOfTheRange) {
    engine.Store().SetInt("Coins", std::numeric_limits<int>::max() - 100);
    BuildWith(4);
    adder->StartCoinAddition(1000);
    RunUntil([&] { return !adder->isAddingCoins; });
    EXPECT_EQ(Wallet(), std::numeric_limits<int>::max());
    EXPECT_EQ(adder->totalCoins, std::numeric_limits<int>::max());
    // Taking away the lowest int would mean adding more than an int can hold; the balance has to
    // stay as it is.
    Coins().SpendCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(Wallet(), std::numeric_limits<int>::max());
}

TEST_F(WalletTest, AWalletNearlyFullStopsAtTheTopInsteadOfTurningNegative) {
    // There is room for 647 more, so 1000 would overshoot by 353. Without coin images the amount
    // arrives in the call itself, and no frames need to run.
    engine.Store().SetInt("Coins", 2147483000);
    BuildWith(0);
    adder->StartCoinAddition(1000);
    EXPECT_EQ(Wallet(), 2147483647);
    EXPECT_EQ(Coins().coinText->text, "2147483647");
    EXPECT_EQ(adder->coins->text, "2147483647");
}

TEST_F(WalletTest, CoinsLandOneAfterAnotherAndPayTheirShares) {
    BuildWith(7);
    adder->StartCoinAddition(1000);
    // A second call during a fly-in adds nothing: the balance ends at 2000, not 3000.
    adder->StartCoinAddition(1000);
    std::vector<int> landed;
    RunUntil([&] {
        if (landed.empty() || landed.back() != Wallet()) landed.push_back(Wallet());
        return !adder->isAddingCoins;
    });
    // 1000 over 7 coins is 142.86, so six coins pay 143 each, 858 in all, and the last pays the
    // remaining 142.
    EXPECT_EQ(landed, (std::vector<int>{1000, 1143, 1286, 1429, 1572, 1715, 1858, 2000}));
    EXPECT_EQ(adder->coins->text, "2000");
    EXPECT_FALSE(adder->coinsAnim->IsOn());
}

TEST_F(WalletTest, WithoutCoinsToFlyTheAmountArrivesAtOnce) {
    BuildWith(0);
    adder->StartCoinAddition(1000);
    EXPECT_EQ(Wallet(), 2000);
    EXPECT_EQ(adder->coins->text, "2000");
}

TEST_F(WalletTest, ASecondFlyInDestroysItselfAndASecondWalletOnlyItsComponent) {
    BuildWith(2);
    Ref<Object> fly, wallet;
    Build([&] {
        fly = scene.Add("Fly2");
        fly->Add<CoinsAdder>();
        wallet = scene.Add("Wallet2");
        wallet->Add<CoinManager>();
    });
    RunFrames();
    EXPECT_FALSE(fly);
    EXPECT_TRUE(wallet);
    EXPECT_FALSE(wallet->Get<CoinManager>());
    EXPECT_EQ(CoinsAdder::Instance(scene).Get(), adder);
}

TEST_F(WalletTest, ASceneWithoutWalletHasNone) { EXPECT_FALSE(CoinManager::Instance()); }

TEST_F(WalletTest, ASceneWithoutFlyInGetsOneThatPaysAtOnce) {
    Build([&] { scene.Add("Wallet").Add<CoinManager>(); });
    RunFrames();
    const Ref<CoinsAdder> made = CoinsAdder::Instance(scene);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObject().name, "CoinsAdder");
    // The first call made the object; asking again has to return that one and not add another.
    EXPECT_EQ(CoinsAdder::Instance(scene).Get(), made.Get());
    made->StartCoinAddition(1000);
    EXPECT_EQ(Wallet(), 2000);
}

}  // namespace
