#pragma once

#include <memory>

#include "platform/core/object.h"
#include "platform/services/remote_settings.h"

/// The remote switches as one component's fetch left them.
struct RemoteSwitches {
    bool Adon = false;        // "adson"
    bool vehicleads = false;  // an interstitial panel at every vehicle entry
    float Admint = 120;       // what the interstitial pacing resets its counter to
};

/// Reads the remote switches once, on its first frame, and from them writes the ads-off flag "RemoveAds".
class RemoteSetting : public Component {
public:
    /// The switches of the most recently created one. They stay readable after its scene is gone, and are the
    /// defaults before any exists.
    static inline std::shared_ptr<const RemoteSwitches> instance = std::make_shared<RemoteSwitches>();
    /// The most recently created one, while it lives.
    static inline Ref<RemoteSetting> live;

    bool Adon = false;
    bool vehicleads = false;
    float Admint = 120;

private:
    void OnCreate() override;
    /// Starts the fetch.
    void OnStart() override;
    void Publish() const { *switches = {Adon, vehicleads, Admint}; }

    std::shared_ptr<RemoteSwitches> switches;
};
