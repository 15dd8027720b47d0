#pragma once

namespace Aerovant {

enum class PlaneType { PaperPlane, Plane_Old_1920s, Plane_1940s, ModernJetAircraft, AirPlane };

/// What one type of plane starts out with.
struct PlaneConfiguration {
    PlaneType planeType{};
    int TopSpeed{};  // the highest engine level
    int Health{};
    int MachineGunDamage{}, MachineGunAmmoCapacity{};
    int RocketLauncherDamage{}, RocketLauncherAmmoCapacity{};
    int FuelTankCapacity{};
    bool HasEngine{};
};

}  // namespace Aerovant
