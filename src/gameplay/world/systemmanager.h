#pragma once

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

    // The vehicle whose zone was entered last

    int currentCarIndex = -1, currentFlyIndex = -1, currentBikeIndex = -1;

private:
    void OnEnable() override;

    /// Empties the hands and lets the pick zone offer something again.
    void EndPick();
};
