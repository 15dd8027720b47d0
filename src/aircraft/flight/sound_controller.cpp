/*
 * Drives the engine loop from the plane's speed. The loop is chosen once, at the start, from the
 * plane's type and begins playing at volume 0; after that each frame sets its pitch and volume.
 * The start-up clip is looked up afresh when the plane moves off.
 */
#include "aircraft/flight/sound_controller.h"

#include "aircraft/flight/airplane_controller.h"
#include "aircraft/flight/airplane_system_manager.h"
#include "aircraft/hud/game_canvas.h"
#include "platform/ui/slider.h"

namespace Aerovant {

namespace {
constexpr float audibleSpeed = 10;
}

SoundController::Voice SoundController::ChooseVoice() const {
    switch (AirplaneSystemManager::Instance->planeType) {
        case PlaneType::PaperPlane: return {EngineSound_Paper_clip, nullptr};
        case PlaneType::Plane_Old_1920s:
        case PlaneType::Plane_1940s: return {EngineSound_Propeller_clip, EngineStart_Propeller_clip};
        case PlaneType::ModernJetAircraft: return {EngineSound_Jet_clip, EngineStart_Jet_clip};
        case PlaneType::AirPlane: break;
    }
    return {EngineSound_source->clip, nullptr};
}

void SoundController::OnStart() {
    AudioSource& engine = *EngineSound_source;
    engine.playOnEnable = false;
    engine.clip = ChooseVoice().loop;
    engine.loop = true;
    engine.volume = 0;
    engine.Play();
}

void SoundController::OnFrame() {
    AudioSource& engine = *EngineSound_source;
    const float speed = AirplaneController::Instance ? AirplaneController::Instance->Speed : 0;
    // A speed leaving exactly 0 is the cue, so the start clip plays once per departure; a null
    // clip, as for the paper plane, plays nothing.
    if (last_rpm == 0 && speed > 0)
        if (const AudioClipPtr start = ChooseVoice().start) EngineStarter_source->PlayOneShot(start);
    last_rpm = speed;

    engine.volume = 0;
    if (speed <= audibleSpeed) return;
    // With a slider maximum of 100, a speed of 50 gives pitch and volume 0.5, and 150 gives pitch
    // 1.5 at volume 1.
    engine.pitch = speed / GameCanvas::Instance->Slider_EnginePower->Max();
    engine.volume = std::min(engine.pitch, 1.0f);
    engine.loop = true;
    if (!engine.IsPlaying()) engine.Play();  // leaving the plane has stopped it
}

}  // namespace Aerovant
