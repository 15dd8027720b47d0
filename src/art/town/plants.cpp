/*
 * Builds the town's plants and rocks from lathes, spheres and polygons, keeping nothing between
 * calls. Each model stands on the ground around the origin, ready to be placed. Leafy shapes share
 * PaintLeaves; flowers come from AddFlower, whose returned piece the patch and the bed turn and
 * then scatter with Seed. Collision shapes are written by hand beside the meshes, so a change of
 * size has to be made in both.
 */
#include "art/town/plants.h"

using namespace Palette;

namespace Plants {

namespace {

/// Foliage is cool and dark underneath and sunny on top.
void PaintLeaves(MeshBuilder::Piece piece, Color color) {
    piece.Gradient(color * Color{0.66f, 0.72f, 0.8f}, Lerp(color, cream, 0.28f));
}

/// Points spread evenly over a disc of radius 1, like a sunflower's seeds.
Vec3 Seed(int index, int count) { return Yaw(index * 137.5f) * Axis::forward * std::sqrt((index + 0.5f) / count); }

}  // namespace

Model RoundTree(Color crown) {
    Model tree{.footprint = 2};
    tree.body.Lathe({{0.42f, 0}, {0.24f, 0.5f}, {0.19f, 2.8f}}, 6).Paint(bark).Crease();
    PaintLeaves(tree.detail.Group([&] {
        tree.detail.Sphere({1.55f, 1.4f, 1.55f}, 10).Move(0, 3.9f, 0);
        for (const float angle : {0, 125, 235})
            tree.detail.Sphere({1.1f, 0.95f, 1.1f}, 8).Move(0, 3.05f + angle / 900, 1.05f).Turn(0, angle, 0);
    }),
                crown);
    PaintLeaves(tree.distant.Sphere({1.9f, 1.6f, 1.9f}, 7).Move(0, 3.7f, 0), crown);
    tree.AddPost({}, 0.3f, 3);
    // Each clump of leaves keeps cameras out, the low ones round the sides as well as the crown.
    tree.AddFoliage({0, 3.9f, 0}, 1.6f, 3.2f);
    // These angles and offsets repeat those of the low leaf spheres above, so change both
    // together.
    for (const float angle : {0, 125, 235})
        tree.AddFoliage(Yaw(angle) * Vec3(0, 3.05f + angle / 900, 1.05f), 1.15f, 2.3f);
    return tree;
}

Model Pine() {
    Model tree{.footprint = 1.8f};
    tree.detail.Lathe({{0.34f, 0}, {0.2f, 1.5f}}, 6).Paint(bark).Crease();
    PaintLeaves(tree.detail.Group([&] {
        // The tiers shrink to 1, 0.8 and 0.6 of full size and start at 1.3, 2.6 and 3.9. The first
        // tip reaches 3.8, well past the second base, so no trunk shows between them.
        for (const float tier : {0, 1, 2})
            tree.detail.Lathe({{0, 0.1f}, {1.55f, 0}, {1.65f, 0.25f}, {0, 2.5f}}, 8)
                .Scale(1 - tier * 0.2f)
                .Move(0, 1.3f + tier * 1.3f, 0);
    }),
                pine);
    PaintLeaves(tree.distant.Lathe({{0, 0}, {0.3f, 1.1f}, {1.7f, 1.3f}, {0, 5.6f}}, 6), pine);
    tree.AddPost({}, 0.3f, 3);
    tree.AddFoliage({0, 3.4f, 0}, 1.65f, 4.2f);  // as wide as the lowest tier
    return tree;
}

Model Bush(Color leaves, Color blossom) {
    Model bush{.footprint = 1.2f};
    PaintLeaves(bush.detail.Group([&] {
        bush.detail.Sphere({0.7f, 0.62f, 0.7f}, 8).Move(0, 0.42f, 0);
        bush.detail.Sphere(0.45f, 7).Move(0.6f, 0.26f, 0.1f).Mirror();
    }),
                leaves);
    for (int i = 0; i < 7; ++i)
        bush.detail.Polygon(Outline::Circle(0.085f, 5))
            .Move(0, 0, -0.69f)
            .Turn(18 + i % 3 * 22, i * 103, 0)
            .Move(0, 0.38f, 0)
            .Paint(blossom);
    bush.AddPost({}, 0.55f, 1.1f);
    return bush;
}

Model Hedge(float length) {
    Model hedge;
    // Centred at 0.35, the box runs from -0.3 to 1, which buries its rounded lower edge.
    PaintLeaves(hedge.body.Box({length, 1.3f, 0.9f}, 0.28f).Move(0, 0.35f, 0), leaf);
    hedge.AddSolid({0, 0.5f, 0}, {length, 1, 0.8f});
    return hedge;
}

MeshBuilder::Piece AddFlower(MeshBuilder& mesh, Color petals, float height) {
    // The flower is made one unit tall and scaled last, so its head grows along with its stem.
    return mesh
        .Group([&] {
            mesh.Lathe({{0.07f, 0}, {0, 1}}, 3).Paint(leaf);
            mesh.Group([&] {
                    mesh.Polygon(Outline::Star(0.36f, 0.25f)).Paint(petals);
                    // Gold petals get an orange centre, since a gold one would not show.
                    mesh.Polygon(Outline::Circle(0.12f, 5)).Move(0, 0, -0.02f).Paint(petals == gold ? orange : gold);
                })
                .Turn(78, 0, 0)
                .Move(0, 0.97f, 0);
        })
        .Scale(height);
}

Model FlowerPatch(Color petals) {
    Model patch;
    for (int i = 0; i < 3; ++i) {
        AddFlower(patch.detail, petals, 0.24f + i * 0.04f).Turn(0, i * 120, 0).Move(Seed(i, 3) * 0.5f);
        patch.detail.Lathe({{0.06f, 0}, {0, 0.26f}}, 3).Turn(20, i * 120, 0).Move(0.45f, 0, 0.3f).Gradient(leaf, lime);
    }
    return patch;
}

Model FlowerBed(float radius, Color first, Color second) {
    Model bed;
    bed.body.Lathe({{radius + 0.16f, 0}, {radius + 0.1f, 0.3f}, {radius - 0.08f, 0.3f}, {radius - 0.12f, 0.2f}}, 12)
        .Paint(white)
        .Crease();
    bed.body.Lathe({{radius, 0.2f}, {0, 0.42f}}, 12).Gradient(pine, leaf);
    // The count grows with the area, so beds of any size look equally full: radius 1.5 gives 18
    // flowers. Below about 0.35 it truncates to 0 and the bed stays bare.
    const int count = static_cast<int>(radius * radius * 8);
    for (int i = 0; i < count; ++i)
        AddFlower(bed.detail, i % 2 ? first : second, 0.42f + i % 3 * 0.05f)
            .Turn(0, i * 70, 0)
            .Move(Seed(i, count) * (radius - 0.2f) + Axis::up * 0.2f);
    // Two squares 45 degrees apart approximate the round bed.
    for (const float angle : {0, 45}) bed.AddSolid({0, 0.2f, 0}, {radius * 1.6f, 0.4f, radius * 1.6f}, Yaw(angle));
    return bed;
}

Model Toadstool() {
    Model toadstool{.footprint = 0.7f};
    MeshBuilder& mesh = toadstool.detail;
    mesh.Lathe({{0.2f, 0}, {0.22f, 0.15f}, {0.14f, 0.5f}}, 7).Paint(cream).Crease();
    mesh.Lathe({{0, 0.48f}, {0.5f, 0.42f}, {0.48f, 0.58f}, {0.3f, 0.78f}, {0, 0.85f}}, 10).Paint(cherry, 0.4f);
    // The cap rises from (0.48, 0.58) to (0.3, 0.78), a slope of about 48 degrees, which the spots
    // copy. At radius 0.395 the cap is 0.674 high, so 0.69 keeps them just clear of it.
    for (int i = 0; i < 5; ++i)
        mesh.Polygon(Outline::Circle(0.075f, 6)).Turn(48, 0, 0).Move(0, 0.69f, -0.395f).Turn(0, i * 72, 0).Paint(white);
    toadstool.AddPost({}, 0.35f, 0.8f);
    return toadstool;
}

Model Rock() {
    Model rock;
    rock.body.Sphere({0.8f, 0.55f, 0.65f}, 7).Turn(0, 0, 12).Move(0, 0.2f, 0).Gradient(road, stone);
    rock.AddSolid({0, 0.3f, 0}, {1.1f, 0.7f, 0.9f});
    return rock;
}

}  // namespace Plants
