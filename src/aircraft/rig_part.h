#pragma once

#include "platform/core/object.h"

namespace Aerovant {

/// A part of a flying vehicle that the other parts find through `Instance`. The one switched on last holds the role,
/// so a plane that is flown again after another gets its own stick, tank and gun back.
template <class Part>
class RigPart : public Component {
public:
    static inline Ref<Part> Instance;

    void Register() { Instance = static_cast<Part*>(this); }

protected:
    void OnCreate() override { Register(); }
    void OnEnable() override { Register(); }
};

}  // namespace Aerovant
