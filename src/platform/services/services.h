#pragma once

#include <memory>

#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_settings.h"
#include "platform/services/service_settings.h"
#include "platform/services/web.h"
#include "platform/services/worker_thread.h"

/// The services outside the game that it reaches through the network.
struct ServiceBackends {
    ServiceSettings settings;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsBackend> analytics;
    std::unique_ptr<AttributionBackend> attribution;
    std::unique_ptr<RemoteSettingsSource> remoteSettings;
    std::shared_ptr<WebClient> web;
};

/// Stands in for a service that the game runs without.
class SilentAnalytics final : public AnalyticsBackend {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetCollectionEnabled(bool) override {}
    void OpenDefaultApp() override {}
    void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override {}

private:
    WorkerThread worker;
};

class SilentAttribution final : public AttributionBackend {
public:
    void PreInitialise(const std::string&) override {}
    void Initialise(const std::string&, const AttributionConfig&) override {}
    void SetGdprArea(bool) override {}
    void TrackAdClick(const AdClickRecord&) override {}
    void TrackAdImpression(const AdImpressionRecord&) override {}
    void TrackCustomEvent(const std::string&, const Attributes&) override {}
};

/// What the components see of the outside services. Their news reaches the game at the start of a frame.
class Services {
public:
    Services(ServiceBackends backends, Scene& stage, Clock& clock, DebugLog& log);
    ~Services();

    const ServiceSettings& Settings() const { return settings; }
    Ads& GetAds() { return ads; }
    AnalyticsBackend& Analytics() { return *analytics; }
    AttributionBackend& Attribution() { return *attribution; }
    RemoteSettings& Remote() { return remote; }
    Web& GetWeb() { return web; }

    /// Main thread: delivers what has come in since the last frame.
    void Deliver(float realSeconds);

private:
    ServiceSettings settings;
    MainThreadQueuePtr queue = std::make_shared<MainThreadQueue>();
    DebugLog& log;
    std::unique_ptr<AnalyticsBackend> analytics;
    std::unique_ptr<AttributionBackend> attribution;
    Web web;
    RemoteSettings remote;
    Ads ads;
};
