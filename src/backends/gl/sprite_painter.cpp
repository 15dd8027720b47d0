/*
 * Uploads a list of sprites and draws it batch by batch, in order, with a shader that multiplies
 * vertex colour by an optional texture. The constructor records the vertex layout once, and Draw
 * refills the buffers behind it. Draw sets the blending, culling and depth state it needs and does
 * not restore it.
 */
#include "backends/gl/sprite_painter.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

constexpr ShaderSource spriteShader{.vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 projection;
out vec2 texturePlace;
out vec4 ink;

void main() {
    gl_Position = projection * vec4(position, 1.0);
    texturePlace = uv;
    ink = color;
}
)",
                                    .fragment = R"(
uniform sampler2D picture;
in vec2 texturePlace;
in vec4 ink;
out vec4 pixel;

void main() {
    pixel = ink;
#if TEXTURED
    pixel *= texture(picture, texturePlace, -0.4);  // leans to the sharper mipmap
#endif
}
)"};

}  // namespace

SpritePainter::SpritePainter(Device& device) : device(device), shader(spriteShader) {
    using Vertex = Sprites::Vertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointAttribute(Attribute::position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(Attribute::uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    // Colours are four bytes that the shader sees as a vec4.
    PointAttribute(Attribute::color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void SpritePainter::Draw(const Sprites& sprites, const Mat4& projection, Depth depth) {
    if (sprites.indices.empty()) return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Sprites may be hidden by what is drawn, but never hide anything through depth themselves.
    glDepthMask(GL_FALSE);
    Switch(GL_DEPTH_TEST, depth == Depth::Tested);

    // The vertex array has to be bound first, since it is what remembers the index buffer.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertices, sprites.vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, sprites.indices, GL_STREAM_DRAW);

    std::size_t drawn = 0;
    for (const Overlay::Batch& batch : sprites.batches) {
        if (batch.indexCount == 0) continue;
        const Program& program = shader.Use(batch.texture ? Feature::textured : 0);
        // Each variant is a program with uniforms of its own.
        glUniformMatrix4fv(program.Uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection));
        if (batch.texture) device.Bind(batch.texture);
        device.DrawTriangles(drawn, batch.indexCount);
        // Batches share one index list: after batches of 6 and 12 indices, the next starts at 18.
        drawn += batch.indexCount;
    }
}
