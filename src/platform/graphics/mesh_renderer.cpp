/*
 * Enrols renderers for drawing and works out their bounds, bones, own material and ground point.
 */
#include "platform/graphics/mesh_renderer.h"

#include "platform/engine.h"
#include "platform/navigation/nav_area.h"

void MeshRenderer::OnEnable() { GetEngine().GetGraphics().renderers.Add(*this); }
void MeshRenderer::OnDisable() { GetEngine().GetGraphics().renderers.Remove(*this); }

Material& MeshRenderer::OwnMaterial() {
    // Copies again if someone has assigned another material since the last call; otherwise the
    // earlier copy is returned.
    if (!material || material != ownMaterial)
        material = ownMaterial = std::make_shared<Material>(material ? *material : Material{});
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh && !mesh->bounds.Empty() ? mesh->bounds.Transformed(GetObject().World()) : Bounds{};
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || mesh->bounds.Empty()) return {};
    // The padding is added before the transform, so it grows with the object's scale.
    return Bounds{mesh->bounds.min - boundsPadding, mesh->bounds.max + boundsPadding}.Transformed(GetObject().World());
}

std::span<const Mat4> SkinnedMeshRenderer::CurrentSkin() {
    // Runs before the span is taken, because the callback may resize skin and leave an earlier
    // span dangling.
    if (beforeDraw) Guard(beforeDraw);
    return std::span(skin).first(std::min(skin.size(), mostBones));
}

Vec3 MeshRenderer::GroundBelow() const {
    constexpr float headroom = 0.3f, deepest = 12;  // metres
    // Starting 0.3 above the origin still finds ground that lies level with it or slightly higher.
    const auto hit =
        Physics().Cast({GetObject().Position() + Axis::up * headroom, -Axis::up}, 0, deepest, NavArea::IsScenery);
    return hit ? hit->point : Flat(GetObject().Position());
}
