#pragma once

#include <string>

/// Plays a script in the test yard, and returns what went wrong: nothing when all held.
///
/// Straight ahead of the "Player" lie a ramp with its "Summit", a "Crate" and a "Zone", which opens the "Panel". A
/// "Follower" keeps up with her. To the right is a room with an "apple" on a table, and its door on the far side.
std::string PlayInYard(const std::string& commands);
