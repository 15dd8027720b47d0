#pragma once

#include <unordered_map>

#include "backends/gl/gl_object.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/renderer.h"

/// Where the shaders find a vertex's parts. An instance's placement takes three locations.
namespace Attribute {
enum : GLuint { position, normal, uv, color, bonesAndGloss, placement };
}

/// The graphics card's copies of meshes and textures, and the count of what is drawn with them.
class Device {
public:
    /// Each takes the asset anew when it has changed.
    void Bind(const MeshPtr& mesh);
    void Bind(const TexturePtr& texture);
    /// Draws from the bound vertex array.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

    /// Frees the copies of assets that have died, and starts a new count.
    DrawStatistics EndFrame();

private:
    struct Copy {
        std::weak_ptr<void> asset;
        int revision = 0;

        /// True when the copy must be filled: a new asset may lie where a dead one did.
        bool Adopt(const std::shared_ptr<void>& current, int currentRevision);
    };
    struct MeshCopy : Copy {
        GlVertexArray layout;
        GlBuffer vertices, indices;
    };
    struct TextureCopy : Copy {
        GlTexture name;
    };

    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
    DrawStatistics statistics;
};
