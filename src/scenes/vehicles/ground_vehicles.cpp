#include "scenes/vehicles/ground_vehicles.h"

#include "scenes/vehicles/boarding.h"

void AddGroundVehicles(World& world) { PrepareBoarding(world); }
