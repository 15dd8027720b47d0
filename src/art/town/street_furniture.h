#pragma once

#include "art/model.h"

namespace Street {

Model Lamp();
Model Bench(Color paint);
Model PicketFence(float length);
/// A string of little flags sagging between two points.
Model Bunting(Vec3 from, Vec3 to);
Model Fountain();
/// A round table with two stools under a striped parasol.
Model ParasolTable(Color stripe);
/// A games booth under a striped roof: a counter, and a board with a heart to aim at. Its front faces +z.
Model GameStall(Color stripe);
Model Bandstand();
/// A rose arch to walk through.
Model GardenArch();
Model Postbox();
Model Duck();
Model Sailboat(Color hull);
Model Lighthouse();

/// A cone or dome of gores in two colours, turned from `profile`.
MeshBuilder::Piece AddStripedCanopy(MeshBuilder& mesh, const std::vector<Vec2>& profile, int gores, Color a, Color b);

}  // namespace Street
