/*
 * Lowers the draw distance of the mesh renderers throughout an object tree, and leaves alone those
 * already set shorter.
 */
#include "platform/graphics/mesh_renderer.h"
#include "scenes/wiring/wiring.h"

void DrawWithin(Object& object, float metres) {
    for (const auto& component : object.Components())
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get()))
            renderer->drawDistance = std::min(renderer->drawDistance, metres);
    for (Object* child : object.Children()) DrawWithin(*child, metres);
}
