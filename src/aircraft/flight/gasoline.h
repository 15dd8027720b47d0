#pragma once

#include "aircraft/rig_part.h"
#include "platform/audio/audio_source.h"

namespace Aerovant {

/// The plane's tank.
class Gasoline : public RigPart<Gasoline> {
public:
    float FuelCapacity = 100, CurrentFuel = 100;
    float FuelConsumptionRate = 0.05f;  // a second, for each unit of speed
    Ref<AudioSource> audioSource_Gasoline;

    bool IsEmpty() const { return !(CurrentFuel > 0); }
    void Add_Gassoline(float Amount, const AudioClipPtr& clip);
    void Warning_Gasoline_Empty();
    /// Brings the HUD's gauge and number up to date.
    void ShowFuel() const;

private:
    void OnStart() override { ShowFuel(); }
};

}  // namespace Aerovant
