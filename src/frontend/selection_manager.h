#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/core/object.h"
#include "platform/graphics/material.h"

class AudioSource;
class PreferenceStore;
class Text;

/// The doll is the player's for good: the first is free, the others once bought.
bool IsDollOwned(const PreferenceStore& store, int doll);

/// The doll wardrobe before play: browse the dolls, buy or borrow one, and choose her.
class SelectionManager : public Component {
public:
    static inline Ref<SelectionManager> instance;

    int dollno = 0;
    int totalDolls = 4;
    std::vector<bool> tempUnlocks;  // borrowed for this visit
    std::vector<int> prices;        // coins
    Ref<Object> DollModel;
    std::vector<AnimatorControllerPtr> dollAnimators;
    std::vector<std::string> ani;  // the state each doll shows herself with
    MaterialPtr DollMaterial;
    std::vector<TexturePtr> DollTexture;
    std::vector<Ref<Object>> Hover;
    Ref<Object> CarsBuy, Selectbtn, WatchVideo, LowCashText;
    Ref<Text> cash, CashRequired;
    Ref<Object> PurchaseParticle, loadingParticle;
    Ref<AudioSource> ClickSource, MusicSource;
    Ref<Object> Loading, LoadingAds;

    void NextDoll();
    void PreviousDoll();
    void ClickModel(int select);
    void UpdateDollView();
    void DollCheck();
    bool IsDollUnlocked(int index) const;
    void BuyDoll();
    void WatchUnlock();
    void DollSelect();
    void BackBt();
    void DollEconomy(int addcoin);

private:
    void OnEnable() override;
    int StoredDoll(int index) const;
    /// Dresses the shared doll material, which the town's doll wears, as that doll.
    void ShowLook(int doll);
};
