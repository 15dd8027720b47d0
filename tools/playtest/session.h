#pragma once

#include <mutex>
#include <optional>

#include "app/display.h"
#include "backends/openal/openal_audio.h"
#include "playtest/errors.h"
#include "playtest/hands.h"
#include "playtest/scripted_services.h"

/// A new, empty folder of its own for a run's save, gone with the run. It is never one that a killed run left behind
/// under a name that comes round again: an old save there would change the game that a journey plays.
class ThrowAwayFolder {
public:
    ThrowAwayFolder();
    ThrowAwayFolder(const ThrowAwayFolder&) = delete;
    ThrowAwayFolder& operator=(const ThrowAwayFolder&) = delete;
    ~ThrowAwayFolder();

    const std::filesystem::path path;
};

struct SessionOptions {
    std::vector<SceneEntry> scenes;
    std::uint64_t seed = 1;
    std::filesystem::path saveFolder;  // with none, nothing is written
    glm::ivec2 size{1280, 720};
    int framesPerSecond = 60;
    bool logToConsole = false;
    /// Readies each new engine, before its first scene.
    std::function<void(Engine&)> prepare;
};

/// The game under test, played on a simulated clock.
class Session {
public:
    explicit Session(SessionOptions options);

    /// In the first scene unless one is named. A second launch starts the game anew on the same save.
    void Launch(const std::string& scene);

    Engine& GetEngine() { return *engine; }
    Scene& GetScene() { return engine->GetScene(); }
    /// Opened on first use, so that a script without pictures needs no graphics.
    Display& GetDisplay();
    void SetScreenSize(glm::ivec2 size);

    // The script keeps its own timeline, so that it plays to the same rhythm at any frame rate: each command takes
    // its time from where the last one ended, not from however far the frames have run past it.

    int FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds * options.framesPerSecond)); }
    /// One frame, and its time.
    void RunFrame();
    /// Frames until `seconds` more have gone by, and at least `leastFrames` of them.
    void RunFor(float seconds, int leastFrames = 0);
    /// False when `done` still does not hold after `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    /// Every object whose name, or the end of whose path, is `name`: the active ones if there are any.
    std::vector<Ref<Object>> FindAll(std::string_view name);
    /// The first of those; fails when there is none.
    Object& Find(std::string_view name);

    /// From now on the game is heard, through a device that mixes into memory a frame at a time. Before the start.
    void HearSound();
    /// Keeps what is heard from now on, until it is taken: left and right samples in turn.
    void StartListening() { heard.emplace(); }
    bool IsListening() const { return heard.has_value(); }
    std::vector<float> TakeHeard() { return std::exchange(heard, std::nullopt).value_or(std::vector<float>()); }
    bool HearsSound() const { return hearsSound; }

    bool HasLogged(std::string_view part);
    /// The remote settings' answer, and the analytics events sent. They outlast a second launch.
    ScriptedWorld& World() { return *world; }
    /// Fails when a callback has met a fault.
    void ThrowFaults();

    Hands hands{*this};
    /// The script's own chance, which leaves the game's alone.
    Random chance;

private:
    void MakeEngine();
    void Advance();
    double FrameTime() const { return 1.0 / options.framesPerSecond; }  // seconds

    SessionOptions options;
    std::shared_ptr<ScriptedWorld> world = std::make_shared<ScriptedWorld>();
    std::mutex logMutex;
    std::vector<std::string> logLines, faults;
    std::optional<Display> display;
    std::optional<Engine> engine;
    bool launched = false;
    bool hearsSound = false;
    LoopbackAudio* loopback = nullptr;  // the engine's
    std::int64_t rendered = 0;          // frames of sound
    std::optional<std::vector<float>> heard;
    double ran = 0, due = 0;  // seconds: the frames run so far, and where the script's timeline has got to
};
