/*
 * Turns a shape into its Bullet counterpart. A mesh's triangles go into a search tree that is
 * built once and then shared by the shapes made from that mesh, at whatever scale. Those shapes
 * only point to the tree, so the mesh must outlive them: a later call drops the trees of meshes
 * that are gone.
 */
#include "backends/bullet/bullet_shapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "backends/bullet/bullet_maths.h"
#include "platform/graphics/mesh.h"

namespace {

/// Bullet rounds a box's edges by its margin, which leaves a groove wherever two boxes meet.
constexpr float boxMargin = 0.005f;

std::unique_ptr<btCollisionShape> MakeBox(Vec3 halfSizes) {
    // A half size of 0.002 is raised to 0.005, or the margin would be thicker than the box.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(halfSizes, boxMargin)));
    box->setMargin(boxMargin);
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Shape& shape) {
    // Bullet's length leaves out the round caps: a core of 0.6 with a radius of 0.3 gives 1.2, and
    // a capsule 1.8 long in all.
    const float length = 2 * shape.core[shape.LongAxis()];
    switch (shape.LongAxis()) {
        case 0: return std::make_unique<btCapsuleShapeX>(shape.radius, length);
        case 2: return std::make_unique<btCapsuleShapeZ>(shape.radius, length);
        default: return std::make_unique<btCapsuleShape>(shape.radius, length);
    }
}

}  // namespace

std::unique_ptr<btCollisionShape> BulletShapes::Make(const Shape& shape) {
    if (shape.mesh && shape.mesh->indices.empty()) return std::make_unique<btEmptyShape>();
    if (shape.mesh)
        return std::make_unique<btScaledBvhTriangleMeshShape>(&TreeOf(shape.mesh), ToBullet(shape.meshScale));
    if (shape.IsBox()) return MakeBox(shape.core);
    if (shape.core == Vec3(0)) return std::make_unique<btSphereShape>(shape.radius);
    return MakeCapsule(shape);
}

btBvhTriangleMeshShape& BulletShapes::TreeOf(const std::shared_ptr<const Mesh>& mesh) {
    std::erase_if(trees, [](const auto& entry) { return entry.first.expired(); });
    Tree& tree = trees[mesh];
    if (tree.shape) return *tree.shape;

    const auto corner = [&](std::size_t index) { return ToBullet(mesh->vertices[mesh->indices[index]].position); };
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
        tree.triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    tree.shape = std::make_unique<btBvhTriangleMeshShape>(&tree.triangles, true);
    // This searches the finished tree for neighbouring triangles, so it has to come after the
    // shape is built.
    btGenerateInternalEdgeInfo(tree.shape.get(), &tree.edges);
    return *tree.shape;
}
