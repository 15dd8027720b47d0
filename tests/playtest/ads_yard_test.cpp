/*
 * Plays scripts in a yard that also holds the ad services, and checks when house ads show, cover
 * the game and close. BuildAdsYard adds the services and the buttons that ask for ads to the plain
 * yard, and PlayInAdsYard hands that scene to Play, which returns an empty string when the whole
 * script held. Unlike PlayInYard, it puts no "start" in front, so a script can set remote values
 * and reachability before the launch.
 */
#include <gmock/gmock.h>

#include "platform/core/scene.h"
#include "playtest/yard.h"
#include "scenes/ui/screen.h"
#include "services/ad_panels.h"
#include "services/ads_manager.h"
#include "services/firebase_handler.h"
#include "services/remote_setting.h"

namespace {

/// Sends an event as it starts.
class Greeter : public Component {
    // The event is sent from OnStart, and the script finds it as Yard_Start; without a handler the
    // greeting is skipped.
    void OnStart() override {
        if (FirebaseHandler::instance) FirebaseHandler::instance->LogEvent("Yard_Start");
    }
};

/// The yard with the services: the first banner along the bottom, and buttons for the other ads.
void BuildAdsYard(Scene& scene) {
    BuildYard(scene);
    Object& services = scene.Add("Services");
    AdsManager& ads = services.Add<AdsManager>();
    ads.isShowBanner = true;
    ads._BannerPosition = AdPosition::BottomCenter;
    ads._MRecPosition = AdPosition::TopLeft;
    services.Add<FirebaseHandler>();
    services.Add<RemoteSetting>();
    services.Add<Greeter>();
    auto& interstitial = services.Add<Show_Admob_InterstitialAd>();
    auto& rewarded = services.Add<RewardedVideoAdz>();

    const Screen menu(scene, "AdButtons", {}, 5);
    menu.AddPill("ShowInterStitial", Icon::Play, "Ad", Slot::RightEdge(0))
        .OnClick(interstitial, &Show_Admob_InterstitialAd::ShowInterStitial);
    menu.AddPill("GameReward", Icon::Video, "Reward", Slot::RightEdge(1))
        .OnClick(rewarded, &RewardedVideoAdz::GameReward);
    Object& medium = menu.AddGroup("MediumRectangle").GetObject();
    // The group starts switched off, so its rectangle stays away until the ShowMedium button turns
    // the group on.
    medium.SetActive(false);
    medium.Add<ShowMediumRectangle>().IsShowMedium = true;
    menu.AddPill("ShowMedium", Icon::Plus, "Box", Slot::RightEdge(2)).OnClick(medium, &Object::SetActive, true);
}

std::string PlayInAdsYard(const std::string& commands) { return Play(commands, {{"AdsYard", BuildAdsYard}}); }

TEST(AdsYard, TheHouseAdsShowOverTheGameAndClose) {
    // Full-screen ads catch taps, so one must be closed before the next button can be reached. The
    // waits outlast the time before closing: 3.2 s for the app-open ad, 5.2 s for the interstitial
    // and 2 + 3.5 s for the rewarded one.
    const std::string script = R"(
        remote adson true
        start
        expect within 5 on BannerAd_0000000000000001
        expect event Yard_Start
        expect store RemoveAds 0
        # The first app-open ad of a run shows as soon as it has loaded.
        expect within 1 on FullScreenAd
        shot pictures/ads_app_open.png
        wait 3.2
        tap CloseAd
        shot pictures/ads_banner.png
        tap ShowMedium
        expect within 1 on MediumAd_0000000000000003
        shot pictures/ads_medium_rectangle.png
        tap ShowInterStitial
        expect within 1 on FullScreenAd
        shot pictures/ads_interstitial.png
        expect not on CloseAd
        wait 5.2
        shot pictures/ads_closable.png
        tap CloseAd
        expect not on FullScreenAd
        tap GameReward
        expect within 1 on FullScreenAd
        wait 2
        shot pictures/ads_rewarded.png
        wait 3.5
        tap CloseAd
        expect log "Reward Game"
    )";
    EXPECT_EQ(PlayInAdsYard(script), "");
}

TEST(AdsYard, FullScreenAdsKeepFingersFromTheGame) {
    const std::string script = R"(
        remote adson true
        start
        expect within 5 on FullScreenAd
        tap Open
    )";
    // The script is meant to fail at its tap. The quote after the name is left out, so whatever
    // follows FullScreenAd in the path still matches.
    EXPECT_THAT(PlayInAdsYard(script), testing::HasSubstr("covered by \"HouseAds/FullScreenAd"));
    // A second launch is a new run, which shows its own first app-open ad.
    EXPECT_EQ(PlayInAdsYard("remote adson true\nstart\nexpect within 5 on FullScreenAd\nstart\n"
                            "expect within 5 on FullScreenAd"),
              "");
}

TEST(AdsYard, RemoteSwitchesAndReachabilityComeFromTheScript) {
    EXPECT_EQ(PlayInAdsYard("remote adson false\nstart\nexpect within 1 store RemoveAds 1"), "");
    // Offline, the remote value "true" never arrives: the defaults apply and RemoveAds becomes 1,
    // as if the ads had been switched off remotely.
    EXPECT_EQ(PlayInAdsYard("remote adson true\nonline no\nstart\nexpect within 1 store RemoveAds 1\n"
                            "expect log \"Using default configuration values.\"\nwait 3\n"
                            "expect not on BannerAd_0000000000000001"),
              "");
}

}  // namespace
