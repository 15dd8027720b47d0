#pragma once

#include <map>

#include "platform/core/object.h"

class Animator;
class DetectManager;
class PanelManager;
class SoundManager;
class Text;

/// The open world's controller: the doll on foot, her phone, her coins, and what happens when she is caught.
class Systemmanager : public Component {
public:
    static inline Ref<Systemmanager> ins;

    Ref<DetectManager> detectManager;
    Ref<SoundManager> soundManager;
    Ref<PanelManager> panelManager;

    // On foot

    Ref<Object> Player, PlayerCamera, PlayerUI, BearAi;
    Ref<Animator> PlayerAnimator;
    std::vector<Ref<Object>> PlayerPos;  // spawn points
    Ref<Object> CompleteUi;              // the part of the HUD that vehicles and the drum hide

    void PlayerOn();
    void PlayerOff();
    void SetMainPlayerRigidbody();

    // The phone

    Ref<Animator> MobileAnimator;
    int mblno = 0;  // 1 while it is open

    void Mobile();

    // Coins

    Ref<Text> CoinText;
    Ref<Object> CoinParticle, CompleteParticle;

    void DollEconomy(int addcoin);

    // Being caught

    Ref<Object> PunchParticle, KillCutscene;

    void Fail();
    void faildone();

    // Picking and throwing what the pick zone offers (systemmanager_throwing.cpp)

    Ref<Object> PickPos, PlayerAim, ThrowParticle;
    bool boolpick = false;  // a prop is being taken, held or is in flight

    void PickFunction();
    void pick();
    void ThrowObject();
    Routine ThrowObjectWait();

    // Cars and motorbikes (systemmanager_vehicles.cpp)

    int currentCarIndex = -1, currentFlyIndex = -1, currentBikeIndex = -1;  // of the zone that was entered last
    Ref<Object> Fade, loadingads;

    std::vector<Ref<Object>> dummyCars, rccCars;  // each car parked, and the same car to drive
    Ref<Object> carCamera, carCanvas;

    void EnterCar();
    void ExitCar();

    std::vector<Ref<Object>> AllBikes;
    Ref<Object> Driver;  // where riders are made, from `driverTemplate`
    Template driverTemplate;
    Ref<Object> BikeCam, BikeControl, enterBikeBtn;
    Ref<Object> Currentbike, BikeRider;  // empty when nobody rides

    void EnterBike();
    void ExitBike();

    // Flying (systemmanager_flying.cpp)

    std::vector<Ref<Object>> dummyFly, realFly;  // each flying vehicle parked, and the same one to fly

    void GetFly();
    void ExitFly();

    // What every vehicle does

    /// Hides the doll, her camera and her HUD behind the fade, or brings them back.
    void ShowWalker(bool shown);
    /// Stands the doll half a metre to the left of a vehicle, facing its way.
    void StandBeside(const Object& vehicle);
    /// Shows the interstitial panel, if the remote switch asks for one on entering a vehicle.
    void OfferVehicleAd();

private:
    void OnEnable() override;

    /// The part of each flying vehicle that flies off, as it was when first taken; empty once it has exploded.
    Ref<Object> FlyingPart(int index);

    std::map<int, Ref<Object>> flyingParts;

    /// Lets the pick zone offer something again.
    void EndPick();
    /// What was being taken or held is gone: the hands are empty.
    void DropWhatVanished();
};
