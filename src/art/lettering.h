#pragma once

#include <string_view>

#include "platform/core/assets.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"

/// One line of words for a sign: two triangles a letter, centred on the origin and read from -z. Capitals are
/// `height` metres tall, or less where the line would be wider than `maxWidth`.
Mesh Lettering(Assets& assets, std::string_view text, float height, Color color, float maxWidth = infinity);

/// What all lettering is drawn with, so that the signs of an area can be merged into one mesh.
MaterialPtr LetteringMaterial(Assets& assets);
