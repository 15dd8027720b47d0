/*
 * Runs the game on a simulated clock and gathers what a script may ask about it. MakeEngine builds
 * an engine around the scripted services, once at construction and again for sound or a second
 * launch. RunFrame, RunFor and RunUntil all step through Advance, which runs one frame, renders
 * its sound and then raises a fault if one was logged.
 */
#include "playtest/session.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "app/backends.h"
#include "app/build_settings.h"

namespace {

// Matches from the object upwards: for "Menu/Play" an object "Play" leaves "Menu/", and its parent
// must then match "Menu". Only whole names count, so "XPlay" does not find "Play".
bool PathEndsWith(const Object& object, std::string_view end) {
    if (!end.ends_with(object.name)) return false;
    end.remove_suffix(object.name.size());
    return end.empty() ||
           (end.back() == '/' && object.Parent() && PathEndsWith(*object.Parent(), end.substr(0, end.size() - 1)));
}

// Goes depth first, a parent before its children, and this order decides which match Find returns.
void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Ref<Object>>& found) {
    for (Object* object : objects) {
        if (PathEndsWith(*object, name)) found.push_back(object);
        Collect(object->Children(), name, found);
    }
}

std::filesystem::path MakeThrowAwayFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plombix-playtest-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the X's, so the pattern is
    // afterwards the real path.
    if (!mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("cannot make a throw-away save folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace

ThrowAwayFolder::ThrowAwayFolder() : path(MakeThrowAwayFolder()) {}

ThrowAwayFolder::~ThrowAwayFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Session::Session(SessionOptions options) : chance(options.seed), options(std::move(options)) { MakeEngine(); }

void Session::MakeEngine() {
    engine.reset();  // finishes its save before the next one reads it
    Backends backends = MakeBackends(
        {.dataFolder = options.saveFolder, .logToConsole = options.logToConsole, .services = BuildSettings()});
    backends.services.remoteSettings = MakeScriptedRemote(world);
    backends.services.analytics = MakeNotingAnalytics(std::move(backends.services.analytics), world);
    if (hearsSound) {
        auto device = MakeLoopbackAudio();
        // The raw pointer is taken before the backends own the device, and holds until the next
        // MakeEngine replaces it.
        loopback = device.get();
        backends.audio = std::move(device);
        // A new device starts at the present time. From 0, after 2 seconds of play, its first
        // render would ask for those 2 seconds again.
        rendered = std::llround(ran * AudioClip::sampleRate);
    }
    engine.emplace(std::move(backends), options.scenes, options.seed);
    engine->Audio().waitsForSamples = hearsSound;
    if (options.prepare) options.prepare(*engine);
    engine->GetGraphics().screenSize = options.size;
    // Faults go to a list of their own, which HasLogged does not search. They are only stored
    // here, and thrown later by ThrowFaults.
    engine->Log().AddSink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(logMutex);
        (level == LogLevel::Fault ? faults : logLines).emplace_back(line);
    });
}

void Session::Launch(const std::string& scene) {
    // The first launch uses the engine that already exists; later ones build another, carrying
    // over whether the internet is reachable. That has to be read before the old engine goes.
    if (std::exchange(launched, true)) {
        const bool reachable = engine->internetReachable;
        hands.ReleaseAll();
        MakeEngine();
        engine->internetReachable = reachable;
    }
    scene.empty() ? GetScene().Load(0) : GetScene().Load(scene);
    RunFrame();
    if (GetScene().Name().empty()) Fail("there is no such scene");
    RunFrame();
}

Display& Session::GetDisplay() {
    return display ? *display : display.emplace(WindowOptions{.size = options.size, .offscreen = true});
}

void Session::SetScreenSize(glm::ivec2 size) {
    // The next GetDisplay opens a display of the new size. Storing the size in the options also
    // keeps it for a later launch.
    display.reset();
    engine->GetGraphics().screenSize = options.size = size;
    RunFrame();
}

void Session::HearSound() {
    if (launched) Fail("sound is heard only from the start");
    hearsSound = true;
    MakeEngine();
}

// Moves only the clock of frames run; moving the script's timeline is left to the callers.
void Session::Advance() {
    engine->RunFrame(static_cast<float>(FrameTime()));
    ran += FrameTime();
    if (loopback) {
        // Sound for the frames run so far, so that it keeps up with the game's clock at any frame rate.
        const std::int64_t frames = std::llround(ran * AudioClip::sampleRate) - rendered;
        const std::vector<float> samples = loopback->Render(static_cast<float>(frames) / AudioClip::sampleRate);
        rendered += frames;
        // Sound is rendered even when nobody listens, so listening starts at the present and not
        // with a backlog.
        if (heard) heard->insert(heard->end(), samples.begin(), samples.end());
    }
    ThrowFaults();
}

void Session::RunFrame() {
    due += FrameTime();
    Advance();
}

// Rounding is against the whole timeline, so errors do not add up. At 60 frames a second, two runs
// of 0.04 s from level clocks take 2 frames and then 3, where rounding each alone would give 4 in
// all. Frames forced by `leastFrames` are made up for by later runs.
void Session::RunFor(float seconds, int leastFrames) {
    due += seconds;
    // Within half a frame of the timeline: no frame that would end further from it. A tie runs no frame.
    constexpr double tie = 1e-6;  // seconds
    for (int frames = 0; frames < leastFrames || ran + FrameTime() / 2 < due - tie; ++frames) Advance();
}

// The condition is tested before the first frame and after the last: 0.5 s at 60 frames a second
// allows 30 frames and 31 tests.
bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = FramesIn(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

std::vector<Ref<Object>> Session::FindAll(std::string_view name) {
    std::vector<Ref<Object>> found;
    Collect(GetScene().Roots(), name, found);
    if (std::ranges::any_of(found, [](Ref<Object> object) { return object->IsActive(); }))
        std::erase_if(found, [](Ref<Object> object) { return !object->IsActive(); });
    return found;
}

Object& Session::Find(std::string_view name) {
    const std::vector<Ref<Object>> found = FindAll(name);
    if (found.empty()) Fail("there is no \"{}\" in scene \"{}\"", name, GetScene().Name());
    return *found.front();
}

bool Session::HasLogged(std::string_view part) {
    const std::lock_guard lock(logMutex);
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

// Faults are never cleared, so after one each later call fails with that same first fault.
void Session::ThrowFaults() {
    const std::lock_guard lock(logMutex);
    if (!faults.empty()) Fail("fault: {}", faults.front());
}
