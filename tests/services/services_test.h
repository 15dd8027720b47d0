/*
 * Starts the test engine with scripted outside services in place of the real ones and gives tests
 * direct references to them. The fakes are made first, then handed over to the engine with the
 * other backends, while bare pointers to them are kept to set the references. Two empty scenes,
 * First and Second, let a test change scene; First is already loaded when a test body begins.
 */
#pragma once

#include "app/backends.h"
#include "services/service_fakes.h"
#include "support/engine_test.h"

/// A scene on the real engine whose outside services are scripted.
class ServicesTest : public EngineTest {
protected:
    // Delegates so that the fakes exist before the base class is constructed, which needs the
    // finished backends.
    ServicesTest() : ServicesTest(Made{}) {}

    Ads& GetAds() { return engine.GetServices().GetAds(); }
    PreferenceStore& Store() { return engine.Store(); }

    ScriptedAds& ads;
    RecordingAnalytics& analytics;
    RecordingAttribution& attribution;
    ScriptedRemote& remote;

private:
    struct Made {
        Backends backends = MakeBackends({});
        ScriptedServices fakes;

        Made() {
            auto ads = std::make_unique<ScriptedAds>();
            auto analytics = std::make_unique<RecordingAnalytics>();
            auto attribution = std::make_unique<RecordingAttribution>();
            auto remote = std::make_unique<ScriptedRemote>();
            // Taken before the moves below, after which these unique pointers are null.
            fakes = {ads.get(), analytics.get(), attribution.get(), remote.get()};
            ServiceBackends& services = backends.services;
            services.settings = {.adKey = "key",
                                 .attributionKey = "0123456789abcdef",
                                 .bannerUnit = "b1",
                                 .bannerUnit2 = "b2",
                                 .mediumRectangleUnit = "mrec",
                                 .interstitialUnit = "inter",
                                 .rewardedInterstitialUnit = "rinter",
                                 .rewardedUnit = "reward",
                                 .appOpenUnit = "open"};
            services.ads = std::move(ads);
            services.analytics = std::move(analytics);
            services.attribution = std::move(attribution);
            services.remoteSettings = std::move(remote);
        }
    };

    // Only `made.backends` is moved into the base; `made.fakes` stays intact for the references
    // set after it.
    explicit ServicesTest(Made made)
        : EngineTest({{"First", [](Scene&) {}}, {"Second", [](Scene&) {}}}, std::move(made.backends)),
          ads(*made.fakes.ads),
          analytics(*made.fakes.analytics),
          attribution(*made.fakes.attribution),
          remote(*made.fakes.remote) {
        // Set before the scene loads, so that ad calls made in the first frames already carry a
        // game time.
        ads.clock = &engine.Time();
        scene.Load("First");
        RunFrames();
    }
};
