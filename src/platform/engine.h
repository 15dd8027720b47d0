#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/core/scene.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input_state.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/ui/ui_system.h"

/// The libraries that an engine runs on.
struct Backends {
    DebugLog::Sink logSink;
    std::unique_ptr<PreferenceFile> preferenceFile;
    std::unique_ptr<Typeface> typeface;
    std::unique_ptr<PhysicsBackend> physics;
    std::unique_ptr<NavigationBackend> navigation;
    std::unique_ptr<AudioBackend> audio;  // none for silence
    ServiceBackends services;
};

/// Owns the scene and the systems around it, and runs them a frame at a time.
class Engine {
public:
    Engine(Backends backends, std::vector<SceneEntry> scenes, std::uint64_t seed);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Everything in a frame but the drawing.
    void RunFrame(float realSeconds);

    Scene& GetScene() { return scene; }
    Assets& GetAssets() { return assets; }
    Graphics& GetGraphics() { return graphics; }
    AnimationSystem& Animation() { return animation; }
    PhysicsWorld& Physics() { return physics; }
    Navigation& GetNavigation() { return navigation; }
    AudioSystem& Audio() { return audio; }
    InputState& Input() { return input; }
    UiSystem& GetUi() { return ui; }
    Clock& Time() { return clock; }
    Random& Chance() { return random; }
    DebugLog& Log() { return log; }
    PreferenceStore& Store() { return store; }
    Services& GetServices() { return services; }

    void SetFocus(bool focused);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Tells one run of the game from the next in the same program, as the playtest driver makes them: what a
    /// component keeps for the whole run starts afresh with a new one.
    std::uint64_t Run() const { return run; }
    /// Real seconds that the last scene change took.
    float LastLoadTime() const { return lastLoadTime; }

    /// Shows a web page in the player's browser.
    void OpenPage(const std::string& address) const {
        if (pageOpener) pageOpener(address);
    }

    int targetFrameRate = 60;
    bool internetReachable = true;
    /// Set by the program that has a window.
    std::function<void(const std::string&)> pageOpener;

private:
    void RunSteps();
    void ChangeScene();

    DebugLog log;
    PreferenceStore store;
    Clock clock;
    Random random;
    Assets assets;
    InputState input{clock};
    UiSystem ui;
    Graphics graphics;
    AnimationSystem animation;
    PhysicsWorld physics;
    Navigation navigation;
    AudioSystem audio;
    Scene scene;
    Services services;

    static inline std::atomic<std::uint64_t> runs = 0;
    const std::uint64_t run = ++runs;
    float lastLoadTime = 0;
    bool focused = true;
    bool quitRequested = false;
};
