#pragma once

#include "platform/core/object.h"

class Text;

/// The task mode's wallet, kept in the save as "Coins".
class CoinManager : public Component {
public:
    /// Empty in a scene without a wallet.
    static Ref<CoinManager> Instance() { return registered; }

    int coins = 0;
    Ref<Text> coinText;  // may be empty

    void AddCoins(int amount);
    void SpendCoins(int amount);
    /// What the save holds, rather than what is in memory.
    int GetCoins() const;
    void UpdateCoinUI();

private:
    void OnCreate() override;
    void OnStart() override;
    void Keep();

    static inline Ref<CoinManager> registered;
};
