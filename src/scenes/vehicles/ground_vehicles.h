#pragma once

#include <string>

#include "platform/core/assets.h"
#include "platform/core/object.h"

struct World;
class Text;

/// Everything on the ring road: cars, traffic, motorbikes, the bicycle, and the coins that they collect.
void AddGroundVehicles(World& world);

// Its parts; each returns its HUD's count of the coin mission.

Text& AddCars(World& world);
Text& AddMotorbikes(World& world);
void AddBicycle(World& world);

/// A motorbike, off, with its `BikeControl` disabled and its body kinematic, as it stands parked. Wire its rider and
/// switch it on; a bike course can carry it too.
Object& BuildMotorbike(Object& parent, const std::string& name, const Transform& pose, bool police = false);
/// The rider that the world controller makes for each ride, from the doll who is playing.
Template MotorbikeRider(Assets& assets);
