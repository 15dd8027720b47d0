#pragma once

#include <optional>

#include "backends/gl/view.h"
#include "platform/graphics/light.h"

/// The box of the world, seen from the sun, that the shadow map covers.
struct ShadowArea {
    explicit ShadowArea(const View& view);

    /// How strongly the map shades a point: 1 inside, falling to 0 at the edge.
    float StrengthAt(Vec3 point) const;

    bool soft;
    int resolution;
    float radius;
    Mat4 sunProjection;
    Frustum frustum;
};

/// The light that one view is drawn in.
struct Lighting {
    static constexpr std::size_t mostLamps = 4;

    Lighting(const View& view, const Graphics& graphics);

    std::optional<ShadowArea> shadows;
    /// The nearest lamps that shine into the view.
    std::vector<const Light*> lamps;
};
