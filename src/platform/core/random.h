#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/core/maths.h"

/// Chance that repeats: the same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 to 1.
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but not including, `end`; `min` when there is no such number.
    int Int(int min, int end) { return end <= min ? min : min + static_cast<int>(Next() % (end - min)); }
    int Index(std::size_t count) { return Int(0, static_cast<int>(count)); }
    /// One entry of a list, which must not be empty.
    template <class List>
    auto& Pick(List& list) {
        if (std::size(list) == 0) throw std::out_of_range("nothing to pick from");
        return list[Index(std::size(list))];
    }

    Vec2 InsideUnitCircle() {
        for (;;)
            if (const Vec2 p{Range(-1, 1), Range(-1, 1)}; glm::dot(p, p) <= 1) return p;
    }
    Vec3 InsideUnitBall() {
        for (;;)
            if (const Vec3 p{Range(-1, 1), Range(-1, 1), Range(-1, 1)}; glm::dot(p, p) <= 1) return p;
    }

private:
    std::uint64_t Next() {  // SplitMix64
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t state;
};
