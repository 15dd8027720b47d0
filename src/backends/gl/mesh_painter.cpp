/*
 * Draws batches of meshes with two shaders, one that writes only depth as the sun sees it and one
 * that paints the picture. SetSurroundings puts the view, sky, shadow and lamp values into one
 * uniform buffer that both shaders read, so it has to run before the drawing for that view.
 * DrawShadowMap fills the depth texture that shadowed surfaces then sample, so it comes ahead of
 * DrawOpaque and DrawTransparent. All three end in Submit, which sets bones, culling and
 * placements and issues the draw.
 */
#include "backends/gl/mesh_painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "backends/gl/mesh_shaders.h"
#include "platform/core/object.h"

namespace {

/// Matches the block in `meshCommon`.
struct SurroundingsBlock {
    // The order has to follow the shader's block. Matrices and groups of four floats leave std140
    // nothing to pad, so both sides agree byte for byte.
    Mat4 viewProjection, sunProjection;
    Vec4 eye, hazePlane;
    Color hazeColor;
    Vec4 towardsSun;
    Color sunlight, skyLight, groundLight, sunShare;
    // The shader adds up all four slots; those without a lamp stay zero and add no light.
    std::array<Vec4, Lighting::mostLamps> lampPlaces{};
    std::array<Vec4, Lighting::mostLamps> lampColors{};
};

// The part of the light that a full shadow takes away, for each channel. Sunlight of 0.9 with sky
// light of 0.3 gives 0.75, so a quarter remains in the shade. The floor of 0.01 avoids dividing by
// zero in the dark.
Color SunShare(const Sky& sky) {
    const auto share = [&](float Color::*channel) {
        return sky.sunlight.*channel / std::max(sky.sunlight.*channel + sky.skyLight.*channel, 0.01f);
    };
    return {share(&Color::r), share(&Color::g), share(&Color::b)};
}

}  // namespace

MeshPainter::ShadowMap::ShadowMap(int resolution) : resolution(resolution) {
    glActiveTexture(GL_TEXTURE0 + Program::shadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // The map stays bound to its own unit; going back to unit 0 keeps later texture calls from
    // replacing it.
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

MeshPainter::MeshPainter(Device& device) : device(device), caster(casterShader), surface(surfaceShader) {}

void MeshPainter::SetSurroundings(const View& view, const Lighting& lighting) {
    const Sky& sky = view.sky;
    const std::optional<ShadowArea>& shadows = lighting.shadows;
    const auto resolution = static_cast<float>(shadows ? shadows->resolution : 1);
    // A dot product with `hazePlane` gives the haze at a point: with haze from 50 to 250, a point
    // 100 ahead gets (100 - 50) / 200 = 0.25. Without shadows, a resolution of 1 keeps the
    // divisions finite.
    SurroundingsBlock block{.viewProjection = view.viewProjection,
                            .sunProjection = shadows ? shadows->sunProjection : Mat4(1),
                            .eye = {view.eye, 1},
                            .hazePlane = Vec4(view.forward, -glm::dot(view.forward, view.eye) - view.hazeStart) /
                                         (view.hazeEnd - view.hazeStart),
                            .hazeColor = sky.horizon,
                            .towardsSun = {sky.towardsSun, shadows ? 2 * shadows->radius / resolution : 0},
                            .sunlight = sky.sunlight,
                            .skyLight = sky.skyLight.WithAlpha(sky.frost),
                            .groundLight = sky.groundLight,
                            .sunShare = SunShare(sky).WithAlpha(1 / resolution)};
    for (std::size_t i = 0; i < lighting.lamps.size(); ++i) {
        const Light& lamp = *lighting.lamps[i];
        // The floor keeps a lamp without range from dividing by zero.
        block.lampPlaces[i] = {lamp.GetObject().Position(), 1 / std::max(lamp.range * lamp.range, 1e-4f)};
        block.lampColors[i] = Vec4(lamp.color.r, lamp.color.g, lamp.color.b, 0) * std::sqrt(lamp.intensity) * 0.3f;
    }
    Fill(GL_UNIFORM_BUFFER, surroundings, std::span(&block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, surroundings);
}

void MeshPainter::DrawShadowMap(const ShadowArea& area, std::span<const Batch> casters) {
    if (!shadowMap || shadowMap->resolution != area.resolution) shadowMap.emplace(area.resolution);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap->framebuffer);
    glViewport(0, 0, area.resolution, area.resolution);
    // Clearing depth obeys the depth mask, which DrawTransparent leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const Batch& batch : casters) Submit(batch, caster.Use(batch.features));
}

void MeshPainter::DrawOpaque(std::span<const Batch> batches) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawSurfaces(batches);
}

void MeshPainter::DrawTransparent(std::span<const Batch> batches) {
    glEnable(GL_BLEND);
    // Transparent surfaces are hidden by opaque ones but not by each other, so the order of the
    // batches shows.
    glDepthMask(GL_FALSE);
    DrawSurfaces(batches);
}

void MeshPainter::DrawSurfaces(std::span<const Batch> batches) {
    glEnable(GL_DEPTH_TEST);
    for (const Batch& batch : batches) {
        const Material& material = *batch.material;
        const Program& program = surface.Use(batch.features);
        glUniform4f(program.Uniform("tint"), material.color.r, material.color.g, material.color.b, material.color.a);
        if (batch.features & Feature::blended)
            glUniform1f(program.Uniform("covering"), material.blend == Blend::Additive ? 0 : 1);
        if (batch.features & Feature::textured) device.Bind(material.DrawnTexture());
        Submit(batch, program);
    }
}

void MeshPainter::Submit(const Batch& batch, const Program& program) {
    if (!batch.skin.empty()) {
        std::array<glm::mat3x4, SkinnedMeshRenderer::mostBones> bones;
        // Each bone keeps its three meaningful rows, as the shader multiplies with the vector on
        // the left.
        std::ranges::transform(batch.skin, bones.begin(), [](const Mat4& m) { return glm::mat3x4(glm::transpose(m)); });
        glUniformMatrix3x4fv(program.Uniform("bones"), bones.size(), GL_FALSE, glm::value_ptr(bones[0]));
    }
    Switch(GL_CULL_FACE, !batch.material->doubleSided);
    // A mirrored placement turns the winding of its triangles round.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

    device.Bind(batch.mesh);
    Fill(GL_ARRAY_BUFFER, placements, batch.placements, GL_STREAM_DRAW);
    // A matrix attribute takes one location for each of its three rows, at offsets 0, 16 and 32.
    for (GLuint row = 0; row < 3; ++row)
        PointAttribute(Attribute::placement + row, 4, GL_FLOAT, sizeof(glm::mat3x4), row * sizeof(Vec4));
    device.DrawTriangles(0, batch.mesh->indices.size(), batch.placements.size());
}
