/*
 * Drives the shop through its buttons in the loaded town scene and checks the result in the saved
 * store, on the labels and on the objects put on show. The fixture's constructor opens the scene,
 * so each test begins with a running shop. Because the store belongs to the engine and not to the
 * scene, calling Open() again stands for the next start of the game with the same save.
 */
#include "frontend/shop_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"
#include "support/engine_test.h"

namespace {

class Shop : public EngineTest {
protected:
    Shop() : EngineTest(GameScenes()) { Open(); }

    void Open() {
        scene.Load("PlombixGamePlay");
        RunFrames(2);
    }
    ShopManager& Manager() { return *scene.Find<ShopManager>(); }
    // The reference points into the manager's own list, so look the item up again after Open() has
    // loaded a new scene.
    ShopManager::ShopItem& Item(std::string_view name) {
        for (ShopManager::ShopItem& item : Manager().shopItems)
            if (item.itemName == name) return item;
        throw std::out_of_range(std::string(name));
    }
    void Tap(const Ref<Button>& button) { button->onClick.Raise(); }
    int Stored(const std::string& key) { return engine.Store().GetInt(key); }
};

TEST_F(Shop, ANewPlayerIsGivenTwentyCoinsAndCanSpendThemToTheLast) {
    EXPECT_EQ(Stored("DollCoin"), 20);
    ShopManager::ShopItem& toadstools = Item("ToadstoolRing");
    EXPECT_EQ(toadstools.requiredCoins, 20);
    EXPECT_EQ(toadstools.priceText->text, "$20");
    EXPECT_EQ(toadstools.priceText->style.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Item("Piano").priceText->style.color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(toadstools.itemObject->IsOn());

    Tap(toadstools.buyButton);
    EXPECT_EQ(Stored("DollCoin"), 0);
    EXPECT_EQ(Stored("UNLOCKED_ToadstoolRing"), 1);
    EXPECT_EQ(Stored("ACTIVE_ToadstoolRing"), 1);
    EXPECT_TRUE(toadstools.itemObject->IsOn());
    EXPECT_FALSE(toadstools.buyButton->interactable);
    EXPECT_EQ(toadstools.buyButton->GetObject().GetBelow<Text>()->text, "");
    EXPECT_EQ(toadstools.priceText->text, "");
    EXPECT_EQ(Manager().coinText->text, "0");
}

TEST_F(Shop, ABoughtThingThatWasPutAwayIsBackOnShowAtTheNextStart) {
    Tap(Item("ToadstoolRing").buyButton);
    Tap(Item("ToadstoolRing").activateButton);
    EXPECT_FALSE(Item("ToadstoolRing").itemObject->IsOn());
    EXPECT_EQ(Stored("ACTIVE_ToadstoolRing"), 0);

    Open();
    EXPECT_TRUE(Item("ToadstoolRing").itemObject->IsOn());
    EXPECT_EQ(Stored("ACTIVE_ToadstoolRing"), 1);
    EXPECT_FALSE(Item("FlowerArch").itemObject->IsOn());
}

TEST_F(Shop, RefusalsOnlyWarn) {
    Tap(Item("FlowerArch").buyButton);
    EXPECT_EQ(TimesLogged("Not enough coins for FlowerArch", LogLevel::Warning), 1);
    EXPECT_EQ(Stored("DollCoin"), 20);
    EXPECT_FALSE(engine.Store().Has("UNLOCKED_FlowerArch"));

    Tap(Item("ToadstoolRing").buyButton);
    // Goes to the manager directly, since buying has already switched the item's button off.
    Manager().TryPurchaseItem(Item("ToadstoolRing"));
    EXPECT_EQ(TimesLogged("ToadstoolRing is already unlocked!", LogLevel::Warning), 1);
    EXPECT_EQ(Stored("DollCoin"), 0);

    Tap(Item("FlowerArch").activateButton);
    EXPECT_FALSE(Item("FlowerArch").itemObject->IsOn());
}

TEST_F(Shop, AResetStartsAfreshAndEachButtonStillBuysOnce) {
    engine.Store().SetInt("DollCoin", 500);
    // The 500 coins went straight into the store; adding nothing brings the manager in after that
    // without changing the sum.
    Manager().AddCoins(0);
    Tap(Item("Piano").buyButton);
    Manager().ResetShopData();
    EXPECT_EQ(TimesLogged("Shop data reset!"), 1);
    EXPECT_EQ(Stored("DollCoin"), 20);
    EXPECT_FALSE(Item("Piano").itemObject->IsOn());
    EXPECT_FALSE(engine.Store().Has("UNLOCKED_Piano"));

    Tap(Item("ToadstoolRing").buyButton);
    EXPECT_EQ(Stored("DollCoin"), 0);
    // Had the reset hooked up the buttons a second time, this one tap would buy twice and the
    // second attempt would log the warning.
    EXPECT_EQ(TimesLogged("already unlocked", LogLevel::Warning), 0);
}

}  // namespace
