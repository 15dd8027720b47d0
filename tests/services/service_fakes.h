#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "platform/services/services.h"

/// An ad network that the test drives: it notes every call, and raises what the test tells it to.
class ScriptedAds final : public AdNetwork {
public:
    // Must be called before Start or Raise, which both go through this pointer without checking
    // it.
    void Attach(AdHost& newHost) override { host = &newHost; }
    void Initialise(const Setup& given) override {
        setup = given;
        Note("initialise");
    }
    ConsentGeography Geography() const override { return geography; }

    void CreateBanner(const std::string& unit, AdPosition) override { Note("create banner " + unit); }
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    void SetBannerWidth(const std::string&, float) override {}
    void CreateMediumRectangle(const std::string& unit, AdPosition) override { Note("create mrec " + unit); }
    void ShowView(const std::string& unit) override { Note("show view " + unit); }
    void HideView(const std::string& unit) override { Note("hide view " + unit); }
    void MoveView(const std::string& unit, AdPosition) override { Note("move view " + unit); }

    void Load(AdFormat format, const std::string& unit) override { Note(Name(format, "load ", unit)); }
    bool IsReady(AdFormat format, const std::string& unit) const override { return ready.contains({format, unit}); }
    void Show(AdFormat format, const std::string& unit) override {
        Note(Name(format, "show ", unit));
        // Showing uses the ad up: IsReady is false for this unit again until another Loaded is
        // raised.
        ready.erase({format, unit});
    }

    void Start() { host->ReportStarted(); }
    /// A loaded ad also becomes ready.
    void Raise(AdFormat format, AdHappening what, const std::string& unit, double revenue = 0.0025) {
        // Done before the report, so that a handler which asks IsReady from inside it already gets
        // true.
        if (what == AdHappening::Loaded) ready.insert({format, unit});
        host->Report(
            {.format = format,
             .what = what,
             .unit = unit,
             .info = {.adUnitIdentifier = unit, .format = "FORMAT", .networkName = "Net", .revenue = revenue}});
    }
    // Compares the whole text, for instance "show interstitial inter" for a full-screen ad or
    // "show view b1" for a banner.
    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    std::vector<std::string> calls;
    // Runs parallel to `calls`: the entry at an index is the time of the call at the same index,
    // or 0 while no clock is set.
    std::vector<double> callTimes;  // game seconds
    Setup setup;
    ConsentGeography geography = ConsentGeography::Other;
    const Clock* clock = nullptr;

private:
    static std::string Name(AdFormat format, const std::string& verb, const std::string& unit) {
        // Indexed by the value of AdFormat, so the order has to match that enum, and a new format
        // needs a name here or the index runs past the end.
        static const char* names[] = {"banner ", "mrec ", "interstitial ", "rewarded ", "app-open "};
        return verb + names[static_cast<int>(format)] + unit;
    }
    void Note(std::string call) {
        calls.push_back(std::move(call));
        callTimes.push_back(clock ? clock->Now() : 0);
    }

    AdHost* host = nullptr;
    std::set<std::pair<AdFormat, std::string>> ready;
};

/// Notes the events it is given, and answers the dependency check from a thread of its own.
class RecordingAnalytics final : public AnalyticsBackend {
public:
    struct Logged {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    ~RecordingAnalytics() override {
        // The workers use this object's members, so they must end before those are destroyed.
        // Destroying a thread that is still joinable would also terminate the program.
        for (std::thread& worker : workers) worker.join();
    }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        ++checks;
        // The continuation runs on the new thread, as a real service may do, so whatever it
        // touches must cope with that.
        workers.emplace_back([this, continuation = std::move(continuation)] {
            // Stored before the continuation is called, so a test can compare the thread that ran
            // it with its own.
            continuationThread = std::this_thread::get_id();
            continuation(status);
        });
    }
    void SetCollectionEnabled(bool on) override { collecting = on; }
    void OpenDefaultApp() override {}
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        const std::lock_guard lock(mutex);
        // Copies the name and the parameters, because the view and the span only borrow memory
        // that may be gone after the call.
        logged.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }

    std::vector<std::string> Names() {
        const std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const Logged& event : logged) names.push_back(event.name);
        return names;
    }
    // Once this returns, the continuations have finished and their effects can be checked. The
    // list is cleared so that the destructor does not join the same threads again, which would
    // throw.
    void JoinWorkers() {
        for (std::thread& worker : workers) worker.join();
        workers.clear();
    }

    DependencyStatus status = DependencyStatus::Available;
    // Atomic because the continuation may switch collection on from its worker while the test
    // reads it.
    std::atomic<bool> collecting = false;
    std::atomic<std::thread::id> continuationThread;
    int checks = 0;
    std::mutex mutex;
    std::vector<Logged> logged;

private:
    std::vector<std::thread> workers;
};

class RecordingAttribution final : public AttributionBackend {
public:
    void PreInitialise(const std::string& key) override { preKey = key; }
    void Initialise(const std::string&, const AttributionConfig& given) override { config = given; }
    void SetGdprArea(bool inArea) override { gdprArea = inArea; }
    void TrackAdClick(const AdClickRecord& record) override { clicks.push_back(record); }
    void TrackAdImpression(const AdImpressionRecord& record) override { impressions.push_back(record); }
    void TrackCustomEvent(const std::string& name, const Attributes& attributes) override {
        custom.emplace_back(name, attributes);
    }

    std::string preKey;
    // Without a value until Initialise is called, which tells "never called" from "called with the
    // defaults". `gdprArea` works the same way.
    std::optional<AttributionConfig> config;
    std::optional<bool> gdprArea;
    std::vector<AdClickRecord> clicks;
    std::vector<AdImpressionRecord> impressions;
    std::vector<std::pair<std::string, Attributes>> custom;
};

/// Answers every fetch at once with `answer`, or while not `answering` keeps it waiting until `AnswerLate`.
class ScriptedRemote final : public RemoteSettingsSource {
public:
    // Calls back before returning. An empty `failure` stands for a start that worked, a text for
    // one that did not.
    void Initialise(std::function<void(std::optional<std::string>)> done) override { done(failure); }
    void Fetch(const SettingsRequest& request, std::function<void(SettingsAnswer)> done) override {
        requests.push_back(request);
        if (answering)
            done(answer);
        else
            waiting.push_back(std::move(done));
    }
    /// Answers the fetches kept waiting, with `answer` as it is now.
    void AnswerLate() {
        // The list is emptied before the first callback runs, so a fetch made from inside a
        // callback joins a fresh list instead of growing the one being walked, and no fetch is
        // answered twice.
        for (const auto& done : std::exchange(waiting, {})) done(answer);
    }

    std::optional<std::string> failure;
    SettingsAnswer answer;
    bool answering = true;
    std::vector<SettingsRequest> requests;
    std::vector<std::function<void(SettingsAnswer)>> waiting;
};

/// The real backends, but for scripted outside services.
struct ScriptedServices {
    // Borrowed pointers: the backends own the fakes, so these hold only as long as the backends
    // do.
    ScriptedAds* ads;
    RecordingAnalytics* analytics;
    RecordingAttribution* attribution;
    ScriptedRemote* remote;
};
