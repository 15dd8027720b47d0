#pragma once

#include <filesystem>
#include <memory>

#include "platform/window/window.h"

struct WindowOptions {
    glm::ivec2 size{1280, 720};
    /// Draws into memory, with no display.
    bool offscreen = false;
};

/// A window with a current OpenGL ES 3 context. There is one at a time. Throws `DisplayError`.
std::unique_ptr<Window> MakeSdlWindow(const WindowOptions& options);

/// Where this player's files live; empty when there is no such place.
std::filesystem::path UserDataFolder();
