#pragma once

#include <filesystem>

#include "backends/sdl/sdl_window.h"
#include "platform/engine.h"
#include "platform/graphics/renderer.h"

/// A window, on screen or off, and the renderer that draws into it. There is one at a time.
class Display {
public:
    /// Throws `DisplayError`.
    explicit Display(const WindowOptions& options);

    Window& GetWindow() { return *window; }

    /// Draws the engine's present state with its UI on top.
    DrawStatistics Draw(Engine& engine);
    /// Shows one colour at once, while the first real picture is being made.
    void ShowBlank(Color color);
    /// Waits until the picture is complete.
    void Finish() { renderer->Finish(); }
    Bitmap Picture() { return renderer->ReadPixels(); }
    /// Writes the picture as a PNG; false when that fails.
    bool Save(const std::filesystem::path& file);

private:
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Overlay overlay;
};
