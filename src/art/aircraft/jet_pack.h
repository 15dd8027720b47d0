#pragma once

#include "platform/core/assets.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"

/// The jet pack that the doll wears on her back. Its origin is her spine's joint, and it faces +z as she does.
MeshPtr JetPackMesh(Assets& assets);
/// Where the two nozzles point their flames down, in the same space.
inline constexpr Vec3 jetPackNozzles[] = {{-0.075f, -0.13f, -0.2f}, {0.075f, -0.13f, -0.2f}};
/// A flame that hangs from its origin, a metre long at scale 1, drawn bright over whatever is behind it.
MeshPtr JetFlameMesh(Assets& assets);
MaterialPtr JetFlameMaterial(Assets& assets);
/// The stand on which the pack waits at the airfield, with the pack on it: about a metre high.
MeshPtr JetPackStandMesh(Assets& assets);
