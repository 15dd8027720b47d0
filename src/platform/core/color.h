/*
 * Holds colours as floats for arithmetic and as bytes for storage. The float form is not clamped,
 * so shading or multiplying may leave the range from 0 to 1; converting to bytes brings each
 * channel back into it. Unpacking gives the nearest of 256 levels, not the exact colour that was
 * packed.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/core/maths.h"

/// A colour as it appears on screen, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives red 1, green 128 / 255, about 0.5, and blue 0.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static const Color white, black, clear, red, green, blue, cyan, yellow;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// Defined out here because `Color` is still incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1}, Color::yellow{1, 235 / 255.0f, 4 / 255.0f, 1};

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// A colour packed for vertices and pixels.
struct Color8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Color8() = default;
    Color8(Color c) : r(Pack(c.r)), g(Pack(c.g)), b(Pack(c.b)), a(Pack(c.a)) {}
    Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color8&) const = default;

private:
    // Clamping first keeps a channel above 1 from wrapping round in the byte; 0.5 becomes 127.5
    // and rounds to 128.
    static std::uint8_t Pack(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }
};
