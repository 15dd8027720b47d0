#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/services.h"

/// What the script has the remote settings answer, and the analytics events the game has sent.
struct ScriptedWorld {
    SettingValues remoteValues;  // main thread

    void NoteEvent(std::string_view name) {
        const std::lock_guard lock(mutex);
        events.emplace_back(name);
    }
    bool SentEvent(std::string_view name) {
        const std::lock_guard lock(mutex);
        return std::ranges::find(events, name) != events.end();
    }

private:
    std::mutex mutex;
    std::vector<std::string> events;
};

/// Answers with the script's values while online and when there are any, else with the defaults.
std::unique_ptr<RemoteSettingsSource> MakeScriptedRemote(std::shared_ptr<ScriptedWorld> world);
/// Passes events on to `inner`, if any, and notes their names.
std::unique_ptr<AnalyticsBackend> MakeNotingAnalytics(std::unique_ptr<AnalyticsBackend> inner,
                                                      std::shared_ptr<ScriptedWorld> world);
