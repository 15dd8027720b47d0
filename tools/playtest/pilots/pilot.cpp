/*
 * Hands a journey to the first pilot whose controls are on screen, asking walking, driving and
 * flying in that order, and fails when none is.
 */
#include "playtest/pilots/pilot.h"

#include "platform/physics/collider.h"

void Travel(Session& session, const Destination& destination) {
    for (const Pilot* pilot : {&walkingPilot, &drivingPilot, &flyingPilot})
        if (pilot->inCharge(session)) return pilot->travel(session, destination);
    Fail("no controls to travel with are on screen");
}

Vec3 CentreOf(const Object& object) {
    const Ref<Collider> collider = object.GetBelow<Collider>();
    return collider ? collider->WorldPose().position : object.Position();
}
