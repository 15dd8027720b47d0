/*
 * Sells items for coins and shows or hides what was bought. `InitializeShop` must run first: it
 * brings each item in line with the store and connects its buttons to `TryPurchaseItem` and
 * `ActivateItem`. A purchase or a toggle changes the item and the store together, then redraws all
 * the buttons and prices from them.
 */
#include "frontend/shop_manager.h"

#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr Color affordable{0, 1, 0, 1}, tooDear{1, 1, 1, 1};

// Keys come from the name: renaming an item loses its purchase, and two items of one name share
// it.
std::string UnlockedKey(const ShopManager::ShopItem& item) { return "UNLOCKED_" + item.itemName; }
std::string ActiveKey(const ShopManager::ShopItem& item) { return "ACTIVE_" + item.itemName; }

Ref<Text> TextOf(const Ref<Button>& button) { return button ? button->GetObject().GetBelow<Text>() : nullptr; }

}  // namespace

void ShopManager::Connect(const Ref<Button>& button, std::size_t item, void (ShopManager::*action)(ShopItem&)) {
    if (!button) return;
    // `InitializeShop` runs again on a reset, and a second handler would toggle an item twice per
    // click, which changes nothing. The handler keeps the index, not a reference, so it holds even
    // if `shopItems` moves its contents.
    if (connected.insert(button.Get()).second)
        button->OnClick([this, item, action] { (this->*action)(shopItems.at(item)); });
    button->GetObject().SetActive(true);
}

void ShopManager::InitializeShop() {
    // Only a missing balance gets the starting coins; one spent down to 0 is left alone.
    if (!Store().Has("DollCoin")) Store().SetInt("DollCoin", defaultCoins);
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        ShopItem& item = shopItems[i];
        // With no stored key, the item's own preset stands.
        if (Store().Has(UnlockedKey(item))) item.isUnlocked = Store().GetInt(UnlockedKey(item)) == 1;
        if (item.isUnlocked) {
            // A bought thing is always back on show when the shop starts.
            item.isActive = true;
            Store().SetInt(ActiveKey(item), 1);
        } else if (Store().Has(ActiveKey(item))) {
            item.isActive = Store().GetInt(ActiveKey(item)) == 1;
        }
        Connect(item.buyButton, i, &ShopManager::TryPurchaseItem);
        Connect(item.activateButton, i, &ShopManager::ActivateItem);
        if (item.itemObject) item.itemObject->SetActive(item.isActive);
    }
    UpdateCoinDisplay();
    RefreshAllItems();
}

void ShopManager::TryPurchaseItem(ShopItem& item) {
    if (item.isUnlocked) return Log().Warning("{} is already unlocked!", item.itemName);
    // An exact balance is enough: 500 coins buy an item of 500.
    if (Store().GetInt("DollCoin") < item.requiredCoins) return Log().Warning("Not enough coins for {}", item.itemName);
    PurchaseItem(item);
}

// Checks nothing itself; `TryPurchaseItem` has made sure that the item is locked and the coins are
// there.
void ShopManager::PurchaseItem(ShopItem& item) {
    Store().AddInt("DollCoin", -static_cast<long long>(item.requiredCoins));
    item.isUnlocked = true;
    Store().SetInt(UnlockedKey(item), 1);
    CompleteParticle->SetActive(true);
    item.isActive = true;
    Store().SetInt(ActiveKey(item), 1);
    if (item.itemObject) item.itemObject->SetActive(true);
    UpdateCoinDisplay();
    RefreshAllItems();
}

void ShopManager::ActivateItem(ShopItem& item) {
    if (!item.isUnlocked) return;
    item.isActive = !item.isActive;
    if (item.itemObject) item.itemObject->SetActive(item.isActive);
    Store().SetInt(ActiveKey(item), item.isActive ? 1 : 0);
    UpdateButtonText(item);
    RefreshAllItems();
}

void ShopManager::UpdateCoinDisplay() {
    if (coinText) coinText->text = std::to_string(Store().GetInt("DollCoin"));
}

void ShopManager::UpdateButtonText(const ShopItem& item) {
    if (const Ref<Text> text = TextOf(item.activateButton)) text->text = item.isActive ? "Active" : "BUY";
}

// Covers all items, since one change in balance can affect every price: at 400 coins, a price of
// 400 is green and one of 500 white.
void ShopManager::RefreshAllItems() {
    const int balance = Store().GetInt("DollCoin");
    for (const ShopItem& item : shopItems) {
        if (item.buyButton) {
            item.buyButton->interactable = !item.isUnlocked;
            if (const Ref<Text> text = TextOf(item.buyButton)) text->text = item.isUnlocked ? "" : "BUY";
        }
        if (item.activateButton) UpdateButtonText(item);
        if (item.priceText) {
            item.priceText->text = item.isUnlocked ? "" : fmt::format("${}", item.requiredCoins);
            item.priceText->style.color = item.isUnlocked || balance >= item.requiredCoins ? affordable : tooDear;
        }
    }
}

void ShopManager::AddCoins(int amount) {
    Store().AddInt("DollCoin", amount);
    UpdateCoinDisplay();
    RefreshAllItems();
}

void ShopManager::ResetShopData() {
    Store().Delete("DollCoin");
    for (ShopItem& item : shopItems) {
        Store().Delete(UnlockedKey(item));
        Store().Delete(ActiveKey(item));
        // Cleared here too, because `InitializeShop` keeps these flags where no key is stored.
        item.isUnlocked = item.isActive = false;
        if (item.itemObject) item.itemObject->SetActive(false);
    }
    InitializeShop();
    Log().Info("Shop data reset!");
}
