/*
 * Builds the clinic's plot: LayOutClinic puts down the scenery and PopulateClinic adds the props,
 * the doctor and a chaser. Plot coordinates go through `site`, while the path and tiles are
 * written directly in town coordinates.
 */
#include "art/town/buildings.h"
#include "art/town/furniture.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "scenes/town/town.h"
#include "scenes/world/world.h"

using namespace Palette;

namespace {

/// Places are given as seen from the square, with the clinic's front towards -z.
const Transform site = At(TownPlan::clinic, -90);

}  // namespace

void LayOutClinic(Scenery& scenery) {
    scenery.Place(Buildings::Clinic(), site);
    scenery.AddSign("Clinic", site * At({0, 3.5f, -5}), {2.9f, 0.95f}, teal);
    scenery.AddPath({{-13, 0, 0}, {-19, 0, 0}}, 5);
    scenery.Tile({{-28.5f, -9}, {-18, 9}}, 1.5f, white, mint, 0.032f);
    for (const float side : {-1, 1}) {
        scenery.Place(Street::Bench(blue), site * At({side * 4.3f, 0, -4.7f}));
        scenery.Place(Plants::FlowerBed(1.2f, blue, white), site.Point({side * 7, 0, -11.5f}));
        scenery.Run(Plants::Hedge, site.Point({side * 9.4f, 0, -13.5f}), site.Point({side * 9.4f, 0, -3}));
    }
    scenery.Place(Furniture::Pedestal(teal), site.Point({-3.5f, 0, -12}));
}

void PopulateClinic(World& world) {
    // The x and z repeat those of the pedestal in LayOutClinic, so the two must be moved together
    // to keep the duck on top.
    AddProp(world, "RubberDuck", site.Point({-3.5f, Furniture::tableHeight, -12}), -60);
    AddToy(world, "Present", site.Point({3, 0.03f, -13}), 20);
    AddStandingCharacter(world, Figure::Doctor, "StandingDoctor", site * At({-2.2f, 0.03f, -6.2f}, 170));
    // Shares the standing doctor's x and z, 1.87 higher up, so moving one means moving the other.
    AddMissionSpot(world, "DoctorGreeting", site.Point({-2.2f, 1.9f, -6.2f}), 2.4f).SetTag("Doctor");
    AddChaser(world, Figure::Doctor, {site.Point({3, 0, -7}), site.Point({6, 0, -8}), site.Point({0.5f, 0, -8.5f})});
}
