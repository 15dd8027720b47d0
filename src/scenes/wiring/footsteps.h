#pragma once

#include "platform/audio/audio_source.h"

/// The patter of the doll's feet, and her whoop when she jumps.
class Footsteps : public Component {
public:
    Ref<AudioSource> source;
    AudioClipPtr step, jump;

private:
    void OnFrame() override;

    float stride = 0;  // 1 when the next foot comes down
    bool jumping = false;
};
