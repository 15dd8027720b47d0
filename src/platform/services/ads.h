#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/services/ad_art.h"
#include "platform/services/main_thread_queue.h"

class Clock;
class Scene;

/// The nine places on the screen where a banner or a medium rectangle can sit.
enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };

/// Where the player is, as far as asking for consent goes.
enum class ConsentGeography { Unknown, Gdpr, Other };

/// What the network says about the ad behind an event.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;
    std::string networkName;
    double revenue = 0;  // dollars for this impression
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class AdHappening { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, RevenuePaid, Hidden, ReceivedReward };

/// One event of one ad unit, as a network reports it.
struct AdNews {
    AdFormat format = AdFormat::Banner;
    AdHappening what = AdHappening::Loaded;
    std::string unit;
    AdInfo info;
    AdError error;
    AdReward reward;
};

/// What a network may use of the game.
class AdHost {
public:
    /// Any thread. The news reaches the game's handlers on the main thread, at the start of a frame.
    virtual void Report(AdNews news) = 0;
    /// Any thread: the network has started.
    virtual void ReportStarted() = 0;
    /// Main thread: where a network that draws with the game's UI puts its views, and the clock it holds.
    virtual Scene& Stage() = 0;
    virtual Clock& GameClock() = 0;
    virtual const AdArt& Art() const = 0;

protected:
    ~AdHost() = default;
};

/// An ad network. Every call comes on the main thread.
class AdNetwork {
public:
    struct Setup {
        std::string key;
        std::vector<std::string> testDevices;
        bool userConsent = false;
    };

    virtual ~AdNetwork() = default;

    /// Once, before anything else.
    virtual void Attach(AdHost& host) = 0;
    virtual void Initialise(const Setup& setup) = 0;
    virtual ConsentGeography Geography() const = 0;
    /// Every frame, in real seconds, also while the game is paused.
    virtual void Update(float /*realSeconds*/) {}

    // Banners and the medium rectangle. Creating one loads it; it shows only when asked.
    virtual void CreateBanner(const std::string& unit, AdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void SetBannerWidth(const std::string& unit, float width) = 0;  // density-independent pixels
    virtual void CreateMediumRectangle(const std::string& unit, AdPosition position) = 0;
    /// For a banner or a medium rectangle.
    virtual void ShowView(const std::string& unit) = 0;
    virtual void HideView(const std::string& unit) = 0;
    virtual void MoveView(const std::string& unit, AdPosition position) = 0;
    /// How high the shown views reach up from the bottom edge of the screen, in the game's UI units (1080 to
    /// the height of a 16:9 screen), so that the game can keep what matters above them.
    virtual float CoveredAlongBottom() const { return 0; }

    // Interstitials, rewarded and app-open ads.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;
};

/// The game's side of the ad network: the calls, and the events of each format, raised on the main thread.
class Ads final : AdHost {
public:
    /// Each handler gets the ad unit first.
    struct Events {
        Event<const std::string&, const AdInfo&> loaded;
        Event<const std::string&, const AdError&> loadFailed;
        Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
        Event<const std::string&, const AdInfo&> displayed, clicked, revenuePaid, hidden;
        Event<const std::string&, const AdReward&, const AdInfo&> receivedReward;
    };

    /// Without a network nothing loads and nothing is ever ready.
    Ads(std::unique_ptr<AdNetwork> network, MainThreadQueuePtr queue, Scene& stage, Clock& clock);
    ~Ads();

    Events banner, mediumRectangle, interstitial, rewarded, appOpen;
    /// The network has started. It is raised once.
    Event<> started;
    AdArt art;

    void SetUserConsent(bool consent) { setup.userConsent = consent; }
    void SetTestDevices(std::vector<std::string> devices) { setup.testDevices = std::move(devices); }
    void SetKey(std::string key) { setup.key = std::move(key); }
    void Initialise();
    ConsentGeography Geography() const;

    void CreateBanner(const std::string& unit, AdPosition position);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void SetBannerBackgroundColor(const std::string& unit, Color color);
    void SetBannerWidth(const std::string& unit, float width);
    void CreateMediumRectangle(const std::string& unit, AdPosition position);
    void ShowView(const std::string& unit);
    void HideView(const std::string& unit);
    void MoveView(const std::string& unit, AdPosition position);
    float CoveredAlongBottom() const;

    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    void Show(AdFormat format, const std::string& unit);

    /// Main thread, every frame.
    void Update(float realSeconds);

private:
    void Report(AdNews news) override;
    void ReportStarted() override;
    Scene& Stage() override { return stage; }
    Clock& GameClock() override { return clock; }
    const AdArt& Art() const override { return art; }

    void Raise(const AdNews& news);
    Events& Of(AdFormat format);

    std::unique_ptr<AdNetwork> network;
    MainThreadQueuePtr queue;
    Scene& stage;
    Clock& clock;
    AdNetwork::Setup setup;
};
