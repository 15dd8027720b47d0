#pragma once

#include "platform/core/object.h"

class BasicBehaviour;

/// One way of moving the doll. The manager on the same object decides which one runs.
class GenericBehaviour : public Component {
public:
    virtual void LocalFixedUpdate() {}
    virtual void LocalLateUpdate() {}
    /// Another behaviour begins to override this one.
    virtual void OnOverride() {}

    int GetBehaviourCode() const { return behaviourCode; }
    bool AllowSprint() const { return canSprint; }

protected:
    void OnCreate() override;

    int speedFloat = 0;
    Ref<BasicBehaviour> behaviourManager;
    int behaviourCode = 0;  // positive, and the same for every behaviour of one class
    bool canSprint = true;
};
