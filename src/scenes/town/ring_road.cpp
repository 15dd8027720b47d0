/*
 * Lays the ring road round the town, with its kerbs, lamps, crossings and the car park, and gives
 * out lanes for things that follow it. MiddleLine is the source of both: LayOutRingRoad paves
 * along it and dresses it piece by piece, and RingRoadLane shifts its points sideways, so paving
 * and lanes keep to the same course. The line runs anticlockwise, which puts the right-hand side
 * of the heading outside the ring; the signs of the offsets rest on that.
 */
#include "art/town/street_furniture.h"
#include "scenes/town/town.h"

using namespace Palette;
using namespace TownPlan;

namespace {

constexpr float pavementWidth = 2.2f;
constexpr int asphaltLayer = 4;  // above the footpaths that cross it

/// Where footpaths cross, and the heading of the road there.
constexpr std::pair<Vec3, float> crossings[] = {
    {{72, 0, 23}, 0}, {{-72, 0, 23}, 0}, {{-72, 0, -19}, 0}, {{20, 0, 62}, 90}, {{0, 0, -62}, 90},
};

/// The road's middle line, anticlockwise and closed, a point every few metres.
std::vector<Vec3> MiddleLine() {
    const std::vector<Vec2> corners = Outline::RoundedRectangle(ringRoadSize, ringRoadCorner, 10);
    std::vector<Vec3> line;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // A side of 50 m becomes 13 pieces of about 3.85 m. A side under 2 m rounds to no pieces,
        // so its first point is left out and the line runs straight on to the next one.
        const float pieces = std::round(glm::distance(from, to) / 4);
        for (float piece = 0; piece < pieces; ++piece) {
            const Vec2 at = Lerp(from, to, piece / pieces);
            line.emplace_back(at.x, 0, at.y);
        }
    }
    // PaveStrip knows a closed line by its first and last points being equal, so this must be an
    // exact copy.
    line.push_back(line.front());
    return line;
}

bool NearCrossing(Vec3 at) {
    return std::ranges::any_of(crossings,
                               [at](const auto& crossing) { return glm::distance(at, crossing.first) < 4.2f; });
}

void PaintMark(Scenery& scenery, Vec2 size, Vec3 centre, float heading, Color color) {
    // The asphalt lies at 4 layers of 0.008 m, 0.032 m in all, so at 0.045 m the paint stays clear
    // of it.
    scenery.Ground().Patch(Outline::Rectangle(size)).Place(At(centre + Axis::up * 0.045f, heading)).Paint(color);
}

Model Kerb(float length, Color color) {
    Model kerb;
    kerb.body
        .Surface(2, 1,
                 [length](float u, float v) {
                     // With two columns u is exactly 0, 0.5 or 1, and the middle one is raised
                     // into a ridge. Another column count could miss 0.5 and leave the kerb flat.
                     return Vec3((u - 0.5f) * 0.5f, u == 0.5f ? 0.13f : 0.03f, (v - 0.5f) * length);
                 })
        .Paint(color);
    kerb.AddSolid({0, 0.04f, 0}, {0.3f, 0.08f, length});
    return kerb;
}

Model Ramp() {
    constexpr float length = 6, width = 4, rise = 1.1f;
    const float slope = glm::degrees(std::atan2(rise, length));
    Model ramp;
    ramp.body.Extrude({{-length / 2, 0}, {length / 2, 0}, {length / 2, rise}}, width, 0.06f)
        .Turn(0, -90, 0)
        .Paint(orange, 0.3f)
        .Crease(0.75f);
    // The stripes lie at a quarter, half and three quarters of the slope. The first is at z =
    // -1.5, where the ramp is 0.275 m high, plus 0.02 m to stay clear of the surface.
    for (int stripe = 0; stripe < 3; ++stripe)
        ramp.body.Box({width + 0.02f, 0.02f, 0.5f})
            .Turn(-slope, 0, 0)
            .Move(0, rise * (0.25f + stripe * 0.25f) + 0.02f, length * (stripe * 0.25f - 0.25f))
            .Paint(white);
    // Solids are boxes or posts, so the wedge is made of a tilted board to drive up, about 6.1 m
    // long, and a wall that closes the high end.
    ramp.AddSolid({0, rise / 2 - 0.02f, 0}, {width, 0.1f, glm::length(Vec2(length, rise))}, Euler(-slope, 0, 0));
    ramp.AddSolid({0, rise / 2, length / 2 - 0.1f}, {width, rise, 0.2f});
    return ramp;
}

void LayOutParking(Scenery& scenery) {
    const Vec2 size = parking.Size();
    scenery.Pave(Outline::RoundedRectangle(size, 1.2f, 3), parking.Centre(), stone, asphaltLayer - 1);
    scenery.Pave(Outline::RoundedRectangle(size - 0.8f, 1, 3), parking.Centre(), road, asphaltLayer);
    const Quat turned = Yaw(parkingHeading);
    for (const Vec3 place : carPlaces)
        for (const float side : {-1, 1})
            PaintMark(scenery, {0.16f, 4.6f}, place + turned * Vec3(side * 1.45f, 0, 0), parkingHeading, white);
    for (const Vec3 place : bikePlaces) PaintMark(scenery, {1.2f, 2.4f}, place, parkingHeading, butter.Shaded(0.95f));
    PaintMark(scenery, {1, 2}, bicyclePlace, parkingHeading, mint.Shaded(0.95f));
    scenery.AddSignpost(Vec3(parking.min.x - 1, 0, parking.Centre().z + 4), {{"Parking", 90}});
    const Model ramp = Ramp();
    for (const auto& [foot, heading] : ramps) scenery.Place(ramp, foot, heading);
}

}  // namespace

std::vector<Vec3> RingRoadLane(float fromMiddle) {
    std::vector<Vec3> lane = MiddleLine();
    // The repeated last point must go, or the first point would find its own copy as a neighbour.
    // The lane handed out is therefore not closed by a repeated point.
    lane.pop_back();
    std::vector<Vec3> shifted;
    for (std::size_t i = 0; i < lane.size(); ++i) {
        const Vec3 along = lane[(i + 1) % lane.size()] - lane[(i + lane.size() - 1) % lane.size()];
        // A positive fromMiddle lies outside the ring, a negative one inside.
        shifted.push_back(lane[i] + Yaw(Heading(along)) * Axis::right * fromMiddle);
    }
    return shifted;
}

void LayOutRingRoad(Scenery& scenery) {
    LayOutParking(scenery);
    const std::vector<Vec3> middle = MiddleLine();
    // Wider than the asphalt by a pavement on either side and one layer lower, so that just its
    // margins show.
    scenery.PaveStrip(middle, ringRoadWidth + 2 * pavementWidth, stone, asphaltLayer - 1);
    scenery.PaveStrip(middle, ringRoadWidth, road, asphaltLayer);

    const Model lamp = Street::Lamp();
    for (std::size_t i = 1; i < middle.size(); ++i) {
        const Vec3 centre = (middle[i - 1] + middle[i]) / 2.0f, along = middle[i] - middle[i - 1];
        if (NearCrossing(centre)) continue;
        const float heading = Heading(along);
        const Vec3 outward = Yaw(heading) * Axis::right;
        // A straight piece runs along x or z, so one of the two factors is close to 0.
        const bool onBend = std::abs(along.x * along.z) > 0.01f;
        PaintMark(scenery, {0.22f, 2}, centre, heading, cream);
        for (const float side : {-1, 1}) {
            // On a bend the outer kerb has farther to go than the middle line and the inner one
            // less. With an offset of 4 and a corner radius of 16 the factors would be 1.25 and
            // 0.75; without them the kerbs would gape outside and overlap inside.
            const float offset = side * ringRoadWidth / 2,
                        length = glm::length(along) * (onBend ? 1 + offset / ringRoadCorner : 1);
            scenery.Place(Kerb(length, onBend && i % 2 ? coral : white), centre + outward * offset, heading);
        }
        // Lamps stand inside the ring, 0.4 m from the pavement's far edge. One that falls near a
        // crossing is left out, not moved.
        if (i % 6 == 0) scenery.Place(lamp, centre - outward * (ringRoadWidth / 2 + pavementWidth - 0.4f));
    }
    for (const auto& [centre, heading] : crossings)
        for (int stripe = -3; stripe <= 3; ++stripe)
            PaintMark(scenery, {0.65f, 3.4f}, centre + Yaw(heading) * Axis::right * (stripe * 1.2f), heading, white);
}
