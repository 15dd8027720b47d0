#pragma once

#include <set>

#include "platform/core/object.h"

class Button;
class Text;

/// Things for the town square, bought with the doll's coins and shown or hidden at will.
class ShopManager : public Component {
public:
    struct ShopItem {
        std::string itemName;  // also the end of its two stored keys
        Ref<Object> itemObject;
        int requiredCoins = 0;
        Ref<Button> buyButton, activateButton;
        Ref<Text> priceText;
        bool isUnlocked = false;
        bool isActive = false;
    };

    std::vector<ShopItem> shopItems;
    int defaultCoins = 20;  // the balance of a new player
    Ref<Text> coinText;
    Ref<Object> CompleteParticle;

    void InitializeShop();
    void TryPurchaseItem(ShopItem& item);
    void PurchaseItem(ShopItem& item);
    void ActivateItem(ShopItem& item);
    void UpdateCoinDisplay();
    void UpdateButtonText(const ShopItem& item);
    void RefreshAllItems();
    void AddCoins(int amount);
    void ResetShopData();

private:
    void OnStart() override { InitializeShop(); }
    void Connect(const Ref<Button>& button, std::size_t item, void (ShopManager::*action)(ShopItem&));

    std::set<const Button*> connected;  // each button gets its handler once
};
