#pragma once

#include "platform/audio/audio_source.h"

namespace Aerovant {

enum class CollactableType { Gasoline, AmmoMachinegun, AmmoMissile };

/// Fuel or ammunition for the plane that flies through it.
class CollactableScript : public Component {
public:
    CollactableType collactableType = CollactableType::Gasoline;
    int Amount = 0;
    AudioClipPtr audioClip;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Aerovant
