#pragma once

#include "platform/core/object.h"

class Text;

/// Coins that fly into the wallet one after another when a level is won, each paying its share as it lands.
class CoinsAdder : public Component {
public:
    /// The registered fly-in; with none live, a new one without coins to show.
    static Ref<CoinsAdder> Instance(Scene& scene);

    Ref<Text> coins;  // the counter; may be empty
    int totalCoins = 0;
    int addCoins = 0;
    Ref<Object> coinsAnim;  // its children are the coins
    Ref<Object> coinTarget;
    float animationDuration = 0.5f;  // seconds of one coin's flight

    std::vector<Ref<Object>> coinImages;
    bool isAddingCoins = false;

    void StartCoinAddition(int amount);
    void UpdateCoinText();

    Routine AnimateCoins();
    Routine MoveCoin(Ref<Object> coin, int value);

private:
    void OnCreate() override;
    void OnStart() override;
    void Credit(int value);

    static inline Ref<CoinsAdder> registered;
};
