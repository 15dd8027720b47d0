#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// Missions know food by the name of its object.
inline constexpr std::array<std::string_view, 9> foodNames = {"apple",  "cheese", "water melon", "pizza", "chicken",
                                                              "burgar", "bread",  "biscut",      "banana"};

inline bool IsFoodName(std::string_view name) { return std::ranges::find(foodNames, name) != foodNames.end(); }
