#include "platform/engine.h"

#include <chrono>

Engine::Engine(Backends backends, std::vector<SceneEntry> scenes, std::uint64_t seed)
    : log(std::move(backends.logSink)),
      store(std::move(backends.preferenceFile), log),
      random(seed),
      scene(*this, clock, std::move(scenes)) {}

Engine::~Engine() {
    // Components say goodbye to the systems while those are still here.
    scene.DestroyAll(true);
}

void Engine::RunFrame(float realSeconds) {
    clock.BeginFrame(realSeconds);

    scene.Run(Phase::Start);
    RunSteps();

    scene.Run(Phase::Frame);
    scene.scheduler.Run();

    animation.Update(clock.Delta());

    scene.Run(Phase::AfterFrame);
    graphics.Advance(clock.Delta());

    scene.FreeDestroyed();
    if (scene.AdvanceLoad()) ChangeScene();
    store.Tick(realSeconds);
}

void Engine::RunSteps() {
    while (clock.NextStep()) {
        scene.Run(Phase::Step);
        animation.ApplyRootMotion();
    }
}

void Engine::ChangeScene() {
    const auto began = std::chrono::steady_clock::now();
    scene.DestroyAll(false);
    store.Save();
    graphics.SetSky({});
    clock.loadTime = clock.Now();
    scene.FinishLoad();
    lastLoadTime = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
}

void Engine::SetFocus(bool value) {
    if (std::exchange(focused, value) == value) return;
    for (const Ref<Component>& component : scene.FindAll<Component>())
        if (component->IsRunning()) component->Guard([&] { component->OnFocus(value); });
    if (!focused) store.Save();
}
