/*
 * Runs a light bar and siren from one switch, read every frame. While it is on, a countdown steps
 * through a twelve-step pattern; while it is off, the lamps go out and the siren is muted. The
 * mute flag also remembers the change, so a new clip is picked once per switch-off.
 */
#include "vehicles/motorbike/police_lights.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/light.h"
#include "vehicles/motorbike/bike_math.h"

void PoliceLights::OnCreate() {
    if (policeAudioClips.empty()) return;
    PickSiren();
    policeAudioSource->Play();
}

void PoliceLights::PickSiren() { policeAudioSource->clip = policeAudioClips[Chance().Index(policeAudioClips.size())]; }

void PoliceLights::OnFrame() {
    if (activeLight)
        Flash();
    else
        Darken();
}

void PoliceLights::Flash() {
    // At the default 20 and a 0.02 s frame the timer runs 1, 0.6, 0.2, 0: three frames a step.
    timer = BikeMath::Toward(timer, 0, Time().Delta() * time);
    if (timer == 0) {
        timer = 1;
        lightNum = lightNum % 12 + 1;
    }
    if (policeAudioSource) {
        policeAudioSource->mute = false;
        if (!policeAudioSource->IsPlaying()) policeAudioSource->Play();
    }
    const auto show = [](const std::vector<Ref<Light>>& lamps, bool on) {
        for (const Ref<Light>& lamp : lamps) lamp->SetEnabled(on);
    };
    switch (lightNum) {
        case 1:
        case 3:
            show(RedLights, true);
            show(BlueLights, false);
            break;
        case 5:
        case 7:
            show(RedLights, false);
            show(BlueLights, true);
            break;
        case 2:
        case 4:
        case 6:
        case 8:
            show(RedLights, false);
            show(BlueLights, false);
            break;
        // Steps 9 to 12 keep the lamps dark, as step 8 left them.
        default: break;
    }
}

void PoliceLights::Darken() {
    // Without a siren there is nothing to quieten.
    if (policeAudioSource && !policeAudioClips.empty() && !policeAudioSource->mute) {
        PickSiren();
        policeAudioSource->mute = true;
    }
    for (const Ref<Light>& lamp : RedLights) lamp->SetEnabled(false);
    for (const Ref<Light>& lamp : BlueLights) lamp->SetEnabled(false);
}
