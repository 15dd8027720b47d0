#include "scenes/services/services.h"

#include "platform/core/scene.h"
#include "services/ad_panels.h"
#include "services/ads_manager.h"
#include "services/firebase_handler.h"
#include "services/remote_setting.h"

using Slot::Middle;

namespace {

/// What both ad panels show while their bar runs: the whole screen held, and a bar with its percentage. `Panel` is
/// the component that runs the bar.
template <class Panel>
Panel& AddAdWait(const Screen& screen) {
    const Screen panel = screen.AddBackdrop("LoadingAds", Palette::ink.WithAlpha(0.72f));
    panel.AddIcon("Video", Icon::Video, Middle(0, 170, 220));
    panel.AddLabel("Title", "An ad is on its way...", Middle(0, 10, 1000, 110), Type::Headline(70));
    Panel& runner = panel.GetObject().Add<Panel>();
    runner.SliderBar = panel.AddGauge("SliderBar", Middle(0, -120, 800, 70), Palette::pink);
    runner.loadingTxt = panel.AddLabel("loadingTxt", "0", Middle(0, -240, 600, 160), Type::Headline(40));
    panel.GetObject().SetActive(false);
    return runner;
}

}  // namespace

Object& AddAdsKeeper(Scene& scene) {
    Object& keeper = scene.Add("AdsManager").SetActive(false);
    AdsManager& ads = keeper.Add<AdsManager>();
    // The HUD keeps the bottom strip free for it; the second banner and the rectangle wait until they are asked for.
    ads.isShowBanner = true;
    ads._BannerPosition = AdPosition::BottomCenter;
    ads._BannerPosition2 = AdPosition::BottomCenter;
    scene.Add("BannerAdz").Add<BannerAdz>();
    return keeper;
}

void AddAnalytics(Scene& scene) { scene.Add("FirebaseHandler").Add<FirebaseHandler>(); }

void AddRemoteSettings(Scene& scene) { scene.Add("RemoteSetting").Add<RemoteSetting>(); }

Object& AddInterstitialPanel(const Screen& screen) { return AddAdWait<InterstitialMatching>(screen).GetObject(); }

Object& AddRewardedPanel(const Screen& screen) {
    screen.GetObject().GetScene().Add("RewardedVideoAdz").Add<RewardedVideoAdz>();
    return AddAdWait<RewardedLoadingAds>(screen).GetObject();
}
