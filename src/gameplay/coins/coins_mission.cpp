/*
 * Counts coins towards a goal, adds each amount to the stored DollCoin, and at the goal calls the
 * exit that matches the current vehicle's tag. Once missionComplete is set, further coins are
 * neither counted nor stored here.
 */
#include "gameplay/coins/coins_mission.h"

#include "gameplay/world/systemmanager.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"

void CoinsMission::OnCreate() {
    if (Instance)
        GetObject().Destroy();
    else
        Instance = this;
}

void CoinsMission::ShowCount() {
    bikeCollected->text = carCollected->text = fmt::format("{} / 10", currentMissionCoins);
}

void CoinsMission::CoinCollected(int amount) {
    if (missionComplete) return;
    currentMissionCoins += amount;
    Store().AddInt("DollCoin", amount);
    Store().Save();
    ShowCount();
    // A coin worth more than one can step over the goal, as in 9 + 2 = 11, so equality wouldn't
    // do.
    if (currentMissionCoins >= coinsToCompleteMission) CompleteMission();
}

void CoinsMission::CompleteMission() {
    missionComplete = true;
    Log().Info("Mission Complete!");
    if (!currentVehicle)
        Log().Warning("No vehicle assigned.");
    else if (currentVehicle->HasTag("Car"))
        Systemmanager::ins->ExitCar();
    else if (currentVehicle->HasTag("Bike"))
        Systemmanager::ins->ExitBike();
    else
        Log().Warning("Unknown vehicle tag: {}", currentVehicle->tag);
}
