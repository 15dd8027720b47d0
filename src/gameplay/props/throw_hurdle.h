#pragma once

#include "platform/core/object.h"

/// Marks a prop that can be thrown. It hurts only while it is live: held or in flight.
class ThrowHurdle : public Component {
public:
    bool hurdlestatic = false;  // true while the prop rests

    static bool IsLiveProp(const Object& object) {
        const Ref<ThrowHurdle> marker = object.Get<ThrowHurdle>();
        return object.HasTag("props") && marker && !marker->hurdlestatic;
    }
};
