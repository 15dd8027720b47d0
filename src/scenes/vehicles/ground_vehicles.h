#pragma once

struct World;

/// Everything on the ring road: cars, traffic, motorbikes, the bicycle, and the coins that they collect.
void AddGroundVehicles(World& world);
