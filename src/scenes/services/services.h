#pragma once

#include "scenes/ui/screen.h"

/// The ads keeper and the banners' holder, which outlive the scene. The keeper starts off: switched on, it starts the
/// ads, so switch it on once consent was given.
Object& AddAdsKeeper(Scene& scene);
/// The scene's analytics sink.
void AddAnalytics(Scene& scene);
/// The remote switches, fetched once as the scene starts.
void AddRemoteSettings(Scene& scene);
/// A short bar and then an interstitial, named "LoadingAds". It starts off.
Object& AddInterstitialPanel(const Screen& screen);
/// A short bar and then a rewarded video, named "LoadingAds", with the video's own component. It starts off.
Object& AddRewardedPanel(const Screen& screen);
