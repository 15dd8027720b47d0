/*
 * Finds the skin list and the store key that belong to the vehicle's type, then gives the stored
 * skin to the material.
 */
#include "gameplay/rides/texture_set_vehicles.h"

#include "gameplay/rides/rider_choice.h"

void TextureSetVehicles::ApplyTexture() {
    switch (type) {
        case VehicleType::AirBalloon: return Wear("balloon", AirBalloon);
        case VehicleType::Cycle: return Wear("Bicycle", Cycle);
        case VehicleType::Drone: return Wear("drone", Drone);
        case VehicleType::Helicopter: return Wear("heli", Helicopter);
        case VehicleType::Flycar: return Wear("flycar", Flycar);
    }
    // Each named type has returned by now, so only a value outside the enum gets here.
    Log().Warning("Unhandled vehicle type: {}", static_cast<int>(type));
}

void TextureSetVehicles::Wear(std::string_view key, const std::vector<TexturePtr>& skins) {
    Main->mainTexture = skins.at(StoredChoice(Store(), key, skins.size()));
}
