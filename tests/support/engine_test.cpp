/*
 * Runs the real engine frame by frame for tests and listens to its log. A sink collects the lines,
 * which TimesLogged counts, and keeps faults in a list of their own; faults nobody took fail the
 * test at its end.
 */
#include "support/engine_test.h"

#include "backends/openal/openal_audio.h"

Backends WithLoopbackAudio() {
    Backends backends = MakeBackends({});
    backends.audio = MakeLoopbackAudio();
    return backends;
}

EngineTest::EngineTest(std::vector<SceneEntry> scenes, Backends backends)
    : engine(std::move(backends), std::move(scenes), 1) {
    engine.Log().AddSink([this](LogLevel level, std::string_view line) {
        // Lines may be logged from other threads, so readers take the same lock.
        const std::lock_guard lock(logMutex);
        logLines.emplace_back(level, line);
        if (level == LogLevel::Fault) faults.emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    // A test that expects a fault has to call TakeFaults before it ends.
    if (const auto left = TakeFaults(); !left.empty()) ADD_FAILURE() << left.size() << " faults, first: " << left[0];
}

void EngineTest::Build(const std::function<void()>& build) {
    scene.Build([&](Scene&) { build(); });
}

void EngineTest::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
}

// Rounds to whole frames of 1/60 s: 0.05 s gives 3 frames, and less than half a frame gives none.
void EngineTest::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds && !done(); waited += frameTime) RunFrames();
    // Asked once more, since the last frame may have been the one that fulfilled it.
    return done();
}

int EngineTest::TimesLogged(std::string_view part, LogLevel level) const {
    const std::lock_guard lock(logMutex);
    return static_cast<int>(std::ranges::count_if(logLines, [&](const auto& line) {
        return line.first == level && line.second.find(part) != std::string::npos;
    }));
}

std::vector<std::string> EngineTest::TakeFaults() {
    const std::lock_guard lock(logMutex);
    return std::exchange(faults, {});
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}
