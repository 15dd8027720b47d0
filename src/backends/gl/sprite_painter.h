/*
 * Draws lists of sprites through one shader and buffers that are refilled for each list; the
 * Device must outlive the painter.
 */
#pragma once

#include "backends/gl/device.h"
#include "backends/gl/program.h"
#include "backends/gl/sprites.h"

/// Blends sprites into the picture.
class SpritePainter {
public:
    enum class Depth { Tested, Ignored };

    explicit SpritePainter(Device& device);

    void Draw(const Sprites& sprites, const Mat4& projection, Depth depth);

private:
    Device& device;
    Shader shader;
    GlVertexArray layout;
    GlBuffer vertices, indices;
};
