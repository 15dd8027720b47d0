#pragma once

#include <optional>

#include "backends/bullet/bullet_world.h"

/// Where a ball that travels along a ray first touches a placed fixture. One that starts inside it never does.
std::optional<FixtureHit> CastAgainst(btCollisionObject& target, const Ray& ray, float radius, float distance);

/// The deepest point at which two placed fixtures overlap or touch.
std::optional<FixtureHit> OverlapWith(btCollisionObject& target, btCollisionObject& probe, BulletWorld& world);
