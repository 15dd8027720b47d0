#pragma once

#include <algorithm>
#include <cstdint>

/// Game time, in seconds. Everything but `RealDelta` follows the time scale.
class Clock {
public:
    static constexpr float step = 0.02f;
    static constexpr float longestFrame = 1 / 3.0f;

    /// The length of this frame; inside a physics step, of the step.
    float Delta() const { return inStep ? step : frameDelta; }
    float RealDelta() const { return realDelta; }
    double Now() const { return inStep ? stepTime : frameTime; }
    double SinceLoad() const { return Now() - loadTime; }
    std::uint64_t Frame() const { return frame; }
    bool InStep() const { return inStep; }
    /// How far this frame is past the last physics step, from 0 to 1.
    float StepFraction() const { return static_cast<float>((frameTime - stepTime) / step); }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = std::max(value, 0.0f); }

private:
    friend class Engine;

    void BeginFrame(float realSeconds) {
        ++frame;
        realDelta = std::min(realSeconds, longestFrame);
        frameDelta = realDelta * scale;
        frameTime += frameDelta;
    }
    bool NextStep() {
        inStep = frameTime - stepTime >= step - 1e-7;
        if (inStep) stepTime += step;
        return inStep;
    }

    double frameTime = 0, stepTime = 0, loadTime = 0;
    float frameDelta = 0, realDelta = 0, scale = 1;
    std::uint64_t frame = 0;
    bool inStep = false;
};
