#pragma once

#include "aircraft/rig_part.h"

class Button;
class Slider;
class Text;

namespace Aerovant {

/// The flight HUD: it turns presses into the engine level, the choice of camera and the state of the triggers.
class GameCanvas : public RigPart<GameCanvas> {
public:
    Ref<Button> button_Missile, button_Machinegun;
    Ref<Object> joystick;
    Ref<Button> button_CameraChange;
    int isFiringUpdate = 0;          // 1 machine gun, -1 missile, 0 neither
    Ref<Slider> Slider_CurrentFuel;  // per cent
    Ref<Slider> Slider_EnginePower;
    Ref<Text> Text_CurrentFuel, Text_Ammo_Machinegun, Text_Ammo_Missile;
    Ref<Object> GameUI, CockpitUI, RadarUI, GasolineUI;

    void Click_Button_MachineGun_Down() { isFiringUpdate = 1; }
    void Click_Button_Missle_Down() { isFiringUpdate = -1; }
    void Click_Button_Guns_Up() { isFiringUpdate = 0; }
    void Click_Button_CameraSwitch();
    void Change_Engine();
    void Configure_For_Mobile() { joystick->SetActive(true); }
    void Configure_For_PCConsole();
    void Hide_GameUI() { GameUI->SetActive(false); }
    void PlaceCockpit();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Aerovant
