/*
 * Makes the meshes of small loose things, looked up by name. PropMesh finds the name in the makers
 * table, lets that function fill an empty MeshBuilder, then shifts the result so that its middle
 * is at the origin. A maker may therefore build wherever its numbers are simplest. A new prop
 * needs a function and a table entry. Some makers borrow shapes from Plants and Street.
 */
#include "art/town/props.h"

#include "art/town/plants.h"
#include "art/town/street_furniture.h"

using namespace Palette;

namespace {

constexpr Color crust = Color::Hex(0xdf9a4e);

void Apple(MeshBuilder& mesh) {
    // The profile dips at both ends to dimple the apple, and the stalk starts at 0.25, at the
    // bottom of the upper dimple.
    mesh.Lathe({{0, 0.03f}, {0.08f, 0}, {0.16f, 0.1f}, {0.17f, 0.2f}, {0.1f, 0.29f}, {0, 0.25f}}, 9)
        .Paint(cherry, 0.7f);
    mesh.Lathe({{0.012f, 0.25f}, {0.016f, 0.36f}}, 4).Paint(cocoa);
    mesh.Sphere({0.07f, 0.015f, 0.035f}, 5).Turn(0, 0, 25).Move(0.07f, 0.34f, 0).Paint(lime);
}

/// A slice of something round, lying flat with its point towards -z.
MeshBuilder::Piece Wedge(MeshBuilder& mesh, float radius, float thickness, Color color) {
    // The arc is centred on 90 degrees and closed by a point at the origin. Turning it by 90
    // degrees lays it flat, with half its thickness above y = 0.
    std::vector<Vec2> outline = Outline::Arc(radius, 62, 118, 3);
    outline.emplace_back(0, 0);
    return mesh.Extrude(outline, thickness).Turn(90, 0, 0).Paint(color);
}

void Spots(MeshBuilder& mesh, std::initializer_list<Vec2> places, float radius, float height, Color color) {
    // The height has to be slightly above the surface or the spots would flicker against it: a
    // cheese 0.2 thick has its top at 0.1, and its spots lie at 0.104.
    for (const Vec2 at : places) mesh.Patch(Outline::Circle(radius, 6)).Move(at.x, height, at.y).Paint(color);
}

void Cheese(MeshBuilder& mesh) {
    Wedge(mesh, 0.42f, 0.2f, gold);
    Spots(mesh, {{0, 0.16f}, {0.07f, 0.3f}, {-0.08f, 0.33f}}, 0.04f, 0.104f, orange);
}

void WaterMelon(MeshBuilder& mesh) {
    mesh.Extrude(Outline::Arc(0.27f, 180, 360, 7), 0.1f).Paint(leaf);
    // Thicker than the rind, the flesh stands out on both faces, and the seeds are deeper still,
    // so one box shows on each side.
    mesh.Extrude(Outline::Arc(0.23f, 180, 360, 7), 0.115f).Move(0, 0.008f, 0).Paint(Lerp(cherry, pink, 0.4f), 0.5f);
    for (const Vec2 seed : Outline::Arc(0.13f, 210, 330, 3))
        mesh.Box({0.018f, 0.035f, 0.125f}).Move(seed.x, seed.y, 0).Paint(ink);
}

void Pizza(MeshBuilder& mesh) {
    Wedge(mesh, 0.46f, 0.06f, butter);
    mesh.Sphere({0.25f, 0.06f, 0.06f}, 7).Move(0, 0.02f, 0.44f).Paint(crust);
    Spots(mesh, {{0, 0.16f}, {0.07f, 0.3f}, {-0.07f, 0.31f}}, 0.045f, 0.034f, cherry);
}

void Chicken(MeshBuilder& mesh) {
    // The drumstick is built upright, so that Mirror can pair the knobs of the bone, and only then
    // tipped over as a group.
    mesh.Group([&] {
            mesh.Lathe({{0, 0}, {0.11f, 0.05f}, {0.13f, 0.15f}, {0.04f, 0.31f}}, 8).Paint(crust, 0.5f);
            mesh.Lathe({{0.028f, 0.28f}, {0.028f, 0.42f}}, 5).Paint(white);
            mesh.Sphere(0.042f, 5).Move(0.028f, 0.43f, 0).Paint(white).Mirror();
        })
        .Turn(0, 0, 78);
}

void Burger(MeshBuilder& mesh) {
    mesh.Cylinder(0.18f, 0.07f, 9).Paint(crust);
    mesh.Cylinder(0.195f, 0.06f, 9).Move(0, 0.07f, 0).Paint(cocoa);
    // The lettuce is centred at 0.14 to bridge the patty's top at 0.13 and the upper bun's start
    // at 0.15, and its points reach past both.
    mesh.Extrude(Outline::Star(0.24f, 0.18f, 6), 0.025f).Turn(90, 0, 0).Move(0, 0.14f, 0).Paint(lime);
    mesh.Lathe({{0.19f, 0.15f}, {0.18f, 0.22f}, {0.1f, 0.28f}, {0, 0.3f}}, 9).Paint(crust, 0.4f);
}

void Bread(MeshBuilder& mesh) {
    mesh.Sphere({0.27f, 0.11f, 0.13f}, 9).Gradient(butter, crust);
    for (const float x : {-0.11f, 0.0f, 0.11f})
        mesh.Sphere({0.02f, 0.03f, 0.08f}, 4).Turn(0, 25, 0).Move(x, 0.088f, 0).Paint(cream);
}

void Biscuit(MeshBuilder& mesh) {
    mesh.Cylinder(0.19f, 0.08f, 10, 0.03f).Paint(wood);
    Spots(mesh, {{0, 0}, {0.1f, 0.04f}, {-0.07f, 0.08f}, {-0.06f, -0.08f}, {0.06f, -0.09f}}, 0.028f, 0.084f, cocoa);
}

void Banana(MeshBuilder& mesh) {
    // The thickness is 0 at both ends and 0.062 in the middle. Rounding can make the sine slightly
    // negative at the far end, so max keeps the square root from giving NaN.
    mesh.Sweep(Outline::Spline({{-0.24f, 0.14f, 0}, {-0.11f, 0, 0}, {0.1f, 0, 0}, {0.25f, 0.17f, 0}}, 2),
               [](float t) { return 0.062f * std::sqrt(std::max(Sin(t * 180), 0.0f)); })
        .Paint(gold, 0.3f);
    mesh.Sphere(0.022f, 4).Move(0.25f, 0.17f, 0).Paint(cocoa);
}

void Vase(MeshBuilder& mesh) {
    mesh.Lathe({{0, 0}, {0.1f, 0}, {0.17f, 0.15f}, {0.06f, 0.34f}, {0.1f, 0.42f}, {0, 0.38f}}, 9).Paint(blue, 0.8f);
    for (const float angle : {0, 120, 240})
        Plants::AddFlower(mesh, angle == 0 ? gold : pink, 0.28f).Turn(22, angle, 0).Move(0, 0.37f, 0);
}

void Remote(MeshBuilder& mesh) {
    mesh.Box({0.18f, 0.08f, 0.42f}, 0.03f).Paint(violet, 0.4f);
    Spots(mesh, {{-0.04f, 0}, {0.04f, 0}, {-0.04f, -0.09f}, {0.04f, -0.09f}}, 0.025f, 0.044f, white);
    Spots(mesh, {{0, 0.11f}}, 0.04f, 0.044f, cherry);
}

void SweetJar(MeshBuilder& mesh) {
    mesh.Lathe({{0, 0}, {0.16f, 0}, {0.2f, 0.1f}, {0.2f, 0.28f}, {0.13f, 0.36f}}, 9).Paint(butter, 0.9f);
    mesh.Lathe({{0.17f, 0.35f}, {0.16f, 0.42f}, {0.03f, 0.45f}, {0.05f, 0.5f}, {0, 0.54f}}, 9).Paint(pink);
    // At 0.41 deep the heart passes right through the jar, 0.4 across, and shows on both sides.
    mesh.Extrude(Outline::Heart(0.18f, 10), 0.41f).Move(0, 0.19f, 0).Paint(cherry);
}

void Books(MeshBuilder& mesh) {
    int level = 0;
    for (const Color cover : {teal, coral, gold, violet}) {
        mesh.Group([&] {
                mesh.Box({0.5f, 0.12f, 0.38f}).Paint(cover);
                // The pages stick out by 0.005 at three edges and stop short of the fourth, which
                // is left as the spine.
                mesh.Box({0.51f, 0.07f, 0.36f}).Move(0, 0, -0.015f).Paint(white);
            })
            .Turn(0, Sin(level * 110) * 16, 0)
            .Move(0, level * 0.12f, 0);
        ++level;
    }
}

void BeachBall(MeshBuilder& mesh) {
    Street::AddStripedCanopy(mesh, Outline::Arc(0.26f, -90, 90, 6), 10, cherry, white);
}

void ToyBlock(MeshBuilder& mesh) {
    mesh.Box(Vec3(0.42f), 0.05f).Paint(teal, 0.3f);
    for (const float angle : {0, 90, 180, 270})
        mesh.Polygon(Outline::Star(0.15f, 0.07f)).Move(0, 0, -0.215f).Turn(0, angle, 0).Paint(butter);
}

void Present(MeshBuilder& mesh) {
    mesh.Box({0.42f, 0.36f, 0.42f}, 0.03f).Paint(violet);
    // The ribbon is 0.01 larger than the box in height and depth, so it lies just outside the
    // faces.
    mesh.Box({0.09f, 0.37f, 0.43f}).Paint(gold, 0.5f).Copy().Turn(0, 90, 0);
    mesh.Torus(0.06f, 0.025f, 6, 4).Turn(90, 0, 0).Move(0.075f, 0.24f, 0).Paint(gold, 0.5f).Mirror();
}

void Cushion(MeshBuilder& mesh) { mesh.Extrude(Outline::Heart(0.55f, 16), 0.2f, 0.07f).Paint(pink); }

// Only the duck's detail mesh is copied, so any part that Street::Duck put elsewhere would be
// missing here.
void RubberDuck(MeshBuilder& mesh) { mesh.Add(Street::Duck().detail).Scale(0.85f); }

void Doughnut(MeshBuilder& mesh) {
    // The icing recolours the upper vertices, so it has to come after Paint, which would cover it.
    mesh.Torus(0.16f, 0.09f, 10, 6).Paint(crust).Each([](Vertex& vertex) {
        if (vertex.position.y > 0.01f) vertex.color = pink;
    });
}

void Skittle(MeshBuilder& mesh) {
    mesh.Lathe({{0, 0}, {0.13f, 0}, {0.21f, 0.28f}, {0.1f, 0.58f}}, 8).Paint(white, 0.6f);
    // Neighbouring sections repeat the same radius and height where they meet, here 0.1 at 0.58,
    // so that no gap opens between the colours.
    mesh.Lathe({{0.1f, 0.58f}, {0.08f, 0.68f}}, 8).Paint(cherry, 0.6f);
    mesh.Lathe({{0.08f, 0.68f}, {0.13f, 0.82f}, {0.08f, 0.92f}, {0, 0.95f}}, 8).Paint(white, 0.6f);
}

void Crate(MeshBuilder& mesh) {
    mesh.Box(Vec3(0.7f), 0.05f).Paint(wood);
    for (const float angle : {0, 90, 180, 270})
        for (const float lean : {-45, 45})
            mesh.Polygon(Outline::Rectangle({0.72f, 0.11f}))
                .Turn(0, 0, lean)
                .Move(0, 0, -0.356f)
                .Turn(0, angle, 0)
                .Paint(bark);
}

// Names are matched exactly, so "burgar" and "biscut" are found only in these spellings.
const std::map<std::string_view, void (*)(MeshBuilder&)> makers = {
    {"apple", Apple},       {"cheese", Cheese},       {"water melon", WaterMelon},
    {"pizza", Pizza},       {"chicken", Chicken},     {"burgar", Burger},
    {"bread", Bread},       {"biscut", Biscuit},      {"banana", Banana},
    {"Vase", Vase},         {"Remote", Remote},       {"PantrySnack", SweetJar},
    {"BookStack", Books},   {"BeachBall", BeachBall}, {"ToyBlock", ToyBlock},
    {"Present", Present},   {"Cushion", Cushion},     {"RubberDuck", RubberDuck},
    {"Doughnut", Doughnut}, {"Skittle", Skittle},     {"Crate", Crate},
};

}  // namespace

MeshPtr PropMesh(Assets& assets, std::string_view name) {
    // The lambda copies the view but not its characters, so the name has to stay alive until the
    // lambda has run.
    return assets.Get("prop " + std::string(name), [name] {
        MeshBuilder mesh;
        // An unknown name makes at() throw std::out_of_range.
        makers.at(name)(mesh);
        // A burger built from 0 to 0.3 moves down by 0.15 here.
        mesh.All().Move(-mesh.All().Measure().Centre());
        return mesh.Build();
    });
}
