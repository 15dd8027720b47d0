/*
 * Drives the game one frame at a time by calling the scene and the systems in a fixed order.
 * RunFrame takes in time and touches, runs the Start phase, then the steps that the clock grants,
 * then the two frame phases. Destroyed objects are freed and a scene change made only after those
 * phases, so no phase is running when the old scene goes.
 */
#include "platform/engine.h"

#include <chrono>

#include <malloc.h>

#include "platform/graphics/camera.h"

// Members are built in the order that the class declares them: log before store, assets before ui,
// clock before scene, and scene before services, which each take the earlier one. Keep that order
// when adding a member.
Engine::Engine(Backends backends, std::vector<SceneEntry> scenes, std::uint64_t seed)
    : log(std::move(backends.logSink)),
      store(std::move(backends.preferenceFile), log),
      random(seed),
      ui(Font::Of(assets, std::move(backends.typeface))),
      physics(std::move(backends.physics)),
      navigation(std::move(backends.navigation)),
      audio(std::move(backends.audio)),
      scene(*this, clock, std::move(scenes)),
      services(std::move(backends.services), scene, clock, log) {}

Engine::~Engine() {
    // Components say goodbye to the systems while those are still here.
    scene.DestroyAll(true);
}

void Engine::RunFrame(float realSeconds) {
    clock.BeginFrame(realSeconds);
    ui.BeginFrame(graphics.screenSize, clock.RealDelta(), input.TakeTouches());
    input.BeginFrame();
    services.Deliver(clock.RealDelta());

    scene.Run(Phase::Start);
    RunSteps();

    scene.Run(Phase::Frame);
    scene.scheduler.Run();

    navigation.Update(clock.Delta());
    animation.Update(clock.Delta());

    scene.Run(Phase::AfterFrame);
    graphics.Advance(clock.Delta());

    physics.EndFrame();
    scene.FreeDestroyed();
    if (scene.AdvanceLoad()) ChangeScene();
    store.Tick(realSeconds);

    const Ref<Camera> listener = graphics.MainCamera();
    audio.Update(clock.RealDelta(), listener ? listener->GetObject().World() : Transform{});
}

void Engine::RunSteps() {
    // A frame may hold no step or several, so step code must not count on one per frame.
    while (clock.NextStep()) {
        input.BeginStep();
        physics.BeginStep();
        scene.Run(Phase::Step);
        animation.ApplyRootMotion();
        physics.Simulate();
    }
    physics.Interpolate(clock.StepFraction());
}

void Engine::ChangeScene() {
    const auto began = std::chrono::steady_clock::now();
    ui.CancelFingers();
    scene.DestroyAll(false);
    // Hand what the old scene freed back to the system before the next is built: otherwise the heap's
    // scattered free space stays with the process, and its size climbs with each change of scene.
    malloc_trim(0);
    store.Save();
    // The empty sky puts a default one in place. This comes before FinishLoad, so a sky that the
    // new scene sets while it is built is kept.
    graphics.SetSky({});
    clock.loadTime = clock.Now();
    scene.FinishLoad();
    lastLoadTime = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
}

void Engine::SetFocus(bool value) {
    // exchange stores the new value and returns the old one, so a repeated call with the same
    // value ends here.
    if (std::exchange(focused, value) == value) return;
    if (!focused) {
        ui.CancelFingers();
        input.ReleaseKeyboard();
    }
    for (const Ref<Component>& component : scene.FindAll<Component>())
        if (component->IsRunning()) component->Guard([&] { component->OnFocus(value); });
    // Saved after the OnFocus calls, so that preferences written in them are included.
    if (!focused) store.Save();
}
