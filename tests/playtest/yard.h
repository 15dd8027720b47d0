#pragma once

#include <string>

#include "platform/core/scene.h"

/// Plays a script in the test yard, and returns what went wrong: nothing when all held.
///
/// Straight ahead of the "Player" lie a ramp with its "Summit", a "Crate" and a "Zone", which opens the "Panel". A
/// "Follower" keeps up with her. To the right is a room with an "apple" on a table, and its door on the far side.
std::string PlayInYard(const std::string& commands);

void BuildYard(Scene& scene);
/// Plays a script in the given scenes, and returns what went wrong.
std::string Play(const std::string& commands, std::vector<SceneEntry> scenes);
