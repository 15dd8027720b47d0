#pragma once

#include "platform/core/scene.h"

/// Every scene of the game. It starts in the first.
std::vector<SceneEntry> GameScenes();
