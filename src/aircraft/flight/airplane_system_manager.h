#pragma once

#include "aircraft/flight/plane_configuration.h"
#include "aircraft/rig_part.h"
#include "platform/core/event.h"

namespace Aerovant {

enum class ControllerType { KeyboardMouse, Mobile };
enum class CameraType { Interior_FPS, Outdoor_TPS };

/// The choices that make one flying vehicle out of the common rig, and the two ways a flight can turn out.
/// It sets the rig up on its first frame, so it belongs above the HUD.
class AirplaneSystemManager : public RigPart<AirplaneSystemManager> {
public:
    ControllerType controllerType = ControllerType::KeyboardMouse;
    CameraType cameraType = CameraType::Interior_FPS;
    PlaneType planeType = PlaneType::PaperPlane;
    bool ShowCockpit = true, ShowRadar = true, ShowTrailRenderer = true, HaveWeapons = true;
    Ref<Object> cameraFPS, cameraTPS;
    Event<> EventToInvokeWhenAirplaneExploded, EventToInvokeWhenAllEnemiesDestroyed;

    /// The camera that a flight starts with.
    Ref<Object> GetCamera() const { return cameraType == CameraType::Outdoor_TPS ? cameraTPS : cameraFPS; }
    bool InCockpit() const { return cameraFPS && cameraFPS->IsOn(); }
    void ShowCamera(CameraType type);

private:
    void OnStart() override;
    void ConfigureInput();
    void ConfigureWeapons();
};

}  // namespace Aerovant
