#pragma once

#include "backends/gl/lighting.h"
#include "backends/gl/sprites.h"

/// The soft things in the world that are not meshes.
class EffectSprites {
public:
    EffectSprites();

    /// Round shadows on the ground, wherever the shadow map does not reach.
    Sprites Blobs(const View& view, const Lighting& lighting, const Graphics& graphics) const;
    /// Trails, particles and the glow of lamps.
    Sprites Airborne(const View& view, const Graphics& graphics) const;

private:
    TexturePtr dot;
};

/// The editor drawing of the selected object.
Sprites GizmoSprites(const View& view, const Graphics& graphics);
