#pragma once

#include <optional>
#include <vector>

#include "playtest/session.h"

/// Drives whatever the player is in, by its on-screen buttons, through `points` in order, and stops once within
/// `arrival` metres of the last.
void DriveThrough(Session& session, std::vector<Vec3> points, float arrival);
/// Creeps round until the vehicle points at `target`, and stops there.
void PointVehicleAt(Session& session, Ref<Object> target);
bool IsDriving(Session& session);
/// Once round the ring road from wherever the vehicle is, in the lane that traffic leaves free, or only as far as
/// the lane's point nearest `end`.
void DriveLap(Session& session, std::optional<Vec3> end = {});
