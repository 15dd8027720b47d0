/*
 * Puts the player into cars and onto bikes and back on foot, swapping the walker's objects for the
 * vehicle's camera and controls. A car trades places with the dummy at the same index, while a
 * bike is ridden as it stands and gets a spawned rider. The current index only says which vehicle
 * is at hand; a car that is switched on, or a set BikeRider, says that it is in use.
 */
#include "aircraft/combat/gun_controller.h"
#include "gameplay/coins/coins_mission.h"
#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/engine.h"
#include "services/firebase_handler.h"
#include "services/remote_setting.h"
#include "vehicles/motorbike/bike_animation.h"
#include "vehicles/motorbike/bike_camera.h"
#include "vehicles/motorbike/bike_control.h"

namespace {

constexpr Vec3 stepUp{0, 0.5f, 0};

// An index outside the list, such as the -1 that ExitCar leaves, gives an empty reference, so
// callers need just one test.
Ref<Object> EntryOf(const std::vector<Ref<Object>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Ref<Object>();
}

}  // namespace

void Systemmanager::ShowWalker(bool shown) {
    Fade->SetActive(true);
    for (const Ref<Object>& part : {Player, PlayerCamera, CompleteUi}) part->SetActive(shown);
}

// Half a unit to the vehicle's left and half a unit up: from (10, 0, 5) with its right along x,
// the player gets (9.5, 0.5, 5). Only the yaw is taken over, so a tilted vehicle does not tip the
// player.
void Systemmanager::StandBeside(const Object& vehicle) {
    Player->SetPose(vehicle.Position() + stepUp - 0.5f * vehicle.Right(), Yaw(vehicle.Angles().y));
}

void Systemmanager::OfferVehicleAd() {
    if (RemoteSetting::instance->vehicleads && loadingads) loadingads->SetActive(true);
}

void Systemmanager::EnterCar() {
    const Ref<Object> car = EntryOf(rccCars, currentCarIndex);
    // A car that is on is already being driven, so a second press does nothing.
    if (!car || car->IsOn()) return;

    Object& dummy = *dummyCars.at(currentCarIndex);
    car->MoveTo(dummy);
    car->SetActive(true);
    dummy.SetActive(false);
    car->Get<Aerovant::GunController>()->SetEnabled(true);
    ShowWalker(false);
    carCamera->SetActive(true);
    carCanvas->SetActive(true);
    OfferVehicleAd();
    SendEvent("Plombix_Entercar_");
}

void Systemmanager::ExitCar() {
    // Walking past a car leaves its index set, so the index alone does not say that it is being driven.
    const Ref<Object> car = EntryOf(rccCars, currentCarIndex);
    if (!car || !car->IsOn()) return;

    CoinsMission::Instance->currentMissionCoins = 0;
    Object& dummy = *dummyCars.at(currentCarIndex);
    // The dummy takes over the spot where the car stopped, and the next EnterCar starts from
    // there.
    dummy.MoveTo(*car);
    dummy.SetActive(true);
    car->SetActive(false);
    car->Get<Aerovant::GunController>()->SetEnabled(false);
    ShowWalker(true);
    StandBeside(*car);
    carCamera->SetActive(false);
    carCanvas->SetActive(false);
    currentCarIndex = -1;
    SendEvent("Plombix_Exitcar_");
}

void Systemmanager::EnterBike() {
    const Ref<Object> bike = EntryOf(AllBikes, currentBikeIndex);
    // A second press while riding would make a second rider.
    if (!bike || BikeRider) return;

    Fade->SetActive(true);
    Currentbike = bike;
    ::BikeControl& control = *bike->Get<::BikeControl>();
    // Spawned as a child of the bike so that it travels along, then moved to this bike's own seat.
    Object& rider = GetScene().Spawn(driverTemplate, Driver->Position(), {}, bike);
    rider.MoveTo(*control.playerpos);
    BikeRider = &rider;
    BikeControl->SetActive(true);
    BikeCam->SetActive(true);

    BikeCamera& camera = *BikeCam->Get<BikeCamera>();
    camera.target = bike;
    camera.BikerMan = BikeRider;
    camera.SetEnabled(true);
    control.player = BikeRider;
    control.SetEnabled(true);
    // Lets physics move the bike; ExitBike makes it kinematic again so that it stays where it was
    // left.
    bike->Get<RigidBody>()->SetKinematic(false);

    BikeAnimation& animation = *rider.Get<BikeAnimation>();
    animation.myBike = bike;
    // Hands and feet reach for the points of this particular bike, so they are set anew for each
    // rider.
    animation.IKPoints = {.rightHand = control.rightHandIKPoint,
                          .leftHand = control.leftHandIKPoint,
                          .rightFoot = control.rightFootIKPoint,
                          .leftFoot = control.leftFootIKPoint};
    animation.eventPoint = control.eventPoint;
    animation.crashSound = control.crashSound;
    bike->SetActive(true);
    rider.SetActive(true);

    for (const Ref<Object>& part : {Player, PlayerCamera, CompleteUi, enterBikeBtn}) part->SetActive(false);
    if (GetEngine().internetReachable) SendEvent("BikeGetting_");
    OfferVehicleAd();
}

void Systemmanager::ExitBike() {
    if (!Currentbike || !BikeRider) return;

    CoinsMission::Instance->currentMissionCoins = 0;
    Fade->SetActive(true);
    Player->SetActive(true);
    Object& bike = *Currentbike;
    // One unit along the world's right axis rather than the bike's: from (2, 0, 3) the player gets
    // (3, 0.5, 3).
    Player->SetPose(bike.Position() + Axis::right + stepUp, Yaw(bike.Angles().y));
    Player->Get<RigidBody>()->interpolate = false;
    CompleteUi->SetActive(true);
    PlayerCamera->SetActive(true);
    if (const Ref<BikeCamera> camera = BikeCam->Get<BikeCamera>()) camera->SetEnabled(false);
    BikeCam->SetActive(false);
    BikeControl->SetActive(false);
    BikeRider->Destroy();
    bike.Get<::BikeControl>()->SetEnabled(false);
    bike.Get<RigidBody>()->SetKinematic(true);
    // EnterBike refuses while this is set, so it must be emptied before anyone can ride again.
    BikeRider = {};
    Currentbike = {};
    SendEvent("Plombix_Exitbike_");
}
