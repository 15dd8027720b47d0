/*
 * Carries out the HUD's controls: the slider becomes a whole engine level, and the button or the C
 * key swaps the cockpit and outside cameras. It reaches the plane and the rig through their
 * Instance. The rig's flags decide at the start whether cockpit and radar show.
 */
#include "aircraft/hud/game_canvas.h"

#include "aircraft/flight/airplane_controller.h"
#include "aircraft/flight/airplane_system_manager.h"
#include "platform/input/input_state.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Aerovant {

namespace {
constexpr int idleLevel = 5;
}

void GameCanvas::Click_Button_CameraSwitch() {
    AirplaneSystemManager& rig = *AirplaneSystemManager::Instance;
    // The C key comes through here too, so a disabled button blocks both, and a switch needs both
    // cameras to exist.
    if (!button_CameraChange->interactable || !rig.cameraFPS || !rig.cameraTPS) return;
    rig.ShowCamera(rig.InCockpit() ? CameraType::Outdoor_TPS : CameraType::Interior_FPS);
    PlaceCockpit();
}

void GameCanvas::Change_Engine() {
    // In the default rounding mode halves go to the even number: 2.5 gives level 2 and 3.5 gives
    // 4.
    if (const Ref<AirplaneController> plane = AirplaneController::Instance)
        plane->EngineLevel(static_cast<int>(std::nearbyint(Slider_EnginePower->Value())));
}

void GameCanvas::Configure_For_PCConsole() {
    joystick->SetActive(false);
    button_CameraChange->GetObject().GetBelow<Text>()->text = "Camera (C)";
}

void GameCanvas::PlaceCockpit() { CockpitUI->Get<UiRect>()->SetAnchoredPosition({0, 200}); }

void GameCanvas::OnStart() {
    if (AirplaneController::Instance) AirplaneController::Instance->EngineLevel(idleLevel);
    CockpitUI->SetActive(AirplaneSystemManager::Instance->ShowCockpit);
    RadarUI->SetActive(AirplaneSystemManager::Instance->ShowRadar);
}

void GameCanvas::OnFrame() {
    if (Input().Released("c") && AirplaneSystemManager::Instance->controllerType == ControllerType::KeyboardMouse)
        Click_Button_CameraSwitch();
}

}  // namespace Aerovant
