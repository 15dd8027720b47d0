#pragma once

#include "platform/animation/avatar.h"

/// How far every bone of a figure has moved from rest. "Place" means a transform in the figure's space.
class Pose {
public:
    using Places = std::array<Transform, Avatar::maxBones>;

    explicit Pose(const Avatar& avatar) : avatar(&avatar) {}

    const Avatar& GetAvatar() const { return *avatar; }
    Vec3 Rest(int bone) const { return avatar->joints[bone].position; }
    /// The bone's shift, turn and scale, in its parent's axes.
    Transform& operator[](int bone) { return bones[bone]; }

    /// Adds a turn, in Euler angles.
    void Turn(int bone, float x, float y = 0, float z = 0) { bones[bone].rotation *= Euler(x, y, z); }
    void Shift(int bone, Vec3 offset) { bones[bone].position += offset; }
    /// Moves part of the way to another pose of the same figure.
    void Mix(const Pose& other, float share);

    Transform PlaceOf(int bone) const;
    Places AllPlaces() const;
    void SetPlace(int bone, Vec3 position, Quat rotation);

    /// Bends a limb so that its wrist or ankle comes as near to `goal` as it can.
    void Reach(Limb limb, Vec3 goal, float weight = 1);
    /// Turns a hand or foot to a rotation in the figure's space.
    void Orient(Limb limb, Quat rotation, float weight = 1);

private:
    Transform Local(int bone) const;
    Transform ParentPlace(int bone) const;

    const Avatar* avatar;
    Places bones;
};
