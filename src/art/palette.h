/*
 * Names the shared colours as compile-time constants, so they can be used in other constant tables
 * and do not depend on the order in which files are initialized. Being inline, each is a single
 * object however many files include it. Changing a value recolours everything that uses its name.
 */
#pragma once

#include "platform/core/color.h"

/// The doll's-house colours that everything in the game is painted with.
namespace Palette {

// Pastels, for walls and other large surfaces.
inline constexpr Color white = Color::Hex(0xfffdf8);
inline constexpr Color cream = Color::Hex(0xfff0d0);
// The last pair of digits here, 8a, is the lowest among the pastels; the accents go down to 33 in
// gold. That gap is what keeps large surfaces pale and small details strong.
inline constexpr Color butter = Color::Hex(0xffe28a);
inline constexpr Color peach = Color::Hex(0xffc6a0);
inline constexpr Color blush = Color::Hex(0xffc4d6);
inline constexpr Color lilac = Color::Hex(0xd0b8f5);
inline constexpr Color sky = Color::Hex(0xa8dcf8);
inline constexpr Color mint = Color::Hex(0xaeebcd);

// Accents.
inline constexpr Color pink = Color::Hex(0xff74aa);
inline constexpr Color cherry = Color::Hex(0xee4a58);
inline constexpr Color coral = Color::Hex(0xff8570);
inline constexpr Color orange = Color::Hex(0xffa23e);
inline constexpr Color gold = Color::Hex(0xffcc33);
inline constexpr Color lime = Color::Hex(0x8fd94f);
inline constexpr Color teal = Color::Hex(0x35c2b8);
inline constexpr Color blue = Color::Hex(0x4aa3f2);
inline constexpr Color violet = Color::Hex(0x9a6ee8);

// Nature and building stuff.
inline constexpr Color grass = Color::Hex(0x94d468);
inline constexpr Color leaf = Color::Hex(0x5fbf60);
inline constexpr Color pine = Color::Hex(0x3c9f72);
inline constexpr Color water = Color::Hex(0x5cc8ec);
inline constexpr Color glass = Color::Hex(0x9bd8f2);
inline constexpr Color sand = Color::Hex(0xf6e0ae);
inline constexpr Color stone = Color::Hex(0xe6d9cf);
// Not a neutral grey: its three pairs of digits differ, as do those of steel.
inline constexpr Color road = Color::Hex(0x9794b0);
inline constexpr Color wood = Color::Hex(0xe0a86e);
inline constexpr Color bark = Color::Hex(0xa06c48);
inline constexpr Color cocoa = Color::Hex(0x6e4532);
inline constexpr Color steel = Color::Hex(0xc2cadb);
inline constexpr Color ink = Color::Hex(0x45305a);  // outlines and pupils: nothing is pure black

}  // namespace Palette
