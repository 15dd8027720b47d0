// What ads earn and what players tap, for the attribution and the analytics.

#include "platform/engine.h"
#include "services/ads_manager.h"

void AdsManager::TrackAdClick(const std::string& unit, const AdInfo* info, int adType) {
    // A click needs a unit to be reported under, whereas TrackAdImpression asks only for the info.
    if (!info || unit.empty()) return;
    Attribution().TrackAdClick({.ad_platform = info->networkName,
                                .ad_type = adType,
                                .ad_id = unit,
                                .mediation_platform = "Max",
                                .checkId = "123"});
}

void AdsManager::TrackAdImpression(const std::string& unit, const AdInfo* info, int adType) {
    if (!info) return;
    // Revenue is for one impression and ecpm for a thousand, hence the factor: 0.002 goes out as
    // 2.
    Attribution().TrackAdImpression({.ad_platform = info->networkName,
                                     .mediation_platform = "Max",
                                     .ad_id = unit,
                                     .ad_type = adType,
                                     .ad_ecpm = info->revenue * 1000,
                                     .currency_type = "USD",
                                     .is_rendered = true});
    FireBaseTrackAdRevenue(*info);
}

/// Whether or not the analytics dependency check has passed.
void AdsManager::FireBaseTrackAdRevenue(const AdInfo& info) {
    // The revenue goes out unscaled, so the same ad reports 0.002 here and 2 to the attribution.
    // The names differ as well: ad_platform is the network there, while here the network is
    // ad_source.
    const AnalyticsParameter revenue[] = {
        {"ad_platform", "AppLovin"}, {"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier},
        {"ad_format", info.format},  {"value", info.revenue},         {"currency", "USD"}};
    Analytics().LogEvent("ad_impression", revenue);
}

void AdsManager::LogEvent(const std::string& name) {
    // Events logged before the check has passed are dropped, not kept for later.
    if (dependencyStatus->load() == DependencyStatus::Available) Analytics().LogEvent(name);
}

void AdsManager::PanelInteraction(const std::string& panel, const char* action) {
    // An interaction made while offline is dropped too.
    if (Online()) Attribution().TrackCustomEvent("panel_interaction", {{"panel_name", panel}, {"action", action}});
}
