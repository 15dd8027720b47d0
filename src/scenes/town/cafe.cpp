/*
 * Builds the café's plot in two passes: LayOutCafe puts down the scenery, then PopulateCafe adds
 * snacks, a toy, the chef and a chaser to the world. Both pass plot coordinates through `site`,
 * and both read `snackTable`, so the snacks follow the table when it is moved.
 */
#include "art/town/buildings.h"
#include "art/town/furniture.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "scenes/town/town.h"
#include "scenes/world/world.h"

using namespace Palette;

namespace {

/// Places are given as seen from the square, with the café's front towards -z.
const Transform site = At(TownPlan::cafe, 90);
const Vec3 snackTable{-3.2f, 0, -10.5f};

}  // namespace

void LayOutCafe(Scenery& scenery) {
    scenery.Place(Buildings::Cafe(), site);
    scenery.AddSign("Café", site * At({0, 4.15f, -3.85f}), {2.6f, 1}, cherry);
    // The path and tiles are given in town coordinates, not through `site`, so they need changing
    // by hand if the plot moves. The path ends at x 19, one metre past where the tiles begin.
    scenery.AddPath({{13, 0, 0}, {19, 0, 0}}, 5);
    scenery.Tile({{18, -9}, {28.5f, 9}}, 1.5f, cream, peach, 0.032f);
    for (const Vec3 at : {Vec3(-6.5f, 0, -7), Vec3(6.5f, 0, -7), Vec3(6.2f, 0, -11.5f)})
        scenery.Place(Street::ParasolTable(at.z < -10 ? gold : cherry), site * At(at, at.x * 8));
    scenery.Place(Furniture::Table({2.6f, 1}, blush), site * At(snackTable));
    for (const float side : {-1, 1}) {
        scenery.Run(Plants::Hedge, site.Point({side * 9.4f, 0, -13.5f}), site.Point({side * 9.4f, 0, -3}));
        scenery.Place(Furniture::PottedPlant(), site.Point({side * 1.5f, 0, -4.3f}));
    }
}

void PopulateCafe(World& world) {
    // The three snacks land at x -0.85, 0 and 0.85 from `snackTable`.
    float x = -0.85f;
    for (const char* snack : {"banana", "apple", "Doughnut"}) {
        AddProp(world, snack, site.Point(snackTable + Vec3(x, Furniture::tableHeight, 0)), 90);
        x += 0.85f;
    }
    AddToy(world, "Cushion", site.Point({3, 0.03f, -13}), 90);
    AddStandingCharacter(world, Figure::Chef, "StandingChef", site * At({2.6f, 0.03f, -5.6f}, 190));
    AddMissionSpot(world, "ChefGreeting", site.Point({2.6f, 1.9f, -5.6f}), 2.4f).SetTag("Chef");
    AddChaser(world, Figure::Chef,
              {site.Point({-2.5f, 0, -6.5f}), site.Point({1.5f, 0, -8.5f}), site.Point({-4, 0, -8.3f})});
}
