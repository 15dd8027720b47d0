#pragma once

#include "art/characters/sculpting/look.h"

/// The doll's one mesh has every hair style. A look shows its own and leaves the others clear.
namespace DollSwatch {
enum : int {
    Sleeves = Swatch::FirstOwn,
    Ribbon,
    Shoes,
    Pigtails,
    PigtailTies,
    Puffs,
    PuffTies,
    Ponytail,
    PonytailBow,
    LongHair,
    Tiara,
    End
};
}

Look DollLook(int variant);
