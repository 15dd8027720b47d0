#include "gameplay/world/systemmanager.h"
#include "services/firebase_handler.h"

namespace {

constexpr Vec3 liftOff{0, 1, 0};

/// The part of a flying vehicle that flies off, and that the doll is set down beside; none once it has exploded.
Ref<Object> FlyingPart(const Object& vehicle) {
    return vehicle.Children().size() > 1 ? Ref<Object>(vehicle.Children()[1]) : Ref<Object>();
}

void Report(const std::string& event) {
    if (FirebaseHandler::instance) FirebaseHandler::instance->LogEvent(event);
}

}  // namespace

void Systemmanager::GetFly() {
    if (currentFlyIndex < 0 || currentFlyIndex >= std::ssize(realFly)) return;
    Object& vehicle = *realFly[currentFlyIndex];
    // Nothing flies again once it has exploded.
    if (vehicle.IsOn() || !FlyingPart(vehicle)) return;

    Object& dummy = *dummyFly.at(currentFlyIndex);
    vehicle.SetPose(dummy.Position() + liftOff, dummy.Rotation());
    vehicle.SetActive(true);
    dummy.SetActive(false);
    ShowWalker(false);
    OfferVehicleAd();
    Report("Plombix_EnterPlane_");
}

void Systemmanager::ExitFly() {
    if (currentFlyIndex < 0 || currentFlyIndex >= std::ssize(realFly)) return;
    Object& vehicle = *realFly[currentFlyIndex];
    if (!vehicle.IsOn()) return;

    Object& dummy = *dummyFly.at(currentFlyIndex);
    const Ref<Object> flown = FlyingPart(vehicle);
    dummy.SetActive(true);
    vehicle.SetActive(false);
    ShowWalker(true);
    Log().Error("NamePlane{}", vehicle.name);
    StandBeside(flown ? *flown : dummy);
    currentFlyIndex = -1;
    Report("Plombix_ExitPlane_");
}
