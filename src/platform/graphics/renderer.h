#pragma once

#include "platform/graphics/graphics.h"
#include "platform/graphics/overlay.h"

/// What a picture cost, shadow pass and overlay included.
struct DrawStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Turns what there is to draw into a picture in the window.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// `seconds` is the game's time, by which the clouds drift.
    virtual DrawStatistics Draw(const Graphics& graphics, const Overlay& overlay, double seconds) = 0;
    /// A picture of one colour, for while the first real one is being made.
    virtual void Fill(Color color, Vec2 screenSize) = 0;
    /// Waits until the last picture is complete.
    virtual void Finish() = 0;
    /// The last picture, until it is presented.
    virtual Bitmap ReadPixels() = 0;
};
