#pragma once

#include "platform/core/object.h"

class Text;

/// Ten coins without getting out: each is paid a second time, and the last one ends the drive.
class CoinsMission : public Component {
public:
    static inline Ref<CoinsMission> Instance;

    int coinsToCompleteMission = 10;
    Ref<Text> bikeCollected, carCollected;
    int currentMissionCoins = 0;
    bool missionComplete = false;
    Ref<Object> currentVehicle;

    void CoinCollected(int amount);
    void SetCurrentVehicle(Ref<Object> vehicle) { currentVehicle = vehicle; }
    void CompleteMission();

private:
    void OnCreate() override;
    void OnFrame() override { ShowCount(); }

    void ShowCount();
};
