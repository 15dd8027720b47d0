#pragma once

#include <gtest/gtest.h>

#include "app/backends.h"
#include "platform/engine.h"

/// The test backends with the sound going to the loopback device, where a test can listen to the mix.
Backends WithLoopbackAudio();

/// A small scene on the real engine, without a window. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1 / 60.0f;

    explicit EngineTest(std::vector<SceneEntry> scenes = {}, Backends backends = MakeBackends({}));
    ~EngineTest() override;

    /// Adds objects the way a scene does: nothing is created until all of them are wired.
    void Build(const std::function<void()>& build);
    void RunFrames(int count = 1, float seconds = frameTime);
    void RunFor(float seconds);
    /// Runs until `done` holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    int TimesLogged(std::string_view part, LogLevel level = LogLevel::Info) const;
    std::vector<std::string> TakeFaults();

private:
    mutable std::mutex logMutex;
    std::vector<std::pair<LogLevel, std::string>> logLines;
    std::vector<std::string> faults;

protected:
    Engine engine;
    Scene& scene = engine.GetScene();
};

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
