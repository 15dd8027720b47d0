#include "gameplay/coins/coins_mission.h"
#include "gameplay/world/systemmanager.h"
#include "services/remote_setting.h"

namespace {

constexpr Vec3 stepUp{0, 0.5f, 0};

Ref<Object> EntryOf(const std::vector<Ref<Object>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Ref<Object>();
}

}  // namespace

void Systemmanager::ShowWalker(bool shown) {
    Fade->SetActive(true);
    for (const Ref<Object>& part : {Player, PlayerCamera, CompleteUi}) part->SetActive(shown);
}

void Systemmanager::StandBeside(const Object& vehicle) {
    Player->SetPose(vehicle.Position() + stepUp - 0.5f * vehicle.Right(), Yaw(vehicle.Angles().y));
}

void Systemmanager::OfferVehicleAd() {
    if (RemoteSetting::instance->vehicleads && loadingads) loadingads->SetActive(true);
}

void Systemmanager::EnterCar() {
    const Ref<Object> car = EntryOf(rccCars, currentCarIndex);
    if (!car || car->IsOn()) return;

    Object& dummy = *dummyCars.at(currentCarIndex);
    car->MoveTo(dummy);
    car->SetActive(true);
    dummy.SetActive(false);
    ShowWalker(false);
    carCamera->SetActive(true);
    carCanvas->SetActive(true);
    OfferVehicleAd();
}

void Systemmanager::ExitCar() {
    // Walking past a car leaves its index set, so the index alone does not say that it is being driven.
    const Ref<Object> car = EntryOf(rccCars, currentCarIndex);
    if (!car || !car->IsOn()) return;

    CoinsMission::Instance->currentMissionCoins = 0;
    Object& dummy = *dummyCars.at(currentCarIndex);
    dummy.MoveTo(*car);
    dummy.SetActive(true);
    car->SetActive(false);
    ShowWalker(true);
    StandBeside(*car);
    carCamera->SetActive(false);
    carCanvas->SetActive(false);
    currentCarIndex = -1;
}

void Systemmanager::EnterBike() {}

void Systemmanager::ExitBike() {}
