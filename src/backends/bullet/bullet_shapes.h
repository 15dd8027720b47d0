#pragma once

#include <btBulletCollisionCommon.h>

#include <map>

#include "platform/physics/shape.h"

/// Makes Bullet's shapes, and keeps each mesh's search tree from scene to scene.
class BulletShapes {
public:
    std::unique_ptr<btCollisionShape> Make(const Shape& shape);

private:
    struct Tree {
        btTriangleMesh triangles;
        btTriangleInfoMap edges;
        std::unique_ptr<btBvhTriangleMeshShape> shape;
    };
    using MeshKey = std::weak_ptr<const Mesh>;

    btBvhTriangleMeshShape& TreeOf(const std::shared_ptr<const Mesh>& mesh);

    std::map<MeshKey, Tree, std::owner_less<>> trees;
};
