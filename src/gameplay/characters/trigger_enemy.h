#pragma once

#include "platform/core/object.h"

class Animator;

/// A character who stands still. It flinches at whatever hits it, but is never hurt and never gives chase.
class TriggerEnemy : public Component {
public:
    Ref<Animator> animator;
    bool once = false;  // a reaction is running

private:
    void OnTriggerEnter(Collider& other) override;
    Routine React();
};
