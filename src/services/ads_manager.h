#pragma once

#include <atomic>
#include <memory>

#include "platform/core/object.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "services/subscription.h"

/// The keeper of the ads, the one manager that outlives scenes: it starts the ad network, the attribution and the
/// analytics, shows the banners and the full-screen ads, retries what fails to load and records what the ads earn.
class AdsManager : public Component {
public:
    using RewardUserDelegate = std::function<void()>;

    static inline Ref<AdsManager> instance;
    /// Skip the app-open ad at the next return to the game, which follows another ad.
    static inline bool OppenApp_Not_Shown = false;
    /// The first app-open ad of the run has not been shown yet.
    static inline bool firstOpen = true;
    /// What the rewarded ad being shown pays.
    static inline RewardUserDelegate NotifyReward;
    /// A shown rewarded interstitial still owes its reward.
    static inline bool RewardedinterReward = false;

    // The publisher's key and ad units; empty ones are taken from the build's settings.
    std::string MaxSdkKey, AppKey;
    std::string ApplovinBannerId, ApplovinBannerId2, ApplovinMRecId;
    std::string ApplovinInterstitialId, ApplovinRewardedinterstitialId, ApplovinRewarded, ApplovinAppOpen;
    std::vector<std::string> TestDevices;
    bool isTestMode = false;                           // hand `TestDevices` to the network
    bool isShowBanner = false, isShowBanner2 = false;  // show a banner as soon as it has loaded
    // NOLINTBEGIN(bugprone-reserved-identifier): the ad setup knows the positions by these names
    AdPosition _BannerPosition = AdPosition::TopCenter, _BannerPosition2 = AdPosition::TopCenter;
    AdPosition _MRecPosition = AdPosition::BottomLeft;
    // NOLINTEND(bugprone-reserved-identifier)

    /// Written by the worker thread of the dependency check, which may outlive this manager.
    const std::shared_ptr<std::atomic<DependencyStatus>> dependencyStatus =
        std::make_shared<std::atomic<DependencyStatus>>(DependencyStatus::Unavailable);
    bool isBannerShowing = false, isBannerShowing2 = false, isMRecShowing = false;  // loaded
    int interstitialRetryAttempt = 0, RewardedinterstitialRetryAttempt = 0, rewardedRetryAttempt = 0;

    void InitializeMaxlovin();
    void InitializeSolarEngine();
    void FireBaseInitilization();

    void InitializeSmallBanner() { InitializeBanner(0); }
    void LoadSmallBanner() { LoadBanner(0); }
    void ShowSmallBanner() { ShowBanner(0, true); }
    void ShowSmallBannerExtra() { ShowBanner(0, false); }
    void HideSmallBanner();
    void ResetBannerPos(AdPosition position) { MoveBanner(0, position); }
    void InitializeSmallBanner2() { InitializeBanner(1); }
    void LoadSmallBanner2() { LoadBanner(1); }
    void ShowSmallBanner2() { ShowBanner(1, true); }
    void ShowSmallBanner2Extra2() { ShowBanner(1, false); }
    void HideSmallBanner2();
    void ResetBannerPos2(AdPosition position) { MoveBanner(1, position); }

    void InitializeMediumBanner();
    void LoadMediumBanner();
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(AdPosition position);
    bool IsMediumBannerReady() const { return isMRecShowing; }

    void LoadInterstitialAds();
    bool IsInterstitialAdReady() const;
    void ShowInterstitial();
    void LoadRewardedInterstitial();
    bool IsRewardedInterstitialAdReady() const;
    void ShowRewardedInterstitial(RewardUserDelegate reward);
    void InitializeRewardedAds();
    void LoadRewardedVideo();
    bool IsRewardedAdReady() const;
    void ShowRewardedVideo(RewardUserDelegate reward);
    void InitializeAppOppen();
    void LoadAppOpen();
    void ShowAppOpen();

    // The records of what ads earn and what players tap. An absent `info` records nothing.
    void TrackAdClick(const std::string& unit, const AdInfo* info, int adType);
    void TrackAdImpression(const std::string& unit, const AdInfo* info, int adType);
    /// Only once the analytics dependency check has passed.
    void LogEvent(const std::string& name);
    void OnPanelOpened(const std::string& panel) { PanelInteraction(panel, "opened"); }
    void OnPanelClosed(const std::string& panel) { PanelInteraction(panel, "closed"); }

private:
    using ErrorSubscription = Subscription<const std::string&, const AdError&>;
    using DisplayErrorSubscription = Subscription<const std::string&, const AdError&, const AdInfo&>;
    using RewardSubscription = Subscription<const std::string&, const AdReward&, const AdInfo&>;

    /// One handler per kind of event of one ad unit.
    struct Handlers {
        AdInfoSubscription loaded, displayed, clicked, revenue, hidden;
        ErrorSubscription loadFailed;
        DisplayErrorSubscription displayFailed;
        RewardSubscription reward;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    /// The statics hold for one run of the game.
    void StartRunIfNew();

    Ads& GetAds() const;
    AnalyticsBackend& Analytics() const;
    AttributionBackend& Attribution() const;
    bool Online() const;
    /// The ads-off gate.
    bool IsRemoveAds() const;
    void TakeMissingSettings();
    void OnSdkInitialized();

    std::string& BannerUnit(int banner) { return banner == 0 ? ApplovinBannerId : ApplovinBannerId2; }
    bool& BannerLoaded(int banner) { return banner == 0 ? isBannerShowing : isBannerShowing2; }
    void InitializeBanner(int banner);
    void LoadBanner(int banner);
    void ShowBanner(int banner, bool unlessAdsOff);
    void MoveBanner(int banner, AdPosition position);

    void SubscribeInterstitialLoad();
    void SubscribeRewardedInterstitialLoad();
    void FireBaseTrackAdRevenue(const AdInfo& info);
    void PanelInteraction(const std::string& panel, const char* action);
    static Attributes getCustomProperties(const std::string& adName) { return {{"AdName", adName}}; }

    static inline std::uint64_t run = 0;
    Subscription<> sdkStarted;
    Handlers banners[2], mediumRectangle, interstitial, rewardedInterstitial, rewarded, appOpen;
};
