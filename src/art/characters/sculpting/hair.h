#pragma once

#include "art/characters/sculpting/sculptor.h"

/// A row of locks that lie on the head from the crown down, in degrees round it.
struct HairSheet {
    float from, to;  // longitudes, in rising order
    /// The latitude at which the locks end, by the way across from -1 to 1.
    Curve hem;
    int locks = 5;
    float tips = 7;           // how much longer a lock is than the notch beside it
    float thickness = 0.09f;  // in head radii
    float curl = 0.5f;        // below the ears, 0 falls straight and 0.5 follows the head
    int rows = 4;
    float crown = 90;  // the latitude at which it begins
};

Sculptor::Piece AddHairSheet(Sculptor& s, const HairSheet& sheet, const Dye& dye = Swatch::Hair);
/// Short at the back and sides, under any fringe or hat.
void AddShortHair(Sculptor& s, float crown = 90);
/// A pigtail or ponytail through (x, y, z, radius) points that are given from the middle of the head.
Sculptor::Piece AddTress(Sculptor& s, const std::vector<Vec4>& points, int bone, const Dye& dye);
