/*
 * Stands in for two of the game's services, both working on one shared ScriptedWorld. The remote
 * source reads the script's values from it at each fetch, and the analytics wrapper writes the
 * names of sent events into it. Since each holds the world by shared pointer, what it contains can
 * outlive the engine that owns the service.
 */
#include "playtest/scripted_services.h"

namespace {

class ScriptedRemote final : public RemoteSettingsSource {
public:
    explicit ScriptedRemote(std::shared_ptr<ScriptedWorld> world) : world(std::move(world)) {}

    void Initialise(std::function<void(std::optional<std::string>)> done) override { done(std::nullopt); }

    void Fetch(const SettingsRequest& request, std::function<void(SettingsAnswer)> done) override {
        // Being offline comes first: the script's values are not looked at, and the answer carries
        // only a problem. Like the other answers, it arrives before Fetch returns.
        if (!request.online) return done({.problem = "the device is offline"});
        if (world->remoteValues.empty()) return done({});
        done({.origin = SettingsOrigin::Remote, .values = world->remoteValues, .status = 200});
    }

private:
    std::shared_ptr<ScriptedWorld> world;
};

class NotingAnalytics final : public AnalyticsBackend {
public:
    // With no inner backend a silent one takes its place, so the methods below forward without
    // checking for null.
    NotingAnalytics(std::unique_ptr<AnalyticsBackend> inner, std::shared_ptr<ScriptedWorld> world)
        : inner(inner ? std::move(inner) : std::make_unique<SilentAnalytics>()), world(std::move(world)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        inner->CheckAndFixDependencies(std::move(continuation));
    }
    void SetCollectionEnabled(bool on) override { inner->SetCollectionEnabled(on); }
    void OpenDefaultApp() override { inner->OpenDefaultApp(); }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        world->NoteEvent(name);
        inner->LogEvent(name, parameters);
    }

private:
    std::unique_ptr<AnalyticsBackend> inner;
    std::shared_ptr<ScriptedWorld> world;
};

}  // namespace

std::unique_ptr<RemoteSettingsSource> MakeScriptedRemote(std::shared_ptr<ScriptedWorld> world) {
    return std::make_unique<ScriptedRemote>(std::move(world));
}

std::unique_ptr<AnalyticsBackend> MakeNotingAnalytics(std::unique_ptr<AnalyticsBackend> inner,
                                                      std::shared_ptr<ScriptedWorld> world) {
    return std::make_unique<NotingAnalytics>(std::move(inner), std::move(world));
}
