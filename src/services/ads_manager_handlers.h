#pragma once

#include "services/ads_manager.h"

/// A handler that runs `body` on the manager for the events of the ad unit in `unit` alone, while the manager lives.
template <class Body>
auto OnlyFor(AdsManager& manager, const std::string& unit, Body body) {
    return [self = Ref<AdsManager>(&manager), unit = &unit, body](const std::string& reported, const auto&... rest) {
        if (self && reported == *unit) self->Guard([&] { body(*self, reported, rest...); });
    };
}

/// Waits 2, 4, 8, 16, 32 and then 64 seconds after failures in a row.
inline float RetryDelay(int attempt) { return static_cast<float>(1 << std::min(6, attempt)); }
