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
        const float pieces = std::round(glm::distance(from, to) / 4);
        for (float piece = 0; piece < pieces; ++piece) {
            const Vec2 at = Lerp(from, to, piece / pieces);
            line.emplace_back(at.x, 0, at.y);
        }
    }
    line.push_back(line.front());
    return line;
}

bool NearCrossing(Vec3 at) {
    return std::ranges::any_of(crossings,
                               [at](const auto& crossing) { return glm::distance(at, crossing.first) < 4.2f; });
}

void PaintMark(Scenery& scenery, Vec2 size, Vec3 centre, float heading, Color color) {
    scenery.Ground().Patch(Outline::Rectangle(size)).Place(At(centre + Axis::up * 0.045f, heading)).Paint(color);
}

Model Kerb(float length, Color color) {
    Model kerb;
    kerb.body
        .Surface(2, 1,
                 [length](float u, float v) {
                     return Vec3((u - 0.5f) * 0.5f, u == 0.5f ? 0.13f : 0.03f, (v - 0.5f) * length);
                 })
        .Paint(color);
    kerb.AddSolid({0, 0.04f, 0}, {0.3f, 0.08f, length});
    return kerb;
}

}  // namespace

void LayOutRingRoad(Scenery& scenery) {
    const std::vector<Vec3> middle = MiddleLine();
    scenery.PaveStrip(middle, ringRoadWidth + 2 * pavementWidth, stone, asphaltLayer - 1);
    scenery.PaveStrip(middle, ringRoadWidth, road, asphaltLayer);

    const Model lamp = Street::Lamp();
    for (std::size_t i = 1; i < middle.size(); ++i) {
        const Vec3 centre = (middle[i - 1] + middle[i]) / 2.0f, along = middle[i] - middle[i - 1];
        if (NearCrossing(centre)) continue;
        const float heading = Heading(along);
        const Vec3 outward = Yaw(heading) * Axis::right;
        const bool onBend = std::abs(along.x * along.z) > 0.01f;
        PaintMark(scenery, {0.22f, 2}, centre, heading, cream);
        for (const float side : {-1, 1}) {
            const float offset = side * ringRoadWidth / 2,
                        length = glm::length(along) * (onBend ? 1 + offset / ringRoadCorner : 1);
            scenery.Place(Kerb(length, onBend && i % 2 ? coral : white), centre + outward * offset, heading);
        }
        if (i % 6 == 0) scenery.Place(lamp, centre - outward * (ringRoadWidth / 2 + pavementWidth - 0.4f));
    }
    for (const auto& [centre, heading] : crossings)
        for (int stripe = -3; stripe <= 3; ++stripe)
            PaintMark(scenery, {0.65f, 3.4f}, centre + Yaw(heading) * Axis::right * (stripe * 1.2f), heading, white);
}
