/*
 * Refills the tank up to its capacity and shows the level on the HUD as a percentage and as a
 * rounded number.
 */
#include "aircraft/flight/gasoline.h"

#include "aircraft/hud/game_canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Aerovant {

void Gasoline::Add_Gassoline(float Amount, const AudioClipPtr& clip) {
    CurrentFuel = std::min(CurrentFuel + Amount, FuelCapacity);
    audioSource_Gasoline->Stop();
    audioSource_Gasoline->PlayOneShot(clip);
    ShowFuel();
}

void Gasoline::Warning_Gasoline_Empty() {
    if (!audioSource_Gasoline->IsPlaying()) audioSource_Gasoline->Play();
}

void Gasoline::ShowFuel() const {
    GameCanvas& hud = *GameCanvas::Instance;
    // With 25 left of 50 the gauge stands at 50; an empty tank skips the division.
    hud.Slider_CurrentFuel->SetValue(IsEmpty() ? 0 : CurrentFuel * 100 / FuelCapacity);
    hud.Text_CurrentFuel->text = std::to_string(IsEmpty() ? 0 : std::lround(CurrentFuel));
}

}  // namespace Aerovant
