#include "taskmode/coin_manager.h"

#include "platform/core/maths.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"

namespace {

constexpr int firstBalance = 1000;

}  // namespace

void CoinManager::OnCreate() {
    if (registered && registered.Get() != this)
        Destroy();
    else
        registered = this;
}

void CoinManager::OnStart() {
    if (!Store().Has("Coins")) {
        Store().SetInt("Coins", firstBalance);
        Store().Save();
    }
    coins = Store().GetInt("Coins");
    UpdateCoinUI();
}

// Like every sum of coins in the game, the balance stops at the ends of the integer range.
void CoinManager::AddCoins(int amount) {
    coins = SaturatingAdd(coins, amount);
    Keep();
}

void CoinManager::SpendCoins(int amount) {
    if (coins < amount) {
        Log().Info("Not enough coins!");
        return;
    }
    coins = SaturatingAdd(coins, -static_cast<long long>(amount));
    Keep();
}

void CoinManager::Keep() {
    Store().SetInt("Coins", coins);
    Store().Save();
    UpdateCoinUI();
}

int CoinManager::GetCoins() const { return Store().GetInt("Coins"); }

void CoinManager::UpdateCoinUI() {
    if (coinText) coinText->text = std::to_string(coins);
}
