#pragma once

#include "platform/core/assets.h"
#include "platform/graphics/sky.h"

/// The three kinds of weather, for `Graphics::SetSky`.
namespace Skies {

SkyPtr Sunny(Assets& assets);
SkyPtr Rain(Assets& assets);
SkyPtr Snow(Assets& assets);

}  // namespace Skies
