#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Whether the analytics service can run. The last value means it cannot for some other reason.
enum class DependencyStatus { Available, Missing, NoPermission, Unavailable };

std::string_view NameOf(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Where the game's named events go. Any thread may call it.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Looks into what the service needs, and hands the answer to `continuation` on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    /// Events that come while collection is off wait, up to a point, for it to come on.
    virtual void SetCollectionEnabled(bool on) = 0;
    /// Readies the application's own instance of the service.
    virtual void OpenDefaultApp() = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) = 0;
};

/// The switches that the attribution service starts with.
struct AttributionConfig {
    bool debugMode = false;
    bool logging = false;
    bool gdprArea = false;
};

using Attributes = std::map<std::string, std::string>;

/// The fields, in this order, are what the attribution service records.
struct AdClickRecord {
    std::string ad_platform;
    int ad_type = 0;
    std::string ad_id;
    std::string mediation_platform;
    Attributes customProperties;
    std::string checkId;
};

struct AdImpressionRecord {
    std::string ad_platform;
    std::string mediation_platform;
    std::string ad_appid;
    std::string ad_id;
    int ad_type = 0;
    double ad_ecpm = 0;
    std::string currency_type;
    bool is_rendered = false;
    Attributes customProperties;
    std::string checkId;
};

/// Where records of ad clicks and impressions go, for telling which campaign brought a player. Any thread may call it.
class AttributionBackend {
public:
    virtual ~AttributionBackend() = default;

    virtual void PreInitialise(const std::string& appKey) = 0;
    /// Records made before this wait for it.
    virtual void Initialise(const std::string& appKey, const AttributionConfig& config) = 0;
    virtual void SetGdprArea(bool inArea) = 0;
    virtual void TrackAdClick(const AdClickRecord& record) = 0;
    virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
    virtual void TrackCustomEvent(const std::string& name, const Attributes& attributes) = 0;
};
