#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/physics/contact.h"

class RigidBody;

/// Remembers which colliders touch, and tells their components when that begins, lasts and ends.
class Touches {
public:
    enum class Kind {
        Trigger,  // lasts until one of the two moves
        Resting,  // likewise: a contact in which no dynamic body takes part
        Solved,   // a contact that the solver reports anew at every step
        Crossed,  // a trigger that was passed through within one step
    };

    /// Records that two colliders touch in this step. `normal` points from `b` towards `a`.
    void Add(Collider& a, Collider& b, Kind kind, Vec3 point, Vec3 normal);
    /// Compares this step with the last one and runs the callbacks.
    void Report();
    /// Ends the touches of a collider that is switched off. The callbacks wait for `ReportPartings`, so that they never
    /// interrupt the code that switched it off.
    void Part(const Collider& collider);
    void ReportPartings();
    /// Keeps the touches that nothing can have changed. Call once a step, while the colliders know that they moved.
    void KeepUnmoved();

private:
    enum class Stage { Begin, Stay, End };

    struct Side {
        Ref<Collider> collider;
        Ref<RigidBody> body;
    };

    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Side a, b;
        Kind kind;
        Vec3 point, normal, relativeVelocity;
        bool begun = false, parted = false;

        bool IsTrigger() const { return kind == Kind::Trigger || kind == Kind::Crossed; }
        auto Key() const { return std::tuple(ids, IsTrigger()); }
    };

    static void Tell(const Touch& touch, Stage stage);

    std::vector<Touch> current, next, partings;
};
