#pragma once

struct World;
class Text;

/// Everything on the ring road: cars, traffic, motorbikes, the bicycle, and the coins that they collect.
void AddGroundVehicles(World& world);

// Its parts; each returns its HUD's count of the coin mission.

Text& AddCars(World& world);
Text& AddMotorbikes(World& world);
void AddBicycle(World& world);
