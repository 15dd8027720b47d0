/*
 * Bakes the ground for agents when an area is switched on. Scenery colliders that overlap the
 * bounds become triangles in world space, and the backend makes a crowd from them, kept under the
 * area's name. Switching the area off takes it from the list but leaves the crowd for the next
 * area of that name.
 */
#include "platform/navigation/nav_area.h"

#include "platform/engine.h"
#include "platform/graphics/mesh.h"

namespace {

// Prisms are two units tall before scaling, so this is divided by `scale.y`: a scale of 3.5 gives
// steps of 0.2, about ten ceilings.
constexpr float ceilingSpacing = 0.7f;  // metres; too low for any agent

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// An upright prism on an outline that runs clockwise, seen from above.
void AddPrism(std::span<const Vec2> outline, const Transform& pose, std::vector<Vec3>& corners) {
    const auto at = [&](Vec2 point, float height) { return pose.Point({point.x, height, point.y}); };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        corners.insert(corners.end(), {at(a, -1), at(b, -1), at(b, 1), at(a, -1), at(b, 1), at(a, 1)});
        // The top is a fan from corner 0, whose own two edges would give empty triangles: a square
        // needs only i = 1 and 2.
        if (i == 0 || i + 1 == outline.size()) continue;
        corners.insert(corners.end(), {at(outline[0], 1), at(a, 1), at(b, 1)});
        // Low ceilings all the way up, or the ground inside a tall solid would count as a place to walk.
        for (float height = -1; height < 1; height += std::max(ceilingSpacing / pose.scale.y, 0.05f))
            corners.insert(corners.end(), {at(outline[0], height), at(b, height), at(a, height)});
    }
}

void AddTriangles(const Shape& shape, Transform pose, std::vector<Vec3>& corners) {
    static const Vec2 square[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    static const Vec2 octagon[] = {{-1, -0.4f}, {-1, 0.4f}, {-0.4f, 1}, {0.4f, 1},
                                   {1, 0.4f},   {1, -0.4f}, {0.4f, -1}, {-0.4f, -1}};
    // Stretches the outlines, which run from -1 to 1; a shape that is neither box nor mesh becomes
    // an eight-sided prism.
    pose.scale = shape.mesh ? shape.meshScale : shape.Extents();
    if (shape.IsBox()) return AddPrism(square, pose, corners);
    if (!shape.mesh) return AddPrism(octagon, pose, corners);
    for (const std::uint32_t index : shape.mesh->indices)
        corners.push_back(pose.Point(shape.mesh->vertices[index].position));
}

}  // namespace

bool NavArea::IsScenery(const Collider& collider) {
    // Colliders with a body or under an agent stay out of the mesh; `NavAgent` casts for the
    // ground by this same test.
    const Object& object = collider.GetObject();
    return LayerMask{Layer::Default, Layer::Barrier}.Has(object.GetLayer()) && collider.IsEnabled() &&
           !collider.IsTrigger() && !collider.Body() && !object.GetAbove<NavAgent>();
}

void NavArea::OnEnable() {
    Navigation& navigation = GetEngine().GetNavigation();
    // The name alone decides: other bounds or clearance under a known name don't bake anew.
    if (!navigation.crowds.contains(name)) {
        NavGeometry geometry{bounds, clearance};
        for (const Ref<Collider>& collider : GetScene().FindAll<Collider>())
            if (IsScenery(*collider) && Overlap(collider->WorldBounds(), bounds))
                AddTriangles(collider->WorldShape(), collider->WorldPose(), geometry.corners);
        navigation.crowds[name] = navigation.backend->Bake(geometry);
    }
    navigation.areas.push_back(this);
}

void NavArea::OnDisable() { std::erase(GetEngine().GetNavigation().areas, this); }
