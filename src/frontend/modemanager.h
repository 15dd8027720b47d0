#pragma once

#include "platform/core/object.h"

class AudioSource;

/// The mode screen: into the open world, or back to the dolls.
class Modemanager : public Component {
public:
    static inline Ref<Modemanager> Instance;

    Ref<Object> Loading;
    Ref<AudioSource> ClickSource, MusicSource;

    /// Every mode leads to the same town.
    void ModeSelect(int mode);
    void Back();

private:
    void OnEnable() override;
};
