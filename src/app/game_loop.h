#pragma once

#include <chrono>

#include "app/display.h"

/// Plays the game in a window, in real time.
class GameLoop {
public:
    GameLoop(Engine& engine, Display& display);

    /// Until the window is closed or the game quits.
    void Run();

private:
    using RealClock = std::chrono::steady_clock;

    void TakeNews(float patience);
    void PlayFrame();
    void SleepUntilNextFrame();

    Engine& engine;
    Display& display;
    Window& window;
    RealClock::time_point lastFrame = RealClock::now(), nextFrame = lastFrame;
};
