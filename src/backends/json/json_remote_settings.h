#pragma once

#include <filesystem>

#include "platform/services/remote_settings.h"
#include "platform/services/web.h"

struct JsonRemoteSettingsOptions {
    /// An http, https or file address of a JSON object; none for the defaults alone.
    std::string address;
    /// Where the last good answer is kept; none to keep nothing.
    std::filesystem::path cacheFile;
    float timeout = 5;  // seconds
    std::size_t maxBytes = 64 * 1024;
};

/// Remote settings as a JSON object of booleans, numbers and texts.
std::unique_ptr<RemoteSettingsSource> MakeJsonRemoteSettings(JsonRemoteSettingsOptions options,
                                                             std::shared_ptr<WebClient> web);
