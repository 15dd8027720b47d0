#pragma once

#include "playtest/session.h"

struct Destination {
    Ref<Object> object;
    /// Metres along the ground. With none, as near as one can get.
    std::optional<float> distance;
};

/// One way of getting about by the on-screen controls.
struct Pilot {
    /// Its controls are the ones on screen.
    bool (*inCharge)(Session&);
    /// Fails when it does not get there.
    void (*travel)(Session&, const Destination&);
};

extern const Pilot walkingPilot, drivingPilot, flyingPilot;

/// While a plane is being flown: turns its nose onto the object.
void AimPlaneAt(Session& session, Ref<Object> target);
bool IsFlyingNow(Session& session);

/// Gets there with whichever pilot is in charge.
void Travel(Session& session, const Destination& destination);

/// The middle of an object's collider; with none, its origin.
Vec3 CentreOf(const Object& object);
