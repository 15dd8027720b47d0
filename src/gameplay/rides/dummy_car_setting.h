#pragma once

#include "platform/core/object.h"

/// Lets something that belongs to a car just left go again after a few seconds.
class DummyCarSetting : public Component {
public:
    bool _outofcar = false;

    void NowOff() { GetObject().SetActive(false); }

private:
    void OnEnable() override {
        if (_outofcar) pendingOff = After(5, &DummyCarSetting::NowOff);
    }
    // Gone by then, it has had its wait: the car was taken again, say, and the next time it is left it waits anew.
    void OnDisable() override { Cancel(std::exchange(pendingOff, Ticket::None)); }

    Ticket pendingOff = Ticket::None;
};
