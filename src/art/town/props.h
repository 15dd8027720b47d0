#pragma once

#include <string_view>

#include "platform/core/assets.h"
#include "platform/graphics/mesh.h"

/// The mesh of a small loose thing, centred on its origin, by the name of its object: "apple", "Vase", "BeachBall".
MeshPtr PropMesh(Assets& assets, std::string_view name);
