/*
 * Mirrors meshes and textures on the graphics card, uploading on bind and only when the asset is
 * new or its revision has moved. Copies are found by the asset's address, and a weak pointer tells
 * whether the asset that was copied still lives. A caller binds a mesh, draws from it, and ends
 * the frame, which drops dead copies and hands over the counts.
 */
#include "backends/gl/device.h"

namespace {

// Recorded in the bound vertex array from the bound array buffer, so both must be in place first.
// The divisor makes a placement advance once per instance, not per vertex.
void DescribeVertices() {
    PointAttribute(Attribute::position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(Attribute::normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(Attribute::uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(Attribute::color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(Attribute::bonesAndGloss, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bones));
    for (GLuint row = 0; row < 3; ++row) glVertexAttribDivisor(Attribute::placement + row, 1);
}

/// With its alpha multiplied in, a clear pixel's colour cannot bleed into its neighbours when they are filtered.
void UploadRow(const Bitmap& bitmap, int y) {
    const auto first = bitmap.pixels.begin() + y * bitmap.width;
    std::vector<Color8> row(first, first + bitmap.width);
    for (Color8& pixel : row) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel.r = scaled(pixel.r), pixel.g = scaled(pixel.g), pixel.b = scaled(pixel.b);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
}

}  // namespace

bool Device::Copy::Adopt(const std::shared_ptr<void>& current, int currentRevision) {
    // A fresh copy has an expired pointer too, so it is filled even when the revision is still 0.
    if (!asset.expired() && revision == currentRevision) return false;
    asset = current;
    revision = currentRevision;
    return true;
}

void Device::Bind(const MeshPtr& mesh) {
    MeshCopy& copy = meshes[mesh.get()];
    glBindVertexArray(copy.layout);
    // Asked before Adopt, which renews the pointer. A second upload shows that the mesh changes,
    // so it is marked dynamic.
    const GLenum usage = copy.asset.expired() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    if (!copy.Adopt(mesh, mesh->revision)) return;

    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices, usage);
    // The index buffer's binding is stored in the vertex array, which is why that is bound before
    // filling.
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, usage);
    DescribeVertices();
}

void Device::Bind(const TexturePtr& texture) {
    TextureCopy& copy = textures[texture.get()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Both are read before Adopt overwrites them. Storage is made once per asset, so later
    // revisions must keep the bitmap's size; they send only the rows changed since the held
    // revision.
    const bool isNew = copy.asset.expired();
    const int held = copy.revision;
    if (!copy.Adopt(texture, texture->Revision())) return;

    const Bitmap& bitmap = texture->Pixels();
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (int y = 0; y < bitmap.height; ++y)
        if (isNew || texture->RowChangedSince(y, held)) UploadRow(bitmap, y);
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Device::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    // 36 indices in 10 instances count as 120 triangles and one call.
    statistics.triangles += static_cast<int>(indexCount / 3 * instances);
    ++statistics.drawCalls;
}

DrawStatistics Device::EndFrame() {
    const auto dead = [](const auto& entry) { return entry.second.asset.expired(); };
    std::erase_if(meshes, dead);
    std::erase_if(textures, dead);
    return std::exchange(statistics, {});
}
