/*
 * Connects panels and buttons to the ads manager. The two loading panels fill a bar frame by
 * frame, then ask for their ad, empty the bar and switch themselves off; `once` keeps a finished
 * bar from firing again until the panel is next enabled. The rewarded panel reaches the manager
 * through RewardedVideoAdz, the others call it directly. Each component looks its manager up for
 * itself and does without ads when there is none.
 */
#include "services/ad_panels.h"

#include "platform/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace {

bool Online(const Component& component) { return component.GetEngine().internetReachable; }

bool AdsOn(const Component& component) { return component.GetEngine().Store().GetInt("RemoveAds") != 1; }

/// Fills the bar by a frame's worth and shows it as a percentage; true when it is full.
bool FillBar(Slider& bar, Text& label, float loadingTime, float frameTime) {
    // The gain per second is 0.1 × loadingTime: 25 fills the bar in 0.4 seconds, 9 in about 1.1.
    // The exact comparison with 1 below relies on the slider stopping at its maximum of 1.
    bar.SetValue(bar.Value() + frameTime * 0.1f * loadingTime);
    label.text = fmt::format("<size=150>{:.0f}%</size>", bar.Value() * 100);
    return bar.Value() == 1;
}

void EmptyBar(Slider& bar, Text& label) {
    bar.SetValue(0);
    label.text = "0";
}

}  // namespace

void InterstitialMatching::OnEnable() {
    ins = this;
    Time().SetScale(1);  // a panel opened over a paused game un-pauses it
    mediation = GetScene().Find<AdsManager>();
    if (!Online(*this)) {
        GetObject().SetActive(false);
        return;
    }
    once = false;
    if (!mediation) Loading_Time = 25;
}

void InterstitialMatching::OnAfterFrame() {
    if (once) return;
    if (!FillBar(*SliderBar, *loadingTxt, Loading_Time, Time().Delta())) return;
    once = true;
    // Without a manager, a connection or ads switched on, the ad is skipped, but the panel still
    // empties its bar and closes, so the player is not held up.
    if (mediation && Online(*this) && AdsOn(*this)) mediation->ShowInterstitial();
    EmptyBar(*SliderBar, *loadingTxt);
    Loading_Time = 25;
    GetObject().SetActive(false);
}

/// Each showing runs the bar anew, so that the second one ends too.
void RewardedLoadingAds::OnEnable() {
    ins = this;
    Time().SetScale(1);
    mediation = GetScene().Find<AdsManager>();
    once = false;
}

void RewardedLoadingAds::OnAfterFrame() {
    Log().Info("{}", chkreward);
    // The bar stands still until `setvalue(1)` has been called.
    if (chkreward != 1 || once) return;
    if (!FillBar(*SliderBar, *loadingTxt, Loading_Time, Time().Delta())) return;
    if (mediation && Online(*this) && RewardedVideoAdz::ins) RewardedVideoAdz::ins->GameReward();
    once = true;
    GetObject().SetActive(false);
    EmptyBar(*SliderBar, *loadingTxt);
    Loading_Time = 9;
}

// Goes to the video without waiting for the bar. With no manager it returns early and leaves
// `once` false, so the bar can still run and close the panel.
void RewardedLoadingAds::rewardshowstart() {
    if (!Online(*this)) {
        GetObject().SetActive(false);
        return;
    }
    Log().Info("ENTER??");
    once = false;
    if (!mediation) return;
    Log().Info("{}", chkreward);
    if (chkreward == 1 && RewardedVideoAdz::ins) RewardedVideoAdz::ins->GameReward();
    once = true;
    GetObject().SetActive(false);
}

void RewardedLoadingAds::setvalue(int value) {
    Store().SetInt("Reward", value);
    // This is where `chkreward` is refreshed: a "Reward" stored in an earlier run has no effect on
    // the panel until `setvalue` is called.
    chkreward = Store().GetInt("Reward");
}

void RewardedVideoAdz::OnCreate() {
    ins = this;
    mediation = GetScene().Find<AdsManager>();
}

void RewardedVideoAdz::GameReward() {
    if (mediation && Online(*this))
        mediation->ShowRewardedVideo([self = Ref<RewardedVideoAdz>(this)] {
            if (self) self->GiveGameReward();
        });
}

void RewardedVideoAdz::GiveGameReward() { Log().Warning("Reward Game"); }

void ShowMediumRectangle::OnCreate() { mediation = GetScene().Find<AdsManager>(); }

void ShowMediumRectangle::OnEnable() {
    if (mediation && Online(*this) && AdsOn(*this) && IsShowMedium) mediation->ShowMediumBanner();
}

void ShowMediumRectangle::OnDisable() {
    // Hiding asks for neither a connection nor the ads setting, so a rectangle already on screen
    // goes away even if either changed meanwhile.
    if (mediation) mediation->HideMediumBanner();
}

void Show_Admob_InterstitialAd::OnCreate() { mediation = GetScene().Find<AdsManager>(); }

void Show_Admob_InterstitialAd::OnEnable() {
    if (mediation && Online(*this) && AdsOn(*this)) Go = true;
}

void Show_Admob_InterstitialAd::ShowInterStitial() {
    // A connection is needed twice: when the object was enabled, to set `Go`, and again at the
    // press.
    if (mediation && Online(*this) && Go) mediation->ShowInterstitial();
}

void BannerAdz::OnCreate() {
    mediation = GetScene().Find<AdsManager>();
    GetObject().KeepAcrossScenes();
}

// Looks on its own object, unlike the other components here, which search the whole scene.
void LoadInterstitial::OnCreate() { mediation = Get<AdsManager>(); }

void LoadInterstitial::OnDisable() {
    if (mediation && Online(*this)) Store().GetInt("RemoveAds");
}
