#pragma once

#include "playtest/session.h"

/// The object of the camera that fills the screen; fails when there is none.
Object& Eye(Session& session);

/// One frame's swipe on the look pad, towards a turn of so many degrees right and up.
void SwipeToTurn(Session& session, Vec2 degrees);

/// Turns the camera until the middle of the screen is on the object.
void AimAt(Session& session, Ref<Object> target);
