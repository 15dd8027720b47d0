/*
 * Fetches settings from an optional source and keeps the latest answer for typed lookups. Answers
 * pass through the main-thread queue to Complete; the lookups read the same map without a lock, so
 * they belong on that thread too.
 */
#include "platform/services/remote_settings.h"

void RemoteSettings::Initialise(std::function<void(std::optional<std::string>)> done) {
    if (!source) {
        queue->Post([done = std::move(done)] { done("there is no remote settings service"); });
        return;
    }
    source->Initialise([queue = queue, done = std::move(done)](std::optional<std::string> failure) {
        queue->Post([done, failure = std::move(failure)] { done(failure); });
    });
}

void RemoteSettings::Fetch(const SettingsRequest& request) {
    if (!source) {
        // An empty answer has no problem text, so this clears the values and raises the event
        // without a warning.
        queue->Post([this] { Complete({}); });
        return;
    }
    source->Fetch(request, [this, queue = queue](SettingsAnswer answer) {
        queue->Post([this, answer = std::move(answer)] { Complete(answer); });
    });
}

void RemoteSettings::Complete(const SettingsAnswer& answer) {
    if (!answer.problem.empty())
        log.Warning("The remote settings were not used, as {}; {} hold", answer.problem,
                    answer.origin == SettingsOrigin::Cached ? "the values kept from before" : "the defaults");
    // Replaced whole, not merged: a key absent from the new answer falls back again. Handlers of
    // the event already read the new values.
    values = answer.values;
    fetchCompleted.Raise(answer);
}

template <class T>
static T Read(const SettingValues& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    // Nothing is converted: a key holding the number 1, read as a bool, gives the fallback.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const { return Read(values, key, fallback); }

std::string RemoteSettings::GetString(std::string_view key, std::string fallback) const {
    return Read(values, key, std::move(fallback));
}
