#pragma once

#include "art/characters/sculpting/sculptor.h"

/// The head with its painted face, and the eyelids and open mouth that hide inside it.
void AddHead(Sculptor& s);
/// `size` is in head radii.
void AddNose(Sculptor& s, float size, const Dye& dye);
void AddEars(Sculptor& s);

/// The trunk, wearing the painted cloth.
struct Torso {
    std::vector<Vec2> profile;  // (radius, height), from the bottom up
    float depth = 0.86f;        // as a share of its width
    int segments = 14;
    bool skirt = false;  // swings clear of the legs below the waist
    float pleats = 0;    // their depth at the hem, as a share of the radius
};
void AddTorso(Sculptor& s, const Torso& torso);

// Limbs and what they wear are tubes of (radius, way along) points: 0 is the shoulder or hip, 1 the wrist or ankle.

void AddArms(Sculptor& s, const std::vector<Vec2>& profile, const Dye& dye, int sides = 7);
void AddLegs(Sculptor& s, const std::vector<Vec2>& profile, const Dye& dye, int sides = 8);
void AddHands(Sculptor& s, float radius, const Dye& dye, bool thumbs = true);
/// `size` is half their width, their height and half their length.
void AddShoes(Sculptor& s, Vec3 size, const Dye& upper, const Dye& sole);

/// A ribbon bow about the origin, its loops along x and its front towards +z.
Sculptor::Piece AddBow(Sculptor& s, float width);
