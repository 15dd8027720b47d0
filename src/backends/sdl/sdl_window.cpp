/*
 * Puts a `Window` on SDL 2 with an OpenGL ES 3 context, on screen or in memory, and finds the
 * folder for the player's files. `MakeSdlWindow` builds an `SdlWindow`, whose members start SDL,
 * open the window and make the context in turn; a failure at any of these steps ends in a
 * `DisplayError`. `Poll` then drains SDL's event queue, keeps track of focus and passes each event
 * through `SdlInput`.
 */
#include "backends/sdl/sdl_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "backends/sdl/sdl_input.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is unloaded, all that its globals point to is reported as leaked.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace {

constexpr char gameName[] = "Plombix";

/// SDL's video system, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment; at default priority
        // the environment still has its say.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        // On screen, SDL turns SIGINT and SIGTERM into a request to close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // With both off, a finger does not also come in as a mouse, nor a mouse as a finger.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

        if (SDL_Init(SDL_INIT_VIDEO) == 0 && (offscreen || HasScreen())) return;
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw DisplayError("There is no display to open a window on.");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }

private:
    /// With no display, SDL falls back on a driver that shows nothing.
    static bool HasScreen() {
        // Not null here: this runs only after SDL_Init has succeeded.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy" && driver != "evdev";
    }
};

/// The wanted size, shrunk to the display's usable area (less a margin for the window's frame), keeping its shape.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
    constexpr int frame = 48;  // pixels, for a title bar and borders that the window does not know of yet
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= frame || usable.h <= frame) return size;
    // The tighter side decides, and the 1 keeps the window from growing: 1280x720 with a usable
    // area of 1008x768 gives min(1, 960/1280, 720/720) = 0.75, so 960x540.
    const float shrink =
        std::min({1.0f, static_cast<float>(usable.w - frame) / size.x, static_cast<float>(usable.h - frame) / size.y});
    return glm::max(glm::ivec2(glm::vec2(size) * shrink), 1);
}

SDL_Window* CreateWindow(glm::ivec2 size) {
    // The attributes must be set before the window is made, as its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(gameName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options)
        : video(options.offscreen),
          window(CreateWindow(options.offscreen ? options.size : FitToDisplay(options.size)), SDL_DestroyWindow),
          context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
        // A window that failed leaves a null context too, so this one check covers both. The
        // members already built are torn down as the exception leaves.
        if (!context) throw DisplayError(fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
        if (options.offscreen) return;
        SDL_SetWindowMinimumSize(window.get(), 480, 270);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }

    News Poll(float patience) override {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
        // below. `patience` is in seconds: 0.5 waits up to 500 ms.
        if (patience > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience * 1000));
        News news;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) news.closeRequested = true;
            if (event.type == SDL_WINDOWEVENT) NoteFocus(event.window);
            if (auto translated = input.Translate(event, SizeInPoints(), Size())) news.input.push_back(*translated);
        }
        return news;
    }

    // In pixels, where `SizeInPoints` is in window units: on a high-density display the two can
    // differ. At least 1 each way, so it can be divided by.
    glm::ivec2 Size() const override {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }
    bool HasFocus() const override { return focused; }
    bool IsMinimised() const override {
        return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    }

    void Present() override { SDL_GL_SwapWindow(window.get()); }

    void SetCursor(bool visible, bool locked) override {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        SDL_SetWindowMouseGrab(window.get(), locked ? SDL_TRUE : SDL_FALSE);
    }

    bool OpenPage(const std::string& address) override {
        return (address.starts_with("https://") || address.starts_with("http://")) && SDL_OpenURL(address.c_str()) == 0;
    }

private:
    glm::ivec2 SizeInPoints() const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    void NoteFocus(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
    }

    // Order matters: the window needs SDL and the context needs the window. Destruction runs
    // backwards, so the context goes before the window and SDL shuts down last.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    SdlInput input;
    bool focused = true;  // without a window manager, nobody ever says so
};

}  // namespace

std::unique_ptr<Window> MakeSdlWindow(const WindowOptions& options) { return std::make_unique<SdlWindow>(options); }

std::filesystem::path UserDataFolder() {
    // SDL allocates this string, so SDL must free it; the path returned is built before that
    // happens.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, gameName), SDL_free);
    return folder ? folder.get() : "";
}
