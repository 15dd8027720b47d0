#pragma once

#include "art/model.h"

struct HouseStyle {
    Color wall, roof, door;
    Vec3 size{8, 3.8f, 6.5f};  // of the walls, up to the eaves
};

namespace Buildings {

// Fittings hang on the front (-z side) of a wall whose face is at z = 0.

/// Centred on its glass, with shutters and a flower box.
Model Window(Color shutters);
Model Door(Color paint);
/// Hangs from its top edge.
Model Awning(float width, Color stripe);

/// A scalloped roof whose ridge runs along x, resting on walls of this size.
Model Roof(const HouseStyle& style, float rise);

Model Cottage(const HouseStyle& style);
/// Two storeys under a gable that faces the street.
Model TownHouse(const HouseStyle& style);
Model Cafe();
Model Clinic();
Model ClockTower();

}  // namespace Buildings
