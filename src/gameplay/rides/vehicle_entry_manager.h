#pragma once

#include "gameplay/coins/coins_mission.h"

/// Tells the coin mission which vehicle the player has got into.
class VehicleEntryManager : public Component {
public:
    void PlayerEnteredVehicle(Ref<Object> vehicle) { CoinsMission::Instance->currentVehicle = vehicle; }
};
