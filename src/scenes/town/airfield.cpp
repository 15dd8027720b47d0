/*
 * Lays out the airfield in two passes: first the paving and the runway's painted lines, then the
 * buildings, cones and signs. Both work from the same runway centre line and width, so the
 * markings and cones move with these, while the buildings and signs have fixed places.
 */
#include "art/aircraft/airfield.h"
#include "scenes/town/town.h"

namespace {

using TownPlan::airfield;
constexpr float runwayX = -110, runwayWidth = 22;

void PaveRunway(Scenery& scenery) {
    const Vec3 centre = airfield.Centre();
    const Vec2 size = airfield.Size();
    scenery.Pave(Outline::RoundedRectangle(size, 4), centre, Lerp(Palette::road, Palette::stone, 0.55f), 1);
    // The plan is flat, so its y is the world's z. The runway stops 4 short of the field at both
    // ends.
    const float start = airfield.min.y + 4, end = airfield.max.y - 4;
    scenery.PaveStrip({{runwayX, 0, start}, {runwayX, 0, end}}, runwayWidth, Palette::road, 2);
    // Dashes of 4.5 with gaps as long. The last begins before end - 6, so it stops at least 1.5
    // short of the runway's end.
    for (float z = start + 22; z < end - 6; z += 9)
        scenery.PaveStrip({{runwayX, 0, z}, {runwayX, 0, z + 4.5f}}, 0.5f, Palette::white, 3);
    // Eight bars, from x = -8 to 7.4 about the centre line, at the start end only; they finish 12
    // before the first dash.
    for (float x = -8; x <= 8; x += 2.2f)
        scenery.PaveStrip({{runwayX + x, 0, start + 2}, {runwayX + x, 0, start + 10}}, 1, Palette::white, 3);
    for (const float side : {-1.0f, 1.0f})
        scenery.PaveStrip({{runwayX + side * (runwayWidth / 2 - 0.6f), 0, start},
                           {runwayX + side * (runwayWidth / 2 - 0.6f), 0, end}},
                          0.4f, Palette::butter, 3);
}

void FurnishAirfield(Scenery& scenery) {
    scenery.Place(Airfield::ControlTower(), {-92, 0, -20}, 90);
    scenery.Place(Airfield::Hangar(), {-122, 0, 36}, 90);
    scenery.Place(Airfield::Windsock(), {-93, 0, 10}, 30);
    // Eight pairs, z = -30 to 54, each cone 1.5 outside the runway's edge: x = -122.5 and -97.5.
    for (float z = -30; z < 56; z += 12) {
        scenery.Place(Airfield::Cone(), {runwayX - runwayWidth / 2 - 1.5f, 0, z});
        scenery.Place(Airfield::Cone(), {runwayX + runwayWidth / 2 + 1.5f, 0, z});
    }
    scenery.AddSign("AIRFIELD", At({-92, 3.2f, -36}, -90), {6, 1.4f}, Palette::blue);
    scenery.AddSignpost({-84, 0, -40}, {{"Square", 90}, {"Airfield", -90}, {"Range", 125}});
}

}  // namespace

void LayOutAirfield(Scenery& scenery) {
    PaveRunway(scenery);
    FurnishAirfield(scenery);
}
