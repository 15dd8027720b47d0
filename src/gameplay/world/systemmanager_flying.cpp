#include "gameplay/world/systemmanager.h"
#include "services/firebase_handler.h"

namespace {

constexpr Vec3 liftOff{0, 1, 0};

}  // namespace

Ref<Object> Systemmanager::FlyingPart(int index) {
    const Object& vehicle = *realFly.at(index);
    // Its second child as it was when first taken: once that has exploded, the next child does not take its place.
    const auto [known, added] = flyingParts.try_emplace(index);
    if (added && vehicle.Children().size() > 1) known->second = vehicle.Children()[1];
    return known->second;
}

void Systemmanager::GetFly() {
    if (currentFlyIndex < 0 || currentFlyIndex >= std::ssize(realFly)) return;
    Object& vehicle = *realFly[currentFlyIndex];
    // Nothing flies again once it has exploded.
    if (vehicle.IsOn() || !FlyingPart(currentFlyIndex)) return;

    Object& dummy = *dummyFly.at(currentFlyIndex);
    vehicle.SetPose(dummy.Position() + liftOff, dummy.Rotation());
    vehicle.SetActive(true);
    dummy.SetActive(false);
    ShowWalker(false);
    OfferVehicleAd();
    SendEvent("Plombix_EnterPlane_");
}

void Systemmanager::ExitFly() {
    if (currentFlyIndex < 0 || currentFlyIndex >= std::ssize(realFly)) return;
    Object& vehicle = *realFly[currentFlyIndex];
    if (!vehicle.IsOn()) return;

    Object& dummy = *dummyFly.at(currentFlyIndex);
    const Ref<Object> flown = FlyingPart(currentFlyIndex);
    dummy.SetActive(true);
    vehicle.SetActive(false);
    ShowWalker(true);
    Log().Error("NamePlane{}", vehicle.name);
    StandBeside(flown ? *flown : dummy);
    currentFlyIndex = -1;
    SendEvent("Plombix_ExitPlane_");
}
