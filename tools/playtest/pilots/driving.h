#pragma once

#include <vector>

#include "playtest/session.h"

/// Drives whatever the player is in, by its on-screen buttons, through `points` in order, and stops once within
/// `arrival` metres of the last.
void DriveThrough(Session& session, std::vector<Vec3> points, float arrival);
/// Once round the ring road from wherever the vehicle is, in the lane that traffic leaves free.
void DriveLap(Session& session);
