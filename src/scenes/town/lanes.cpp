/*
 * Lays the lanes that lead out from the middle of town and lines them with houses, gardens, lamps,
 * a clock tower and a signpost. Each house is described by a row in a table, and AddNeighbour
 * builds its garden in the plot's own space, so the same measures serve both sides of a lane.
 */
#include "art/town/buildings.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "scenes/town/town.h"

using namespace Palette;

namespace {

struct Neighbour {
    Vec3 position;
    float yaw;
    Model (*build)(const HouseStyle&);
    HouseStyle style;
};

// At yaw 0 a house faces -z. Those at z = 34 look south and the ones at 12, turned by 180, look
// north, so their garden paths, 9.5 long from the house's middle, end at 24.5 and 21.5, either
// side of the lane at 23.
const Neighbour neighbours[] = {
    {{29, 0, 34}, 0, Buildings::TownHouse, {mint, coral, violet}},
    {{41, 0, 34}, 0, Buildings::Cottage, {lilac, teal, pink}},
    {{53, 0, 34}, 0, Buildings::TownHouse, {peach, blue, teal}},
    {{52, 0, 12}, 180, Buildings::Cottage, {sky, pink, orange}},
    {{-30, 0, 34}, 0, Buildings::Cottage, {butter, violet, teal}},
    {{-42, 0, 34}, 0, Buildings::TownHouse, {sky, cherry, orange}},
    {{-54, 0, 34}, 0, Buildings::Cottage, {blush, blue, violet}},
    {{-52, 0, 12}, 180, Buildings::TownHouse, {cream, teal, coral}},
    {{-37, 0, -30}, 180, Buildings::TownHouse, {lilac, orange, blue}},
    {{-50, 0, -30}, 180, Buildings::Cottage, {mint, cherry, gold}},
};

/// A house behind its front garden, whose gate opens on the lane.
void AddNeighbour(Scenery& scenery, const Neighbour& neighbour) {
    const Transform plot = At(neighbour.position, neighbour.yaw);
    // The town house has its door 1.5 to one side. Path and fence follow it, leaving a gate 2.2
    // wide.
    const float door = neighbour.build == Buildings::TownHouse ? -1.5f : 0;
    scenery.Place(neighbour.build(neighbour.style), plot);
    scenery.PaveStrip({plot.Point({door, 0, -3}), plot.Point({door, 0, -9.5f})}, 1.6f, sand, 2);
    scenery.Run(Street::PicketFence, plot.Point({-5, 0, -7.6f}), plot.Point({door - 1.1f, 0, -7.6f}));
    scenery.Run(Street::PicketFence, plot.Point({door + 1.1f, 0, -7.6f}), plot.Point({5, 0, -7.6f}));
    for (const float side : {-5, 5})
        scenery.Run(Plants::Hedge, plot.Point({side, 0, -7.4f}), plot.Point({side, 0, -1}));
    scenery.Place(Plants::FlowerBed(0.9f, neighbour.style.door, white), plot.Point({2.7f, 0, -5.6f}));
    scenery.Place(Plants::Bush(leaf, neighbour.style.roof), plot.Point({-3.4f, 0, -5.4f}), 70);
}

}  // namespace

void LayOutLanes(Scenery& scenery) {
    for (const float side : {-1, 1})
        scenery.AddPath(
            {{side * 9, 0, 9}, {side * 19, 0, 19}, {side * 29, 0, 23}, {side * 48, 0, 23}, {side * 67, 0, 23}});
    // This lane stops at z = 57 and goes on at 67, leaving the ground between free; the one to the
    // airfield does the same from x = -67 to -77.
    scenery.AddPath({{19, 0, 19}, {20, 0, 30}, {20, 0, 57}}, 3);  // towards the bike course
    scenery.AddPath({{20, 0, 67}, {20, 0, 76}}, 3);
    scenery.AddPath({{-10, 0, -8}, {-21, 0, -16}, {-32, 0, -19}, {-50, 0, -19}, {-67, 0, -19}});  // the airfield
    scenery.AddPath({{-77, 0, -19}, {-86, 0, -19}});
    scenery.AddPath({{10, 0, -8}, {21, 0, -15}, {28, 0, -21}});  // the funfair
    scenery.AddPath({{0, 0, -67}, {0, 0, -80}}, 3);              // the beach

    for (const Neighbour& neighbour : neighbours) AddNeighbour(scenery, neighbour);
    scenery.Place(Buildings::ClockTower(), {-20, 0, 28}, -20);

    // The arms are headings in degrees, 0 being north and 90 east; the square lies south-west of
    // here, hence 225.
    scenery.AddSignpost({23, 0, 25}, {{"Bike course", 0}, {"Ring road", 90}, {"Square", 225}});

    const Model lamp = Street::Lamp();
    for (const float x : {-60, -44, -28, 28, 44, 60}) scenery.Place(lamp, {x, 0, 20.3f});
    for (const float x : {-60, -44, -28}) scenery.Place(lamp, {x, 0, -15.8f});
}
