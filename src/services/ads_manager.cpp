/*
 * Starts the ad network, attribution and analytics, and runs the two small banners and the medium
 * rectangle. Control is mostly driven by events: OnStart configures the network, its started event
 * creates the ad units, and each unit's loaded event sets a flag that the show methods test. The
 * two banners share their code through an index, 0 or 1, which picks the unit id, the flag and the
 * handlers. The flags named as "showing" mean that an ad has loaded, not that it is visible.
 */
#include "services/ads_manager.h"

#include "platform/engine.h"
#include "services/ads_manager_handlers.h"

namespace {

// Indexed by banner, so the number in the text is the index plus one.
constexpr const char* clickLines[] = {"TrackAdClick BannerAd 1 ", "TrackAdClick BannerAd 2 "};
constexpr const char* impressionLines[] = {"TrackAdImpression BannerAd 1 ", "TrackAdImpression BannerAd 2 "};

}  // namespace

void AdsManager::StartRunIfNew() {
    if (std::exchange(run, GetEngine().Run()) == run) return;
    instance = {};
    OppenApp_Not_Shown = false;
    firstOpen = true;
    NotifyReward = nullptr;
    RewardedinterReward = false;
}

void AdsManager::OnCreate() {
    StartRunIfNew();
    // A scene that brings its own manager meets the one kept from before. The newcomer removes
    // itself and returns before it takes over `instance` or any settings.
    if (instance && instance.Get() != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    // Has to be done by OnStart, which hands the keys to the network.
    TakeMissingSettings();
}

void AdsManager::TakeMissingSettings() {
    const ServiceSettings& settings = GetEngine().GetServices().Settings();
    const auto take = [](std::string& field, const std::string& value) {
        // A value set on the component wins; the build's setting only fills a gap. If both are
        // empty, the field stays empty.
        if (field.empty()) field = value;
    };
    take(MaxSdkKey, settings.adKey);
    take(AppKey, settings.attributionKey);
    take(ApplovinBannerId, settings.bannerUnit);
    take(ApplovinBannerId2, settings.bannerUnit2);
    take(ApplovinMRecId, settings.mediumRectangleUnit);
    take(ApplovinInterstitialId, settings.interstitialUnit);
    take(ApplovinRewardedinterstitialId, settings.rewardedInterstitialUnit);
    take(ApplovinRewarded, settings.rewardedUnit);
    take(ApplovinAppOpen, settings.appOpenUnit);
    if (TestDevices.empty()) TestDevices = settings.testDevices;
}

void AdsManager::OnStart() {
    GetEngine().targetFrameRate = 60;
    OppenApp_Not_Shown = false;
    InitializeMaxlovin();
    // Delayed because it reads the user's geography from the ad network, whose initialisation has
    // only just been requested above.
    After(2, &AdsManager::InitializeSolarEngine);
}

Ads& AdsManager::GetAds() const { return GetEngine().GetServices().GetAds(); }
AnalyticsBackend& AdsManager::Analytics() const { return GetEngine().GetServices().Analytics(); }
AttributionBackend& AdsManager::Attribution() const { return GetEngine().GetServices().Attribution(); }
bool AdsManager::Online() const { return GetEngine().internetReachable; }
// Read from the store at each call, so a purchase counts from the next check on, without a
// restart.
bool AdsManager::IsRemoveAds() const { return Store().GetInt("RemoveAds") == 1; }

void AdsManager::InitializeMaxlovin() {
    Ads& ads = GetAds();
    ads.SetUserConsent(true);  // on every start: the stored answer only decides whether the dialog shows again
    // Subscribed before Initialise, so that the started event cannot be missed. The callback
    // checks its reference because the manager may be gone by the time the event comes. The key
    // and the test devices also have to be set before Initialise.
    sdkStarted.Subscribe(ads.started, [self = Ref<AdsManager>(this)] {
        if (self) self->Guard([&] { self->OnSdkInitialized(); });
    });
    if (isTestMode && !TestDevices.empty()) ads.SetTestDevices(TestDevices);
    ads.SetKey(MaxSdkKey);
    ads.Initialise();
}

/// Offline, nothing is made now or later in this run.
void AdsManager::OnSdkInitialized() {
    if (!Online()) return;
    // Turning ads off drops the app-open ad, both banners, the medium rectangle and the
    // interstitials. The rewarded kinds below are still loaded.
    if (!IsRemoveAds()) {
        InitializeAppOppen();
        InitializeSmallBanner();
        After(2, &AdsManager::InitializeSmallBanner2);
        InitializeMediumBanner();
        LoadInterstitialAds();
    }
    LoadRewardedInterstitial();
    InitializeRewardedAds();
}

void AdsManager::InitializeSolarEngine() {
    AttributionBackend& attribution = Attribution();
    attribution.PreInitialise(AppKey);
    switch (GetAds().Geography()) {
        case ConsentGeography::Unknown:
        case ConsentGeography::Other:
            attribution.Initialise(AppKey, {.logging = true});
            Log().Error("This is not an EU User  ---- Hide Consent Form");
            break;
        case ConsentGeography::Gdpr:
            attribution.Initialise(AppKey, {.debugMode = true, .logging = true, .gdprArea = true});
            attribution.SetGdprArea(true);
            Log().Error("This is an EU User ---- Show Consent Form");
            break;
    }
    // Runs after either branch, so the analytics start whatever the geography.
    FireBaseInitilization();
}

/// The answer comes on a worker thread, which touches only what outlives this manager.
void AdsManager::FireBaseInitilization() {
    // The lambda holds a share of the status and a pointer to the analytics backend, and
    // deliberately not `this`: the manager could be destroyed while the check is running.
    Analytics().CheckAndFixDependencies([status = dependencyStatus, analytics = &Analytics()](DependencyStatus found) {
        // Stored before the early return, so that a failed check leaves its reason behind too.
        // Collection is switched on only when the dependencies are available.
        status->store(found);
        if (found != DependencyStatus::Available) return;
        analytics->SetCollectionEnabled(true);
        analytics->OpenDefaultApp();
    });
}

// `banner` must be 0 or 1, as it indexes `banners` directly. The handlers are in place before
// LoadBanner, so even a quick answer finds them. Both banners listen to the same events, so each
// handler is tied to its own unit id.
void AdsManager::InitializeBanner(int banner) {
    Ads& ads = GetAds();
    Handlers& handlers = banners[banner];
    handlers.loaded.Subscribe(ads.banner.loaded,
                              OnlyFor(*this, BannerUnit(banner), [banner](AdsManager& self, auto&&...) {
                                  // The flag has to be set first: ShowBanner returns at once for a
                                  // banner that is not marked as loaded.
                                  self.BannerLoaded(banner) = true;
                                  if (banner == 0 ? self.isShowBanner : self.isShowBanner2)
                                      self.ShowBanner(banner, true);
                              }));
    handlers.loadFailed.Subscribe(
        ads.banner.loadFailed, OnlyFor(*this, BannerUnit(banner),
                                       [banner](AdsManager& self, auto&&...) { self.BannerLoaded(banner) = false; }));
    LoadBanner(banner);
}

void AdsManager::LoadBanner(int banner) {
    Ads& ads = GetAds();
    const std::string& unit = BannerUnit(banner);
    // The settings below address the banner by its unit id, so they follow its creation.
    ads.CreateBanner(unit, banner == 0 ? _BannerPosition : _BannerPosition2);
    ads.SetBannerExtraParameter(unit, "adaptive_banner", "true");
    ads.SetBannerBackgroundColor(unit, Color::black);
    ads.SetBannerWidth(unit, 300);
}

void AdsManager::ShowBanner(int banner, bool unlessAdsOff) {
    // The "Extra" variants pass false for `unlessAdsOff` and so get past the ads-off setting, but
    // still need a connection and a loaded banner.
    if (!Online() || (unlessAdsOff && IsRemoveAds()) || !BannerLoaded(banner)) return;
    Ads& ads = GetAds();
    ads.ShowView(BannerUnit(banner));
    Handlers& handlers = banners[banner];
    // Both handlers are armed anew by each show and unsubscribe after their first event. Three
    // taps during one showing are therefore recorded as one click, and a single revenue event is
    // counted in the same way.
    handlers.clicked.Subscribe(
        ads.banner.clicked,
        OnlyFor(*this, BannerUnit(banner), [banner](AdsManager& self, const std::string& unit, const AdInfo& info) {
            // A tap can take the player out of the game. The flag makes the return skip the
            // app-open ad, which would otherwise follow straight on this one.
            OppenApp_Not_Shown = true;
            self.TrackAdClick(unit, &info, 5);
            self.Log().Error("{}", clickLines[banner]);
            self.banners[banner].clicked.Unsubscribe();
        }));
    handlers.revenue.Subscribe(
        ads.banner.revenuePaid,
        OnlyFor(*this, BannerUnit(banner), [banner](AdsManager& self, const std::string& unit, const AdInfo& info) {
            self.TrackAdImpression(unit, &info, 5);
            self.Log().Error("{}", impressionLines[banner]);
            self.banners[banner].revenue.Unsubscribe();
        }));
}

void AdsManager::HideSmallBanner() { GetAds().HideView(ApplovinBannerId); }

void AdsManager::HideSmallBanner2() { GetAds().HideView(ApplovinBannerId2); }

void AdsManager::MoveBanner(int banner, AdPosition position) {
    Ads& ads = GetAds();
    // Hidden during the move, so that the jump is not seen. The banner ends up shown even if it
    // was hidden before, so call this for one that belongs on screen.
    ads.HideView(BannerUnit(banner));
    ads.MoveView(BannerUnit(banner), position);
    ads.ShowView(BannerUnit(banner));
}

void AdsManager::InitializeMediumBanner() {
    Ads::Events& events = GetAds().mediumRectangle;
    Handlers& handlers = mediumRectangle;
    // Loading only sets the flag. Unlike the small banners, the rectangle does not show itself
    // when it arrives; someone has to call ShowMediumBanner.
    handlers.loaded.Subscribe(
        events.loaded, OnlyFor(*this, ApplovinMRecId, [](AdsManager& self, auto&&...) { self.isMRecShowing = true; }));
    handlers.loadFailed.Subscribe(events.loadFailed, OnlyFor(*this, ApplovinMRecId, [](AdsManager& self, auto&&...) {
                                      self.isMRecShowing = false;
                                  }));
    // Subscribed once and kept, so each click and each revenue event is recorded, not just the
    // first of a showing.
    handlers.clicked.Subscribe(
        events.clicked,
        OnlyFor(*this, ApplovinMRecId, [](AdsManager& self, const std::string& unit, const AdInfo& info) {
            OppenApp_Not_Shown = true;
            self.TrackAdClick(unit, &info, 10);
        }));
    handlers.revenue.Subscribe(
        events.revenuePaid,
        OnlyFor(*this, ApplovinMRecId, [](AdsManager& self, const std::string& unit, const AdInfo& info) {
            self.TrackAdImpression(unit, &info, 10);
        }));
    // Last, for the same reason as in InitializeBanner: the handlers must be listening when the
    // answer comes.
    LoadMediumBanner();
}

void AdsManager::LoadMediumBanner() { GetAds().CreateMediumRectangle(ApplovinMRecId, _MRecPosition); }

void AdsManager::ShowMediumBanner() {
    // Does nothing when the rectangle has not loaded yet, and the request is not remembered: the
    // caller has to ask again later.
    if (Online() && !IsRemoveAds() && isMRecShowing) GetAds().ShowView(ApplovinMRecId);
}

void AdsManager::HideMediumBanner() {
    // Only the loaded flag counts here, so the rectangle can be hidden offline or after ads were
    // turned off.
    if (isMRecShowing) GetAds().HideView(ApplovinMRecId);
}

void AdsManager::ResetMediumBannerPos(AdPosition position) {
    Ads& ads = GetAds();
    // Leaves the rectangle shown, as MoveBanner does for the small banners.
    ads.HideView(ApplovinMRecId);
    ads.MoveView(ApplovinMRecId, position);
    ads.ShowView(ApplovinMRecId);
}
