#include "platform/graphics/mesh_renderer.h"

#include "platform/engine.h"

void MeshRenderer::OnEnable() { GetEngine().GetGraphics().renderers.Add(*this); }
void MeshRenderer::OnDisable() { GetEngine().GetGraphics().renderers.Remove(*this); }

Material& MeshRenderer::OwnMaterial() {
    if (!material || material != ownMaterial)
        material = ownMaterial = std::make_shared<Material>(material ? *material : Material{});
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh && !mesh->bounds.Empty() ? mesh->bounds.Transformed(GetObject().World()) : Bounds{};
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || mesh->bounds.Empty()) return {};
    return Bounds{mesh->bounds.min - boundsPadding, mesh->bounds.max + boundsPadding}.Transformed(GetObject().World());
}

std::span<const Mat4> SkinnedMeshRenderer::CurrentSkin() {
    if (beforeDraw) Guard(beforeDraw);
    return std::span(skin).first(std::min(skin.size(), mostBones));
}
