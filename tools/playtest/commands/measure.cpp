/*
 * Measures how long frames take and how loud the game sounds, and prints each result as one line
 * of JSON. A command reads its words at once and returns a step that does the work later, on a
 * session. For frames, the step times simulation and drawing in turn and reduces the samples to
 * percentiles. For sound, the session keeps the recording between one step and the next, so other
 * commands can run while it listens.
 */
#include <sys/resource.h>

#include <chrono>
#include <cmath>

#include "playtest/commands/commands.h"

namespace {

// The steady clock never goes back, so a change of the system time cannot spoil a sample.
template <class Work>
double Milliseconds(Work work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double Percentile(std::vector<double> samples, double share = 0.5) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::llround(share * static_cast<double>(samples.size() - 1)))];
}

// Linux counts ru_maxrss in kilobytes, hence the division. The peak is that of the process's whole
// life, loading included.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void MeasureFrames(Session& session, const std::string& label, int frames) {
    DrawStatistics drawn;
    const auto draw = [&] {
        drawn = session.GetDisplay().Draw(session.GetEngine());
        session.GetDisplay().Finish();
    };
    draw();  // uploads what a player's earlier frames would have

    std::vector<double> whole, simulation, triangles, drawCalls;
    for (int frame = 0; frame < frames; ++frame) {
        simulation.push_back(Milliseconds([&] { session.RunFrame(); }));
        // The whole frame is simulation plus drawing: 4 ms and 6 ms make 10. Each median is taken
        // separately, so the printed figures need not come from the same frame.
        whole.push_back(simulation.back() + Milliseconds(draw));
        triangles.push_back(drawn.triangles);
        drawCalls.push_back(drawn.drawCalls);
    }
    fmt::print(R"({{"label": "{}", "frame_ms": {:.2f}, "frame_p99_ms": {:.2f}, "sim_ms": {:.3f}, "triangles": {:.0f}, )"
               R"("draw_calls": {:.0f}, "load_ms": {:.0f}, "peak_mb": {}}})"
               "\n",
               label, Percentile(whole), Percentile(whole, 0.99), Percentile(simulation), Percentile(triangles),
               Percentile(drawCalls), session.GetEngine().LastLoadTime() * 1000, PeakMegabytes());
}

}  // namespace

/// listen on, then later listen LABEL SECONDS: prints what the player heard from the first to the end of the second,
/// and fails on a clip, a click or silence. Without "listen on" it hears only those seconds.
Step Listen(Words& words) {
    const bool start = words.Take("on");
    const std::string label = start ? "" : words.Word();
    const float seconds = start ? 0 : words.Number();
    return [start, label, seconds](Session& session) {
        if (!session.HearsSound()) Fail("nothing is heard: put \"sound\" before \"start\"");
        if (start || !session.IsListening()) session.StartListening();
        if (start) return;
        session.RunFor(seconds);
        const Loudness heard = Loudness::Of(session.TakeHeard());
        // Printed before the checks, so that the figures are there even when one of them fails.
        fmt::print(R"({{"label": "{}", "peak": {:.3f}, "rms": {:.3f}, "jump": {:.3f}, "sharpness": {:.1f}}})"
                   "\n",
                   label, heard.peak, heard.rms, heard.jump, heard.sharpness);
        if (heard.peak >= 0.99f) Fail("the sound clips: its peak is {:.3f}", heard.peak);
        if (heard.sharpness >= 10) Fail("the sound clicks: a step {:.1f} times those around it", heard.sharpness);
        if (heard.rms < 0.005f) Fail("nothing is heard: the rms is {:.4f}", heard.rms);
    };
}

Step Measure(Words& words) {
    // Read in a statement of its own, because the language does not fix the order in which
    // captures are initialised.
    const std::string label = words.Word();
    return [label, seconds = words.Number()](Session& session) {
        // Even zero seconds measure one frame, which Percentile needs.
        MeasureFrames(session, label, std::max(1, session.FramesIn(seconds)));
    };
}
