#pragma once

#include "backends/gl/device.h"
#include "backends/gl/program.h"

/// Anti-aliasing: a picture is drawn in here, and its stepped edges are smoothed on the way to the window.
class EdgeSmoother {
public:
    explicit EdgeSmoother(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    GLuint Target() const { return framebuffer; }
    /// Leaves the window's framebuffer bound.
    void Resolve(Device& device);

private:
    glm::ivec2 size;
    Shader shader;
    GlTexture picture;
    GlRenderbuffer depth;
    GlFramebuffer framebuffer;
    MeshPtr cover;
};
