#pragma once

// Small components with which a scene turns the ads manager's operations into panels and buttons.

#include "platform/core/object.h"

class AdsManager;
class Slider;
class Text;

/// A short loading bar, then an interstitial; switched on by whoever wants one.
class InterstitialMatching : public Component {
public:
    static inline Ref<InterstitialMatching> ins;

    Ref<Slider> SliderBar;
    Ref<Text> loadingTxt;
    float Loading_Time = 25;  // the bar gains frame time × 0.1 × this a frame
    Ref<AdsManager> mediation;
    bool once = false;  // the bar is full and the panel is finishing

private:
    void OnEnable() override;
    void OnAfterFrame() override;
};

/// A loading bar that leads to a rewarded video, when "Reward" was set to 1 through `setvalue`.
class RewardedLoadingAds : public Component {
public:
    static inline Ref<RewardedLoadingAds> ins;

    Ref<Slider> SliderBar;
    Ref<Text> loadingTxt;
    float Loading_Time = 9;
    Ref<AdsManager> mediation;
    bool once = false;
    int chkreward = 0;  // "Reward" as `setvalue` last read it

    void rewardshowstart();
    void setvalue(int value);

private:
    void OnEnable() override;
    void OnAfterFrame() override;
};

/// Shows the rewarded video for the rewarded panel.
class RewardedVideoAdz : public Component {
public:
    static inline Ref<RewardedVideoAdz> ins;

    Ref<AdsManager> mediation;

    void GameReward();
    void GiveGameReward();

private:
    void OnCreate() override;
};

/// Shows the medium rectangle while its object is on, when `IsShowMedium` is set.
class ShowMediumRectangle : public Component {
public:
    Ref<AdsManager> mediation;
    bool IsShowMedium = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// A button's way to an interstitial.
class Show_Admob_InterstitialAd : public Component {
public:
    Ref<AdsManager> mediation;
    bool Go = false;  // it was switched on while ads could be shown; never cleared

    void ShowInterStitial();

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Keeps its object, the banners' holder, across scenes.
class BannerAdz : public Component {
public:
    Ref<AdsManager> mediation;

private:
    void OnCreate() override;
};

/// Inert.
class LoadInterstitial : public Component {
public:
    Ref<AdsManager> mediation;

private:
    void OnCreate() override;
    void OnDisable() override;
};
