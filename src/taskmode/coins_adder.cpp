#include "taskmode/coins_adder.h"

#include "platform/core/maths.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "taskmode/coin_manager.h"

Ref<CoinsAdder> CoinsAdder::Instance(Scene& scene) {
    if (!registered) scene.Add("CoinsAdder").Add<CoinsAdder>();
    return registered;
}

void CoinsAdder::OnCreate() {
    if (registered && registered.Get() != this)
        GetObject().Destroy();
    else
        registered = this;
}

void CoinsAdder::OnStart() {
    const Ref<CoinManager> wallet = CoinManager::Instance();
    totalCoins = wallet ? wallet->GetCoins() : 0;
    UpdateCoinText();
    if (!coinsAnim) return;
    for (Object* child : coinsAnim->Children()) {
        coinImages.push_back(child);
        child->SetActive(false);
    }
}

void CoinsAdder::StartCoinAddition(int amount) {
    if (isAddingCoins) return;
    addCoins = amount;
    // With no coins to fly, the amount arrives all at once.
    if (coinImages.empty()) {
        Credit(amount);
        return;
    }
    StartRoutine(AnimateCoins());
}

Routine CoinsAdder::AnimateCoins() {
    isAddingCoins = true;
    coinsAnim->SetActive(true);
    const int count = static_cast<int>(coinImages.size());
    const int share = addCoins / count, remainder = addCoins % count;
    for (int i = 0; i < count; ++i) {
        coinImages[i]->SetActive(true);
        StartRoutine(MoveCoin(coinImages[i], share + (i < remainder ? 1 : 0)));
        co_await Seconds(0.1f);
    }
    co_await Seconds(animationDuration + 0.2f);
    coinsAnim->SetActive(false);
    isAddingCoins = false;
}

Routine CoinsAdder::MoveCoin(Ref<Object> coin, int value) {
    const Vec3 start = coin->Position(), end = coinTarget->Position();
    float elapsed = 0;
    while (elapsed < animationDuration) {
        elapsed += Time().Delta();
        coin->SetPosition(start + (end - start) * Clamp01(elapsed / animationDuration));
        co_await NextFrame();
    }
    coin->SetActive(false);
    Credit(value);
}

void CoinsAdder::Credit(int value) {
    if (const Ref<CoinManager> wallet = CoinManager::Instance()) wallet->AddCoins(value);
    totalCoins = SaturatingAdd(totalCoins, value);
    UpdateCoinText();
}

void CoinsAdder::UpdateCoinText() {
    if (coins) coins->text = std::to_string(totalCoins);
}
