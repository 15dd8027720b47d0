#pragma once

#include "platform/core/component.h"
#include "platform/graphics/material.h"

enum class VehicleType { AirBalloon, Cycle, Drone, Helicopter, Flycar };

/// Dresses a ride in its stored skin each time it is shown.
class TextureSetVehicles : public Component {
public:
    VehicleType type = VehicleType::AirBalloon;
    MaterialPtr Main;
    std::vector<TexturePtr> AirBalloon, Cycle, Drone, Helicopter, Flycar;

    void ApplyTexture();

private:
    void OnEnable() override { ApplyTexture(); }
    void Wear(std::string_view key, const std::vector<TexturePtr>& skins);
};
