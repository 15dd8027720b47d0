#pragma once

#include "platform/core/object.h"

/// Lets something that belongs to a car just left go again after a few seconds.
class DummyCarSetting : public Component {
public:
    bool _outofcar = false;

    void NowOff() { GetObject().SetActive(false); }

private:
    void OnEnable() override {
        if (_outofcar) After(5, &DummyCarSetting::NowOff);
    }
};
