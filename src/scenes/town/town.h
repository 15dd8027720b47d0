#pragma once

#include "scenes/town/scenery.h"

struct World;

/// The town's scenery, made on first use.
const Scenery::Baked& TownScenery(Assets& assets);
/// Adds the scenery and everything that lives in it.
void AddTown(World& world);

// Each district is laid out once, and brought to life every time the scene loads.

void LayOutLand(Scenery& scenery);
void LayOutRingRoad(Scenery& scenery);
/// The ring road's middle line moved `fromMiddle` metres to the right of its anticlockwise way round, as a loop.
std::vector<Vec3> RingRoadLane(float fromMiddle);
void LayOutLanes(Scenery& scenery);
/// Fills whatever ground is left, so it comes last.
void PlantWildlife(Scenery& scenery);

void LayOutSquare(Scenery& scenery);
void PopulateSquare(World& world);

void LayOutHome(Scenery& scenery);
void PopulateHome(World& world);

void LayOutCafe(Scenery& scenery);
void PopulateCafe(World& world);

void LayOutClinic(Scenery& scenery);
void PopulateClinic(World& world);

void LayOutPark(Scenery& scenery);
void PopulatePark(World& world);

void LayOutFunfair(Scenery& scenery);
void PopulateFunfair(World& world);

void LayOutBikeCourse(Scenery& scenery);
void PopulateBikeCourse(World& world);

void LayOutAirfield(Scenery& scenery);
/// The range lies out at sea, beyond the reach of its turrets from the town.
void PopulateRange(World& world);
/// A line of buoys from the airfield's beach out to the range, on the radar too, and a tall flag on the island.
void PopulateWayToTheRange(World& world);
