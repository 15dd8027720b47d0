#pragma once

#include "platform/core/maths.h"
#include "platform/core/ref.h"

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;            // away from `other`
    Vec3 relativeVelocity;  // of `other`, just before they met
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // how far the ray or the sphere's centre travelled
};
