/*
 * Shapes the island: a level lawn, hills to the west and north, beaches to the south and east, and
 * the sea around it all. Two measures, Uphill and Seaward, tell how far a point lies beyond the
 * level land, and height, colour and tree planting all follow from them. LayOutLand makes the
 * ground, the barriers and the distant trees and reserves the large plots. PlantWildlife fills
 * spots that are still free, so it has to come after whatever else claims room.
 */
#include <glm/gtc/noise.hpp>

#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "scenes/town/town.h"

using namespace Palette;
using TownPlan::land;

namespace {

// The first 7 metres of beach stay level, at height 0; beyond them the ground sinks until
// beachWidth.
constexpr float beachWidth = 20, hillDepth = 130, dryBeach = 7;

float Noise(Vec3 at, float size) { return glm::perlin(Vec2(at.x, at.z) / size + 7.3f); }

/// Metres outside the level land, towards the hills and towards the sea.
float Uphill(Vec3 at) { return std::max(land.min.x - at.x, at.z - land.max.y); }
// Negative inland. The last term gives the hills a shore as well: their outer 20 metres count as
// beach, so 120 metres uphill is 10 metres seaward.
float Seaward(Vec3 at) { return std::max({land.min.y - at.z, at.x - land.max.x, Uphill(at) - hillDepth + beachWidth}); }

float Height(Vec3 at) {
    // Both factors are 0 at their own edge, so the hills meet lawn and beach without a step. Deep
    // in the hills the height lies between 4 and 44 metres; with noise at 0, 22.5 metres uphill
    // gives half of 24, which is 12.
    const float hills = SmoothStep(0, 45, Uphill(at)) * SmoothStep(0, -45, Seaward(at)) * (24 + 20 * Noise(at, 55));
    const float ripple = 0.25f * Noise(at, 17) * SmoothStep(dryBeach, 10, Seaward(at));
    return hills + ripple - 1.6f * SmoothStep(dryBeach, beachWidth, Seaward(at));
}

Color GrassColor(Vec3 at) {
    // The sign of the noise picks the paler or the darker green and its size the strength, so the
    // two fade into plain grass where they meet.
    const float patch = Noise(at, 31);
    return Lerp(grass, patch > 0 ? Color::Hex(0xbfe070) : Color::Hex(0x6cc274), std::abs(patch) * 1.3f);
}

/// Mown in squares, like a play mat.
void MowLawn(MeshBuilder& ground) {
    constexpr float square = 5;
    for (float x = land.min.x; x < land.max.x; x += square) {
        for (float z = land.min.y; z < land.max.y; z += square) {
            // From one square to its neighbour x + z grows by 5, so the remainder by 10
            // alternates, say between 0 and 5. This needs the land's corner to lie on multiples of
            // 5; otherwise all squares could come out the same shade.
            const float shade = Repeat(x + z, 2 * square) < 1 ? 1 : 0.955f;
            ground.Quad({x, 0, z}, {x, 0, z + square}, {x + square, 0, z + square}, {x + square, 0, z})
                .Each([shade](Vertex& vertex) { vertex.color = GrassColor(vertex.position).Shaded(shade); });
        }
    }
}

void ShapeOutskirts(MeshBuilder& ground, MeshBuilder& terrain) {
    const Vec2 min = land.min - Vec2(hillDepth, beachWidth), max = land.max + Vec2(beachWidth, hillDepth);
    // The strips frame the lawn without overlapping: the north one takes the north-west corner,
    // the south one the south-west, and the east one both eastern corners.
    const TownPlan::Plot strips[] = {
        {{min.x, land.max.y}, {land.max.x, max.y}},
        {{min.x, land.min.y}, {land.min.x, land.max.y}},
        {min, {land.max.x, land.min.y}},
        {{land.max.x, min.y}, max},
    };
    for (const TownPlan::Plot& strip : strips) {
        // Long sides get cells of about 10 metres, short ones of 4, so a beach 20 wide still has 5
        // cells across its slope.
        const auto cells = [](float length) { return static_cast<int>(length / (length > beachWidth ? 10 : 4)); };
        const auto point = [&](float u, float v) {
            const Vec2 flat = strip.min + strip.Size() * Vec2(u, v);
            return Vec3(flat.x, Height({flat.x, 0, flat.y}), flat.y);
        };
        // What is seen is what a shot or a plane meets.
        terrain.Surface(cells(strip.Size().x), cells(strip.Size().y), point);
        ground.Surface(cells(strip.Size().x), cells(strip.Size().y), point).Each([](Vertex& vertex) {
            const Vec3 at = vertex.position;
            vertex.color = Seaward(at) > 1 ? sand : Lerp(GrassColor(at), leaf, at.y / 45);
        });
    }
}

/// Rings of water about the island, pale in the shallows.
void PourSea(MeshBuilder& ground) {
    // The rectangle ends 110 metres into the hills, where Seaward becomes 0, so that the distances
    // below are counted from the beach's inner edge on every side.
    const TownPlan::Plot island{land.min - Vec2(hillDepth - 20, 0), land.max + Vec2(0, hillDepth - 20)};
    // Ten distances make nine rings, from far to near. They crowd together by the shore, where the
    // colour changes fastest.
    constexpr float distances[] = {2500, 1200, 700, 400, 240, 140, 70, 30, 14, 6};
    constexpr int sides = 32, rings = std::size(distances) - 1;
    ground
        .Surface(sides, rings,
                 [&](float u, float v) {
                     const Vec2 round(Sin(-u * 360), Cos(u * 360));
                     // Dividing by the larger part pushes the circle out to a square: (0.7, 0.7)
                     // becomes (1, 1). Each ring is thus a rectangle around the island.
                     const Vec2 at = round / std::max(std::abs(round.x), std::abs(round.y)) *
                                     (island.Size() / 2.0f + distances[std::lround(v * rings)]);
                     return island.Centre() + Vec3(at.x, TownPlan::seaLevel, at.y);
                 })
        .Each([](Vertex& vertex) {
            const float out = Seaward(vertex.position);
            vertex.color = Lerp(Lerp(white, water, InverseLerp(6, 22, out)), blue, InverseLerp(25, 140, out));
            vertex.gloss = 120;
        });
}

void FenceOffTheEdge(Scenery& scenery) {
    // One can walk on the lawn and on the level 7 metres of beach, but not up the hills.
    const TownPlan::Plot reach{land.min - Vec2(0, dryBeach), land.max + Vec2(dryBeach, 0)};
    const Vec3 centre = reach.Centre(), size(reach.Size().x, 0, reach.Size().y);

    // The floor is 4 thick and centred 2 below the ground, so its top is at 0. It goes 10 metres
    // beyond the edge, under the barriers.
    scenery.AddFloor(centre - Axis::up * 2.0f, size + Vec3(20, 4, 20));
    // Each barrier is 4 thick with its middle 2 metres outside the edge, so its inner face lies
    // exactly on it. It reaches from -2 to 22.
    for (const float side : {-0.5f, 0.5f}) {
        scenery.AddBarrier(centre + Vec3(side * (size.x + 4), 10, 0), {4, 24, size.z + 8});
        scenery.AddBarrier(centre + Vec3(0, 10, side * (size.z + 4)), {size.x + 8, 24, 4});
    }
    // Under the water and the hills, so that a shot out to sea or a plane that dives in meets something.
    constexpr float seaDepth = 6, seaBedThickness = 4, seaBedWidth = 6000;  // metres
    scenery.AddFloor(land.Centre() + Axis::up * (TownPlan::seaLevel - seaDepth - seaBedThickness / 2),
                     {seaBedWidth, seaBedThickness, seaBedWidth});
    for (float x = land.min.x; x < land.max.x; x += 30)
        scenery.Run(Plants::Hedge, {x, 0, land.max.y}, {x + 30, 0, land.max.y});
    for (float z = land.min.y; z < land.max.y; z += 30)
        scenery.Run(Plants::Hedge, {land.min.x, 0, z}, {land.min.x, 0, z + 30});
}

/// Nobody gets close to these, so they are drawn as from afar and merged into one piece a hillside.
void PlantHills(Scenery& scenery) {
    // Pine is listed twice so that it is picked two times out of three.
    const Model kinds[] = {Plants::Pine(), Plants::Pine(), Plants::RoundTree(leaf)};
    Random random(5);
    for (int i = 0; i < 420; ++i) {
        Vec3 at(random.Range(land.min.x - 70, land.max.x), 0, random.Range(land.min.y, land.max.y + 70));
        // The 420 are tries, not trees. Points on or near the lawn or close to the shore are
        // dropped, and low noise leaves clearings.
        if (Uphill(at) < 4 || Seaward(at) > -8 || Noise(at, 40) < -0.15f) continue;
        // Trees are sunk a little, because the drawn slope is straight between its points and may
        // lie below the computed height.
        at.y = Height(at) - 0.8f;
        const Model& kind = random.Pick(kinds);
        MeshBuilder& ground = scenery.Ground();
        ground.Group([&] { ground.Add(kind.body), ground.Add(kind.distant); })
            .Place(At(at, 0, random.Range(1.4f, 2.3f)));
    }
}

}  // namespace

void LayOutLand(Scenery& scenery) {
    MowLawn(scenery.Ground());
    ShapeOutskirts(scenery.Ground(), scenery.Terrain());
    PourSea(scenery.Ground());
    FenceOffTheEdge(scenery);
    PlantHills(scenery);

    scenery.Place(Street::Lighthouse(), {95, 0, -75});
    scenery.Place(Street::Sailboat(cherry), {20, TownPlan::seaLevel, -118}, 20);
    scenery.Place(Street::Sailboat(violet), {135, TownPlan::seaLevel, 10}, 70);
    for (const float x : {-30, -12, 9, 40})
        scenery.Place(Street::ParasolTable(x < 0 ? coral : teal), {x, 0, land.min.y - 4}, x * 9);
    // Reserved now, so that PlantWildlife finds these plots taken.
    for (const TownPlan::Plot& plot : {TownPlan::funfair, TownPlan::bikeCourse, TownPlan::airfield})
        scenery.Reserve(plot);
}

void PlantWildlife(Scenery& scenery) {
    Random random(11);
    const auto scatter = [&](int tries, const TownPlan::Plot& plot, float room, const std::vector<Model>& kinds) {
        for (int i = 0; i < tries; ++i) {
            const Vec3 at(random.Range(plot.min.x + room, plot.max.x - room), 0,
                          random.Range(plot.min.y + room, plot.max.y - room));
            const float yaw = random.Range(0, 360), scale = random.Range(0.9f, 1.25f);
            if (scenery.IsFree(at, room)) scenery.Place(random.Pick(kinds), At(at, yaw, scale));
        }
    };
    using namespace Plants;
    // The plants needing most room go first; bushes and then flowers fill the gaps that remain.
    scatter(420, land, 3.5f,
            {RoundTree(leaf), RoundTree(lime), RoundTree(leaf), RoundTree(Lerp(blush, pink, 0.35f)), Pine()});
    scatter(190, TownPlan::walkable, 1.6f,
            {Bush(leaf, pink), Bush(pine, white), Bush(lime, gold), Rock(), Toadstool()});
    scatter(420, TownPlan::walkable, 0.6f,
            {FlowerPatch(white), FlowerPatch(gold), FlowerPatch(pink), FlowerPatch(lilac)});
}
