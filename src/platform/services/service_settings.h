#pragma once

#include <string>
#include <vector>

/// What the outside services are told: the publisher's keys, ad units and addresses, fixed when the game is built.
/// An empty address is not contacted.
struct ServiceSettings {
    std::string adKey;
    std::string attributionKey;
    std::string bannerUnit, bannerUnit2, mediumRectangleUnit;
    std::string interstitialUnit, rewardedInterstitialUnit, rewardedUnit, appOpenUnit;
    std::vector<std::string> testDevices;
    std::string privacyAddress, moreGamesAddress, reachabilityAddress, remoteSettingsAddress;
};

/// True for an http or https address, the only kind of page the game opens.
bool IsWebPage(std::string_view address);
