#pragma once

#include "platform/core/object.h"

/// Makes its object go again a while after each time it is switched on.
class offobject : public Component {
public:
    bool off = false;
    bool destory = false;
    float time = 0;  // seconds

    void offtime() { GetObject().SetActive(false); }
    void offtime1() { GetObject().Destroy(); }

private:
    void OnEnable() override {
        if (off) After(time, &offobject::offtime);
        if (destory) After(time, &offobject::offtime1);
    }
};
