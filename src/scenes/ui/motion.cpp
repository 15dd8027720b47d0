/*
 * Times changes of look from the moment their object is switched on, for the motions declared in
 * the header.
 */
#include "scenes/ui/motion.h"

#include "platform/ui/ui_system.h"

void UiMotion::OnEnable() { began = Ui().Now(); }

float UiMotion::Progress() const { return static_cast<float>(Ui().Now() - began) / seconds; }

void PopIn::Restyle(UiLook& look) const {
    constexpr float overshoot = 2.2f, growth = 0.4f;
    const float left = 1 - Clamp01(Progress());
    // The scale starts at 0.6, passes its full size to about 1.06 when `left` is near 0.46, and
    // settles at exactly 1.
    look.scale *= 1 - growth * left * left * ((overshoot + 1) * left - overshoot);
}

void FadeAway::OnFrame() {
    if (Progress() >= 1) GetObject().SetActive(false);
}
