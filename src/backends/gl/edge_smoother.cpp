/*
 * Holds an offscreen picture with depth, and copies it to the window through a smoothing shader.
 * The shader compares brightness across both diagonals: dark left of bright gives rising 1 and
 * falling 1, so the blur runs straight up and down, clamped to 1.5 texels. In a flat area the step
 * is zero and the pixel keeps its colour. The picture must be drawn before it is resolved.
 */
#include "backends/gl/edge_smoother.h"

namespace {

// Finds the way that an edge runs from the brightness at a pixel's corners, and blurs along it.
constexpr ShaderSource smoothingShader{.vertex = R"(
layout(location = 0) in vec3 position;
out vec2 place;

void main() {
    gl_Position = vec4(position, 1.0);
    place = position.xy * 0.5 + 0.5;
}
)",
                                       .fragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 place;
out vec4 pixel;

vec3 At(vec2 offset) { return textureLod(picture, place + offset * texel, 0.0).rgb; }
float Brightness(vec2 offset) { return dot(At(offset), vec3(0.3, 0.55, 0.15)); }

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) * 2.5 + 0.03), -1.5, 1.5);
    vec3 own = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
    pixel = vec4((At(along) + own + At(-along)) / 3.0, 1.0);
}
)"};

}  // namespace

EdgeSmoother::EdgeSmoother(glm::ivec2 size)
    : size(size),
      shader(smoothingShader),
      cover(std::make_shared<Mesh>(
          Mesh{.vertices = {{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}}, .indices = {0, 1, 2, 0, 2, 3}})) {
    glBindTexture(GL_TEXTURE_2D, picture);
    // This storage cannot be resized, so another size needs another smoother.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // Linear filtering matters: a sample half a texel off on both axes averages the four pixels
    // round that corner.
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void EdgeSmoother::Resolve(Device& device) {
    // The window is bound first, since a picture cannot be read while it is being drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // Nothing may reject or tint the covering quad. These stay off, so later drawing has to enable
    // what it needs.
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);

    const Vec2 texel = 1.0f / Vec2(size);
    glUniform2f(shader.Use().Uniform("texel"), texel.x, texel.y);
    glBindTexture(GL_TEXTURE_2D, picture);
    device.Bind(cover);
    device.DrawTriangles(0, cover->indices.size());
}
