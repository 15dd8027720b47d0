#pragma once

#include "platform/core/maths.h"

/// Where everything lies. North is +z, the fountain is the origin, and the whole town is level at y = 0.
namespace TownPlan {

/// A rectangle on the ground, in x and z.
struct Plot {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec3 Centre() const { return Vec3(min.x + max.x, 0, min.y + max.y) / 2.0f; }
};

/// The level land. Hills rise to its north and west; to its south and east a beach runs down to the sea.
inline constexpr Plot land{{-140, -80}, {100, 100}};
inline constexpr float seaLevel = -0.5f;

inline constexpr float squareRadius = 15;
inline constexpr Vec3 home{0, 0, 39}, cafe{32, 0, 0}, clinic{-32, 0, 0};
inline constexpr Plot park{{-26, -52}, {18, -21}};
inline constexpr Plot funfair{{24, -50}, {62, -16}};
inline constexpr Plot bikeCourse{{-110, 76}, {90, 92}};
inline constexpr Plot airfield{{-134, -72}, {-86, 60}};

/// The middle line of the ring road is a rounded rectangle about the origin.
inline constexpr Vec2 ringRoadSize{144, 124};
inline constexpr float ringRoadCorner = 26, ringRoadWidth = 9;

/// A lay-by inside the ring road's east side, where the cars and motorbikes wait, each turned to drive out north-east.
/// Places of vehicles that share an enter button lie far enough apart that the doll is never in two of their zones.
inline constexpr Plot parking{{57.5f, -24}, {65, 9.5f}};
inline constexpr float parkingHeading = 40;
inline constexpr Vec3 carPlaces[] = {{61, 0, -18.5f}, {61, 0, -11}};
inline constexpr Vec3 bikePlaces[] = {{60.5f, 0, -4.2f}, {60.5f, 0, 1.4f}};
inline constexpr Vec3 bicyclePlace{61, 0, 6.9f};
/// On the grass beyond the ring road's east side, the ways up run north and south.
inline constexpr std::pair<Vec3, float> ramps[] = {{{87, 0, -20}, 0}, {{87, 0, 20}, 180}};

/// Out at sea to the south-east, beyond the reach of its turrets from the town.
inline constexpr Vec3 range{235, 0, -215};
/// Where the buoys that lead from the airfield out to the range begin, just off the beach.
inline constexpr Vec3 wayToTheRange{-95, 0, -110};

/// How far the characters can walk.
inline constexpr Plot walkable{{-62, -54}, {62, 54}};

}  // namespace TownPlan
