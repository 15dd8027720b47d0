#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/maths.h"

// Only numbers pass to and fro, so the handedness of the axes does not matter.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

inline btTransform ToBullet(const Transform& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Transform FromBullet(const btTransform& pose) {
    const btQuaternion q = pose.getRotation();
    return {FromBullet(pose.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}
