/*
 * Builds one shape of each kind, moves it off the origin and sums the signed volumes of its
 * triangles to compare with the volume known from geometry. A hole, a flipped face or a normal on
 * the wrong side shows up in that sum or in the check made on each triangle.
 */
#include "art/mesh_builder.h"

#include <gtest/gtest.h>

namespace {

/// Only a closed surface whose triangles all face outwards encloses its true volume.
TEST(MeshBuilder, ShapesAreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        std::function<MeshBuilder::Piece(MeshBuilder&)> make;
        float volume;
    };
    // An L of area 3, which gives a volume of 6 when extruded by 2.
    const std::vector<Vec2> ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Case cases[] = {
        {"box",
         [](MeshBuilder& m) {
             return m.Box({1, 2, 3});
         },
         6},
        {"bevelled box",
         [](MeshBuilder& m) {
             return m.Box({1, 2, 3}, 0.05f);
         },
         6},
        {"mirrored sphere",
         [](MeshBuilder& m) {
             // Mirroring reverses the winding of triangles, so this passes only if they are turned
             // back.
             return m.Sphere(1, 40).Scale({-1, 1, 1});
         },
         4 * pi / 3},
        {"cylinder", [](MeshBuilder& m) { return m.Cylinder(1, 2, 40, 0.02f); }, 2 * pi},
        {"torus", [](MeshBuilder& m) { return m.Torus(2, 0.5f, 40, 30); }, pi * pi},
        {"concave prism", [&](MeshBuilder& m) { return m.Extrude(ell, 2, 0.02f); }, 6},
        {"spindle",
         [](MeshBuilder& m) {
             // The radius runs 0, 1, 0 along the path: two cones of height 1, each pi / 3 in
             // volume.
             return m.Sweep(
                 {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, [](float t) { return PingPong(t * 2, 1); }, 40);
         },
         2 * pi / 3},
    };
    for (const Case& shape : cases) {
        MeshBuilder builder;
        // Away from the origin a gap changes the sum, while a closed surface keeps its volume.
        shape.make(builder).Move(3, 2, 1);
        const Mesh mesh = builder.Build();
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
            // The signed volume of the tetrahedron between the origin and this triangle; faces
            // towards the origin subtract what lies outside the shape.
            volume += glm::dot(a.position, area) / 6;
            // Winding and vertex normals must agree. A triangle without area gives 0 and fails
            // too.
            ASSERT_GT(glm::dot(area, a.normal + b.normal + c.normal), 0) << shape.name;
        }
        // Flat facets lose a little: a 40-sided circle has about 0.4% less area than a true one.
        EXPECT_NEAR(volume, shape.volume, shape.volume * 0.02f) << shape.name;
    }
}

}  // namespace
