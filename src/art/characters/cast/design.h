#pragma once

#include "art/characters/motion/gait.h"
#include "art/characters/sculpting/sculptor.h"

/// Everything that makes one member of the cast.
struct FigureDesign {
    Physique physique;
    GaitStyle gait;
    Look look;
    std::function<void(Sculptor&)> sculpt;
};

// A variant is a look of the doll, one of the babies or one of the children; it wraps round.

FigureDesign DesignDoll(int variant);
FigureDesign DesignBear();
FigureDesign DesignCat();
FigureDesign DesignChef();
FigureDesign DesignDoctor();
FigureDesign DesignVendor();
FigureDesign DesignBaby(int variant);
FigureDesign DesignChild(int variant);
