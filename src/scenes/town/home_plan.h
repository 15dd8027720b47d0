#pragma once

#include "platform/core/maths.h"
#include "scenes/town/town_plan.h"

/// The doll's house. A hall runs north from the front door. West of it lie the kitchen and the bathroom, east of it
/// the living room and the nursery. Places are given from the middle of the floor.
namespace HomePlan {

inline constexpr float floorHeight = 0.1f;
inline const Transform site = At(TownPlan::home + Axis::up * floorHeight);

inline constexpr Vec3 kitchenTable{-7.5f, 0, -5}, coffeeTable{8, 0, -3.6f};

// The nursery, through the door at x = 2.5 between z = 2 and 5.8. The baby's high chair stands between its table and
// the wall, so that the baby eats facing whoever feeds it.
inline constexpr Vec3 crib{5, 0, 7}, feedingTable{10.2f, 0, 3.8f}, highChair{11.3f, 0, 3.8f};

}  // namespace HomePlan
