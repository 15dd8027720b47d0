#pragma once

#include "platform/core/assets.h"
#include "platform/services/ad_art.h"

/// The game's look for the ads it draws itself, showing off its own attractions.
AdArt GameAdArt(Assets& assets);
