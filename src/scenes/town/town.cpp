/*
 * Builds the town's scenery once and fills the town with life on each load. TownScenery passes one
 * Scenery through the layout functions and keeps the baked result in the assets under "town";
 * AddTown puts that into the scene, then adds the walking area and runs the populate functions.
 */
#include "scenes/town/town.h"

#include "platform/navigation/nav_area.h"
#include "scenes/world/world.h"

const Scenery::Baked& TownScenery(Assets& assets) {
    return *assets.Get("town", [&assets] {
        Scenery scenery(assets);
        for (const auto layOut :
             {LayOutLand, LayOutRingRoad, LayOutLanes, LayOutSquare, LayOutHome, LayOutCafe, LayOutClinic, LayOutPark,
              LayOutFunfair, LayOutBikeCourse, LayOutAirfield, PlantWildlife})
            layOut(scenery);
        return scenery.Bake();
    });
}

void AddTown(World& world) {
    TownScenery(world.assets).AddTo(world.scene);
    // The bear and the townsfolk walk everywhere in town, and the bear goes with her to the airfield too.
    const Vec2 min = glm::min(TownPlan::walkable.min, TownPlan::airfield.min);
    const Vec2 max = glm::max(TownPlan::walkable.max, TownPlan::airfield.max);
    // A Vec2's y is z on the ground. The box spans x -134 to 62 and z -72 to 60, so it also covers
    // the land between the two plots.
    world.town.Add<NavArea>("town", Bounds{{min.x, -1, min.y}, {max.x, 3, max.y}});
    for (const auto populate : {PopulateSquare, PopulateCafe, PopulateClinic, PopulatePark, PopulateHome,
                                PopulateFunfair, PopulateBikeCourse, PopulateRange, PopulateWayToTheRange})
        populate(world);
}
