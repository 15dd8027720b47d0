#pragma once

#include <map>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sky.h"

class Animator;
class AudioSource;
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

    // The funfair's rides and treats (systemmanager_activities.cpp)

    Ref<Object> DollSwing, BearSwing;  // the doll and her bear as they ride, drink and eat

    Ref<Animator> SkySwing, RoundSwing, GollSwing;  // each ride runs while its animator is enabled
    Ref<Object> SkySwingCam, RoundSwingCam, GollSwingCam;
    Ref<Object> SkyCamPos0, SkyCamPos1, RoundCamPos0, RoundCamPos1, GollCamPos0, GollCamPos1;
    Ref<Object> SkySwingPos0, RoundSwingPos0, GollSwingPos0;  // the doll's seats
    Ref<Object> SkySwingPos1, RoundSwingPos1, GollSwingPos1;  // the bear's seats
    Ref<Object> SkyUI, RoundUI, GollUI;
    int skypos = 0, roundpos = 0, gollpos = 0;  // which camera point comes next

    void SwingGameEnter(int swingno);
    void SwingGameExit(int swingno);
    void SkySwingSpeedIncrease();
    void SkySwingSpeedDecrease();
    void RoundSwingSpeedIncrease();
    void RoundSwingSpeedDecrease();
    void GollSwingSpeedIncrease();
    void GollSwingSpeedDecrease();
    void SkySwingCamPos();
    void RoundSwingCamPos();
    void GollSwingCamPos();

    Ref<Object> DollBike, BikeStartPos, DollBikePos, BearBikePos;
    Ref<Object> BikeUI, BikeHurdle, HitImage;

    void BikeGameStart();
    void BikeGamenter();
    void BikeGameExit();

    Ref<Object> DollJumpPos, JumpUI;

    void JumpEnter();
    void JumpExit();

    Ref<Object> DollDrinkPos, BearDrinkPos;
    Ref<Object> DrinkCamera, DrinkUI, DrinkModel0, DrinkModel1;

    void DrinkingEnter();
    void DrinkingExit();

    Ref<Object> DollIcecreamPos, BearIceCreamPos;
    Ref<Object> IcecreamCamera, IceCreamUI, IceModel0, IceModel1, IceCreamMan;

    void IceCreamEnter();
    void IceCreamExit();

    Ref<Object> DollSlidePos, SlideModel, DollSlideModel, DollSlideCamere, DollSlideUi;

    void SlideEnter();
    void SlidingEnd();
    void SlideExit();

    Ref<Object> drumPlayer, drumCamera, drumUI;
    Ref<AudioSource> drumAudioSource, GameMusic;
    std::vector<AudioClipPtr> drumClips;
    bool isInDrumMode = false;

    void EnterDrum();
    void ExitDrum();
    void PlayDrumSound(int clipIndex);
    void StopDrumSound();

    // The phone's panels (systemmanager_phone.cpp)

    MaterialPtr DollMat;
    std::vector<TexturePtr> DollTexture;  // by outfit, like `HighLight`
    std::vector<Ref<Object>> HighLight;
    Ref<Object> Select;

    Ref<Object> SunnyTick, RainTick, SnowTick, RainParticle, SnowParticle;
    SkyPtr Sunny, Rain, Snow;

    void SettingPanelON();
    void OutFitoOn();
    void OutFit(int outfit);
    void WeatherPanelON();
    void Weather(int weather);

private:
    void OnEnable() override;

    /// Closes the phone, also when it is closed already.
    void CloseMobile();
    /// Seats the doll and the bear for a ride or a treat, and starts `mood` on both.
    void SeatDummies(Ref<Object> parent, const Object& dollSeat, const Object& bearSeat, std::optional<Vec2> scales,
                     std::string_view mood);
    /// Takes them off again and puts them away at these sizes.
    void PutDummiesAway(float dollScale, float bearScale);
    /// A drink or an ice cream: the music, the doll and the bear at their seats, and what the treat shows.
    void EnterTreat(int clip, const Object& dollSeat, const Object& bearSeat, std::string_view mood,
                    std::initializer_list<Ref<Object>> shown, const std::string& event);
    void ExitTreat(std::initializer_list<Ref<Object>> hidden);
    /// Walks again, somewhere in town, perhaps with an advert first.
    void BackOnFoot();
    bool sliding = false;  // from the start of a slide until it is left
    Ticket slideOver{};    // the timed end of a slide that has reached the bottom

    /// The part of each flying vehicle that flies off, as it was when first taken; empty once it has exploded.
    Ref<Object> FlyingPart(int index);

    std::map<int, Ref<Object>> flyingParts;

    /// Lets the pick zone offer something again.
    void EndPick();
    /// What was being taken or held is gone: the hands are empty.
    void DropWhatVanished();
};
