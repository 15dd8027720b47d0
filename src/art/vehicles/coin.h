#pragma once

#include "platform/core/assets.h"
#include "platform/graphics/mesh.h"

/// A fat gold coin with a star on each face, standing on its rim; its faces look along ±z.
MeshPtr CoinMesh(Assets& assets);
