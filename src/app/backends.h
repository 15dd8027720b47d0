#pragma once

#include <filesystem>

#include "platform/engine.h"

struct BackendOptions {
    /// Where the save lives. With none, nothing is written.
    std::filesystem::path dataFolder;
    bool logToConsole = false;
    bool sound = false;
    /// Keys, ad units and addresses of the outside services; with no remote address the defaults hold.
    ServiceSettings services;
};

/// The libraries that the game runs on, but for the window and what draws into it.
Backends MakeBackends(const BackendOptions& options);
