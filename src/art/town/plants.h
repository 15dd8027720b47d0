#pragma once

#include "art/model.h"

namespace Plants {

/// A lollipop tree about five metres tall.
Model RoundTree(Color crown);
Model Pine();
Model Bush(Color leaves, Color blossom);
Model Hedge(float length);
/// One flower, `height` tall, added to `mesh` at the origin.
MeshBuilder::Piece AddFlower(MeshBuilder& mesh, Color petals, float height);
/// A few wild flowers among tufts of grass.
Model FlowerPatch(Color petals);
Model FlowerBed(float radius, Color first, Color second);
Model Toadstool();
Model Rock();

}  // namespace Plants
