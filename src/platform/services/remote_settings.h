#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/services/main_thread_queue.h"

/// Where the values of a fetch came from.
enum class SettingsOrigin { Default, Cached, Remote };

using SettingValue = std::variant<bool, double, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

enum class SettingType { Bool, Number, Text };

struct SettingsRequest {
    /// The keys that the game reads, and their types. An answer that has one of them in another type is refused.
    std::map<std::string, SettingType, std::less<>> expected;
    bool online = true;
};

struct SettingsAnswer {
    SettingsOrigin origin = SettingsOrigin::Default;
    SettingValues values;
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Why the remote values were not used, when they were not; empty when there was nothing to fetch.
    std::string problem;
};

/// The remote configuration service. It may answer on any thread.
class RemoteSettingsSource {
public:
    /// Drops a fetch under way, without waiting for it.
    virtual ~RemoteSettingsSource() = default;
    /// `done` gets the failure, or nothing.
    virtual void Initialise(std::function<void(std::optional<std::string>)> done) = 0;
    /// Always answers: with the remote values, else the last good ones kept, else none.
    virtual void Fetch(const SettingsRequest& request, std::function<void(SettingsAnswer)> done) = 0;
};

/// The game's side of the remote settings: the values of the last fetch, and the events, on the main thread.
class RemoteSettings {
public:
    /// Why remote values went unused goes to `log`, once a fetch.
    RemoteSettings(std::unique_ptr<RemoteSettingsSource> source, MainThreadQueuePtr queue, DebugLog& log)
        : source(std::move(source)), queue(std::move(queue)), log(log) {}

    Event<const SettingsAnswer&> fetchCompleted;

    /// `done` gets the failure, or nothing.
    void Initialise(std::function<void(std::optional<std::string>)> done);
    /// The values take effect just before `fetchCompleted` is raised.
    void Fetch(const SettingsRequest& request);

    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;

private:
    void Complete(const SettingsAnswer& answer);

    std::unique_ptr<RemoteSettingsSource> source;
    MainThreadQueuePtr queue;
    DebugLog& log;
    SettingValues values;
};
