#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/scene.h"
#include "platform/store/preference_store.h"

/// The libraries that an engine runs on.
struct Backends {
    DebugLog::Sink logSink;
    std::unique_ptr<PreferenceFile> preferenceFile;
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
    Clock& Time() { return clock; }
    Random& Chance() { return random; }
    DebugLog& Log() { return log; }
    PreferenceStore& Store() { return store; }

    void SetFocus(bool focused);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Real seconds that the last scene change took.
    float LastLoadTime() const { return lastLoadTime; }

    int targetFrameRate = 60;

private:
    void RunSteps();
    void ChangeScene();

    DebugLog log;
    PreferenceStore store;
    Clock clock;
    Random random;
    Assets assets;
    Scene scene;

    float lastLoadTime = 0;
    bool focused = true;
    bool quitRequested = false;
};
