/*
 * Polls the window, runs and draws one frame, then sleeps to hold the frame rate, until the engine
 * is asked to quit. While minimised it runs no frames and only waits for news. lastFrame measures
 * the step given to the engine, nextFrame the time to wake.
 */
#include "app/game_loop.h"

#include <thread>

GameLoop::GameLoop(Engine& engine, Display& display) : engine(engine), display(display), window(display.GetWindow()) {}

void GameLoop::Run() {
    constexpr float rest = 0.25f;  // seconds
    while (!engine.QuitRequested()) {
        if (window.IsMinimised()) {
            TakeNews(rest);
            // Keeps the time spent minimised out of the step of the first frame after it.
            lastFrame = RealClock::now();
        } else {
            TakeNews(0);
            PlayFrame();
            SleepUntilNextFrame();
        }
    }
}

void GameLoop::TakeNews(float patience) {
    const Window::News news = window.Poll(patience);
    if (news.closeRequested) engine.RequestQuit();
    engine.GetGraphics().screenSize = window.Size();
    // Ahead of the input, so that the click that brings the focus back counts.
    engine.SetFocus(window.HasFocus() && !window.IsMinimised());
    for (const InputEvent& event : news.input) engine.Input().Feed(event);
}

void GameLoop::PlayFrame() {
    const auto now = RealClock::now();
    engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());

    window.SetCursor(engine.GetGraphics().cursorVisible, engine.GetGraphics().cursorLocked);
    display.Draw(engine);
    window.Present();
}

void GameLoop::SleepUntilNextFrame() {
    // A rate of zero or less means 60, which also keeps the division below valid.
    const int rate = engine.targetFrameRate > 0 ? engine.targetFrameRate : 60;
    // A late frame is not made up for.
    nextFrame = std::max(nextFrame + RealClock::duration(std::chrono::seconds(1)) / rate, RealClock::now());
    std::this_thread::sleep_until(nextFrame);
}
