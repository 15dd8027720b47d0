// The interstitial, the rewarded interstitial, the rewarded video and the app-open ad.

#include "platform/engine.h"
#include "services/ads_manager.h"
#include "services/ads_manager_handlers.h"

namespace {

constexpr int rewardedInterstitialType = 1, appOpenType = 2, interstitialType = 3, rewardedType = 9;

}  // namespace

bool AdsManager::IsInterstitialAdReady() const {
    return GetAds().IsReady(AdFormat::Interstitial, ApplovinInterstitialId);
}

// Takes the handlers for one load, each dropping itself when it fires. Those that did not fire
// stay held, and the next call leaves them as they are: after a good load, loadFailed and
// displayFailed still wait, and displayFailed is the one that covers the later show.
void AdsManager::SubscribeInterstitialLoad() {
    Ads::Events& events = GetAds().interstitial;
    Handlers& handlers = interstitial;
    const std::string& unit = ApplovinInterstitialId;
    handlers.loaded.Subscribe(events.loaded, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  self.interstitialRetryAttempt = 0;
                                  self.interstitial.loaded.Unsubscribe();
                              }));
    handlers.loadFailed.Subscribe(events.loadFailed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                      // Counted before the delay is worked out, so the first
                                      // failure gives RetryDelay(1) = 1 << 1 = 2 seconds and the
                                      // third 1 << 3 = 8. The retry passes the guards of
                                      // LoadInterstitialAds again, and subscribes anew only if a
                                      // load is really requested.
                                      ++self.interstitialRetryAttempt;
                                      self.interstitial.loadFailed.Unsubscribe();
                                      self.After(RetryDelay(self.interstitialRetryAttempt),
                                                 &AdsManager::LoadInterstitialAds);
                                  }));
    handlers.displayFailed.Subscribe(events.displayFailed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                         // Has to come before the reload, which subscribes to
                                         // displayFailed again. The other way round, Subscribe
                                         // would find the old hold and do nothing, and this call
                                         // would then leave the next ad without a handler.
                                         self.interstitial.displayFailed.Unsubscribe();
                                         self.LoadInterstitialAds();
                                     }));
}

void AdsManager::LoadInterstitialAds() {
    if (!Online() || IsRemoveAds() || IsInterstitialAdReady()) return;
    SubscribeInterstitialLoad();
    GetAds().Load(AdFormat::Interstitial, ApplovinInterstitialId);
}

void AdsManager::ShowInterstitial() {
    if (!Online() || IsRemoveAds()) return;
    // Nothing is shown in this case: the call only starts a load, and the caller must ask again
    // once it is done.
    if (!IsInterstitialAdReady()) return LoadInterstitialAds();
    Ads::Events& events = GetAds().interstitial;
    Handlers& handlers = interstitial;
    const std::string& unit = ApplovinInterstitialId;
    handlers.displayed.Subscribe(events.displayed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                     self.interstitial.displayed.Unsubscribe();
                                 }));
    // Handles the first click and then lets go, so further taps on the same ad are not tracked. If
    // nobody taps, the hold stays and serves the next show.
    handlers.clicked.Subscribe(
        events.clicked, OnlyFor(*this, unit, [](AdsManager& self, const std::string& clicked, const AdInfo& info) {
            // Makes OnFocus skip the app-open ad once, as the tap may take the player out of the
            // game and the return would otherwise bring up another ad.
            OppenApp_Not_Shown = true;
            self.TrackAdClick(clicked, &info, interstitialType);
            self.interstitial.clicked.Unsubscribe();
        }));
    handlers.revenue.Subscribe(events.revenuePaid,
                               OnlyFor(*this, unit, [](AdsManager& self, const std::string& paid, const AdInfo& info) {
                                   self.TrackAdImpression(paid, &info, interstitialType);
                                   self.interstitial.revenue.Unsubscribe();
                               }));
    handlers.hidden.Subscribe(events.hidden, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  self.After(1, &AdsManager::LoadInterstitialAds);
                                  OppenApp_Not_Shown = true;
                                  self.interstitial.hidden.Unsubscribe();
                              }));
    // Comes last, so that the handlers above are in place for whatever the show reports.
    GetAds().Show(AdFormat::Interstitial, unit);
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    // It is an ad of the Interstitial format under a unit of its own. Both kinds therefore report
    // through the same events, and only the unit check in OnlyFor keeps their handlers apart.
    return GetAds().IsReady(AdFormat::Interstitial, ApplovinRewardedinterstitialId);
}

void AdsManager::SubscribeRewardedInterstitialLoad() {
    Ads::Events& events = GetAds().interstitial;
    Handlers& handlers = rewardedInterstitial;
    const std::string& unit = ApplovinRewardedinterstitialId;
    handlers.loaded.Subscribe(events.loaded, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  self.RewardedinterstitialRetryAttempt = 0;
                                  self.rewardedInterstitial.loaded.Unsubscribe();
                              }));
    handlers.loadFailed.Subscribe(events.loadFailed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                      self.rewardedInterstitial.loadFailed.Unsubscribe();
                                      ++self.RewardedinterstitialRetryAttempt;
                                      self.After(RetryDelay(self.RewardedinterstitialRetryAttempt),
                                                 &AdsManager::LoadRewardedInterstitial);
                                  }));
    handlers.displayFailed.Subscribe(events.displayFailed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                         self.rewardedInterstitial.displayFailed.Unsubscribe();
                                         RewardedinterReward = false;  // an ad that was never seen owes nothing
                                         // The rewarded video pays through the same NotifyReward,
                                         // so a delegate left here could be paid out by another
                                         // ad.
                                         NotifyReward = nullptr;
                                         self.LoadRewardedInterstitial();
                                     }));
}

void AdsManager::LoadRewardedInterstitial() {
    if (!Online() || IsRemoveAds() || IsRewardedInterstitialAdReady()) return;
    SubscribeRewardedInterstitialLoad();
    GetAds().Load(AdFormat::Interstitial, ApplovinRewardedinterstitialId);
}

/// Offered whatever the ads-off flag says: one that was loaded while ads were on can still be shown.
void AdsManager::ShowRewardedInterstitial(RewardUserDelegate reward) {
    if (!Online()) return;
    // When no ad is ready, the delegate is dropped without being called, and an earlier one in
    // NotifyReward stays as it was.
    if (!IsRewardedInterstitialAdReady()) return LoadRewardedInterstitial();
    NotifyReward = std::move(reward);
    // Marks the stored delegate as owed by a rewarded interstitial; the hidden handler pays only
    // when both the mark and the delegate are there.
    RewardedinterReward = true;
    Ads::Events& events = GetAds().interstitial;
    Handlers& handlers = rewardedInterstitial;
    const std::string& unit = ApplovinRewardedinterstitialId;
    handlers.displayed.Subscribe(events.displayed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                     self.rewardedInterstitial.displayed.Unsubscribe();
                                 }));
    handlers.revenue.Subscribe(events.revenuePaid,
                               OnlyFor(*this, unit, [](AdsManager& self, const std::string& paid, const AdInfo& info) {
                                   self.TrackAdImpression(paid, &info, rewardedInterstitialType);
                                   self.rewardedInterstitial.revenue.Unsubscribe();
                               }));
    handlers.clicked.Subscribe(
        events.clicked, OnlyFor(*this, unit, [](AdsManager& self, const std::string& clicked, const AdInfo& info) {
            OppenApp_Not_Shown = true;
            self.TrackAdClick(clicked, &info, rewardedInterstitialType);
            self.rewardedInterstitial.clicked.Unsubscribe();
        }));
    // The reward is paid when the ad closes, watched to the end or not.
    handlers.hidden.Subscribe(events.hidden, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  if (RewardedinterReward && NotifyReward) {
                                      RewardedinterReward = false;
                                      // Both the mark and the delegate are cleared before the
                                      // call, so one show pays at most once and a delegate stored
                                      // by the reward itself is not wiped.
                                      std::exchange(NotifyReward, nullptr)();
                                  }
                                  // Runs with or without a reward, and sets normal speed instead
                                  // of bringing back an earlier scale.
                                  self.Time().SetScale(1);
                                  self.rewardedInterstitial.hidden.Unsubscribe();
                                  if (!self.IsRewardedInterstitialAdReady()) self.LoadRewardedInterstitial();
                                  OppenApp_Not_Shown = true;
                              }));
    GetAds().Show(AdFormat::Interstitial, unit);
}

bool AdsManager::IsRewardedAdReady() const { return GetAds().IsReady(AdFormat::Rewarded, ApplovinRewarded); }

void AdsManager::LoadRewardedVideo() {
    // Asks neither the ads-off flag nor whether an ad is ready, so the rewarded video goes on
    // loading with ads off. ShowRewardedVideo comes here only after its own ready check.
    if (Online()) GetAds().Load(AdFormat::Rewarded, ApplovinRewarded);
}

/// Offered whatever the ads-off flag says.
void AdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
    if (!Online()) return;
    if (!IsRewardedAdReady()) return LoadRewardedVideo();
    // Paid by the receivedReward handler, not on closing as for the rewarded interstitial. A
    // delegate still waiting here is replaced.
    NotifyReward = std::move(reward);
    GetAds().Show(AdFormat::Rewarded, ApplovinRewarded);
}

/// Its handlers hold for good.
void AdsManager::InitializeRewardedAds() {
    Ads::Events& events = GetAds().rewarded;
    Handlers& handlers = rewarded;
    const std::string& unit = ApplovinRewarded;
    handlers.loaded.Subscribe(events.loaded,
                              OnlyFor(*this, unit, [](AdsManager& self, auto&&...) { self.rewardedRetryAttempt = 0; }));
    handlers.loadFailed.Subscribe(events.loadFailed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                      ++self.rewardedRetryAttempt;
                                      self.After(RetryDelay(self.rewardedRetryAttempt), &AdsManager::LoadRewardedVideo);
                                  }));
    handlers.displayFailed.Subscribe(
        events.displayFailed, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) { self.LoadRewardedVideo(); }));
    handlers.clicked.Subscribe(
        events.clicked, OnlyFor(*this, unit, [](AdsManager& self, const std::string& clicked, const AdInfo& info) {
            OppenApp_Not_Shown = true;
            self.TrackAdClick(clicked, &info, rewardedType);
        }));
    handlers.hidden.Subscribe(events.hidden, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  OppenApp_Not_Shown = true;
                                  self.LoadRewardedVideo();
                              }));
    handlers.reward.Subscribe(events.receivedReward, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  self.Time().SetScale(1);
                                  // The exchange empties NotifyReward first, so a second reward
                                  // event for the same ad pays nothing.
                                  if (NotifyReward) std::exchange(NotifyReward, nullptr)();
                              }));
    handlers.revenue.Subscribe(events.revenuePaid,
                               OnlyFor(*this, unit, [](AdsManager& self, const std::string& paid, const AdInfo& info) {
                                   self.TrackAdImpression(paid, &info, rewardedType);
                               }));
    LoadRewardedVideo();
}

/// Its handlers hold for good.
void AdsManager::InitializeAppOppen() {
    // No handler is taken here for a failed load, so there is no timed retry: the next attempt
    // comes when ShowAppOpen finds nothing ready.
    Ads::Events& events = GetAds().appOpen;
    Handlers& handlers = appOpen;
    const std::string& unit = ApplovinAppOpen;
    handlers.hidden.Subscribe(events.hidden,
                              OnlyFor(*this, unit, [](AdsManager& self, auto&&...) { self.LoadAppOpen(); }));
    handlers.clicked.Subscribe(
        events.clicked, OnlyFor(*this, unit, [](AdsManager& self, const std::string& clicked, const AdInfo& info) {
            self.TrackAdClick(clicked, &info, appOpenType);
        }));
    handlers.revenue.Subscribe(events.revenuePaid,
                               OnlyFor(*this, unit, [](AdsManager& self, const std::string& paid, const AdInfo& info) {
                                   self.TrackAdImpression(paid, &info, appOpenType);
                               }));
    // The first app-open ad of the run shows as soon as it has loaded; later ones wait for a return to the game.
    handlers.loaded.Subscribe(events.loaded, OnlyFor(*this, unit, [](AdsManager& self, auto&&...) {
                                  // The flag is read and cleared in one step: the first loaded
                                  // event finds true and goes on to show, a later one finds false
                                  // and stops. While it is true, OnFocus shows nothing.
                                  if (!std::exchange(firstOpen, false)) return;
                                  self.ShowAppOpen();
                              }));
    LoadAppOpen();
}

void AdsManager::LoadAppOpen() {
    if (Online() && !IsRemoveAds()) GetAds().Load(AdFormat::AppOpen, ApplovinAppOpen);
}

void AdsManager::ShowAppOpen() {
    if (!Online() || IsRemoveAds()) return;
    // When OnFocus calls, firstOpen is already false, so an ad loaded by the branch below waits
    // for a later return instead of popping up in play.
    if (GetAds().IsReady(AdFormat::AppOpen, ApplovinAppOpen))
        GetAds().Show(AdFormat::AppOpen, ApplovinAppOpen);
    else
        LoadAppOpen();
}

/// An app-open ad follows a return to the game, but not the first return after another ad.
void AdsManager::OnFocus(bool focused) {
    // Stops before the flag below is touched, so losing the focus does not use up the skip that
    // another ad has asked for.
    if (!focused || firstOpen) return;
    // Uses up the flag: after an interstitial closes it is true, the next return clears it and
    // shows nothing, and the return after that may show an app-open ad.
    if (std::exchange(OppenApp_Not_Shown, false)) return;
    ShowAppOpen();
}
