/*
 * Gives the caller sole ownership of a new Bullet physics backend.
 */
#pragma once

#include "platform/physics/physics_backend.h"

std::unique_ptr<PhysicsBackend> MakeBulletPhysics();
