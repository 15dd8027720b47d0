#pragma once

#include "backends/gl/sprites.h"
#include "backends/gl/view.h"

/// The sky above the horizon: its gradient, the sun and the clouds. Positions are directions from the eye.
class SkySprites {
public:
    SkySprites();

    Sprites Build(const View& view, double seconds);
    /// Puts directions at the very back of the view, so that they show only where nothing else is.
    static Mat4 Projection(const View& view);

private:
    void AddClouds(Sprites& sprites, const Sky& sky, double seconds);

    TexturePtr sun, clouds;
    Color cloudTop, cloudBase;  // as `clouds` is painted
};
