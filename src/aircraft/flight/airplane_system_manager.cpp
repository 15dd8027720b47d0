/*
 * Sets up the rig at the start: input first, then the plane model, the camera, the cockpit and the
 * weapons. The HUD, plane and gun instances are used directly and must exist by then. ShowCamera
 * switches views by turning one camera on and the other off.
 */
#include "aircraft/flight/airplane_system_manager.h"

#include "aircraft/combat/gun_controller.h"
#include "aircraft/flight/airplane_controller.h"
#include "aircraft/hud/game_canvas.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace Aerovant {

void AirplaneSystemManager::ShowCamera(CameraType type) {
    cameraFPS->SetActive(type == CameraType::Interior_FPS);
    cameraTPS->SetActive(type == CameraType::Outdoor_TPS);
}

void AirplaneSystemManager::OnStart() {
    ConfigureInput();
    AirplaneController& plane = *AirplaneController::Instance;
    // Has to come before ConfigureWeapons, because it loads the plane's ammunition counts, which
    // are then shown on the HUD.
    plane.Activate_AirplaneModel(planeType);
    ShowCamera(cameraType);
    GameCanvas::Instance->PlaceCockpit();
    // FPSCamera_Points is indexed by plane type, like the models.
    cameraFPS->SetPosition(plane.FPSCamera_Points.at(static_cast<int>(planeType))->Position());
    ConfigureWeapons();
}

void AirplaneSystemManager::ConfigureInput() {
    if (controllerType == ControllerType::Mobile) return GameCanvas::Instance->Configure_For_Mobile();
    GameCanvas::Instance->Configure_For_PCConsole();
    Graphics& graphics = GetEngine().GetGraphics();
    graphics.cursorVisible = false;
    graphics.cursorLocked = true;
}

void AirplaneSystemManager::ConfigureWeapons() {
    GameCanvas::Instance->button_Machinegun->GetObject().SetActive(HaveWeapons);
    GameCanvas::Instance->button_Missile->GetObject().SetActive(HaveWeapons);
    GunController::Instance->SetEnabled(HaveWeapons);
    GunController::Instance->ShowAmmo();
}

}  // namespace Aerovant
