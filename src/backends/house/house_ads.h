#pragma once

#include "platform/services/ads.h"

struct HouseAdsOptions {
    float startSeconds = 0.5f;   // real seconds from initialising to starting
    float loadSeconds = 1.5f;    // from a request to a loaded ad
    float countdownSeconds = 5;  // before a full-screen ad can be closed
    float appOpenCountdownSeconds = 3;
    ConsentGeography geography = ConsentGeography::Other;
};

/// Ads for the game's own attractions, drawn over the game with its UI, on a canvas above every other.
/// A banner of the standard width is 860 by 140 canvas units, flush with the screen's edge; a medium rectangle is
/// 480 by 400. A full-screen ad keeps fingers from the game and holds its clock until it is closed.
std::unique_ptr<AdNetwork> MakeHouseAds(HouseAdsOptions options = {});
