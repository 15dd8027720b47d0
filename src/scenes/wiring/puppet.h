#pragma once

#include "gameplay/rides/dummy_player_setting.h"

/// The chosen doll sitting at `seat` in a ride, shown and set moving by its `P_DummyPlayerSetting` of `type`.
P_DummyPlayerSetting& SeatPuppet(Object& seat, DummyType type);
