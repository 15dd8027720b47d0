/*
 * Asks the asset store for each sky under a fixed name, passing along a function that builds it.
 * Sunny is Sky with its defaults, and the others list what differs from that.
 */
#include "art/skies.h"

SkyPtr Skies::Sunny(Assets& assets) {
    return assets.Get("sunny", [] { return Sky{}; });
}

SkyPtr Skies::Rain(Assets& assets) {
    return assets.Get("rain", [] {
        // Designated initializers must follow the order in which Sky declares its fields. Those
        // left out keep their defaults, so a change to the sunny look also reaches the frost here
        // and the cloud top in Snow.
        return Sky{.zenith = Color::Hex(0x6577a8),
                   .horizon = Color::Hex(0xb4c2dc),
                   .sunDisc = Color::clear,
                   .sunlight = {0.14f, 0.13f, 0.1f},
                   .skyLight = {0.73f, 0.78f, 0.9f},
                   .groundLight = {0.78f, 0.76f, 0.84f},
                   .cloudCover = 1,
                   .cloudTop = Color::Hex(0xc3cce4),
                   .cloudBase = Color::Hex(0x7984b0),
                   .visibility = 0.45f};
    });
}

SkyPtr Skies::Snow(Assets& assets) {
    return assets.Get("snow", [] {
        return Sky{.zenith = Color::Hex(0x94b0e6),
                   .horizon = Color::Hex(0xecf0fc),
                   .sunDisc = Color::white.WithAlpha(0.6f),
                   .sunlight = {0.19f, 0.16f, 0.1f},
                   .skyLight = {0.79f, 0.85f, 0.98f},
                   .groundLight = {0.82f, 0.83f, 0.94f},
                   .frost = 0.55f,
                   .cloudCover = 0.8f,
                   .cloudBase = Color::Hex(0xc9d0ee),
                   .visibility = 0.4f};
    });
}
