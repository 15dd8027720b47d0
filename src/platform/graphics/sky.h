#pragma once

#include <memory>

#include "platform/core/color.h"

/// The weather as it is seen: the sky itself and the light and haze under it. The defaults are a sunny day.
struct Sky {
    Color zenith = Color::Hex(0x4a9ff0);
    Color horizon = Color::Hex(0xd8f0fb);  // also the colour of the haze

    Vec3 towardsSun = Normalized(Vec3(-0.45f, 0.74f, -0.5f));
    Color sunDisc = Color::Hex(0xfffbe0);  // clear for no sun in the sky
    /// What the sun adds to a surface that faces it.
    Color sunlight{0.26f, 0.22f, 0.1f};
    /// The light in the shade, on surfaces that face up and on those that face down.
    Color skyLight{0.77f, 0.79f, 0.91f};
    Color groundLight{0.95f, 0.89f, 0.85f};

    /// How far everything that faces up is whitened, from 0 to 1.
    float frost = 0;

    float cloudCover = 0.5f;  // from 0 to 1
    Color cloudTop = Color::white;
    Color cloudBase = Color::Hex(0xd3e2f7);

    /// Scales how far one can see through the haze.
    float visibility = 1;
};

using SkyPtr = std::shared_ptr<Sky>;
