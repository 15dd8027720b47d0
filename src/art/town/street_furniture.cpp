/*
 * Builds the things that stand about the town's streets, park and shore, each as a Model around
 * its own origin. Larger pieces are put together from smaller ones: the bandstand hangs Bunting
 * between its posts, the fountain floats Ducks, and the striped roofs come from AddStripedCanopy.
 * Meshes and collision shapes are separate, and round or tapering things are approximated by a few
 * boxes or posts. Those numbers follow the mesh by hand, so they have to be updated with it.
 */
#include "art/town/street_furniture.h"

#include "art/town/plants.h"

using namespace Palette;

namespace Street {

Model Lamp() {
    Model lamp{.footprint = 0.5f};
    lamp.detail.Lathe({{0.22f, 0}, {0.2f, 0.25f}, {0.09f, 0.6f}, {0.055f, 3.1f}, {0.2f, 3.25f}}, 6)
        .Paint(teal, 0.4f)
        .Crease();
    // The globe spans 3.18 to 3.78, so its foot sinks into the cup at 3.25 and its top into the
    // cap at 3.66.
    lamp.detail.Sphere(0.3f, 8).Move(0, 3.48f, 0).Gradient(butter, white.Shaded(1.2f));
    lamp.detail.Lathe({{0, 3.66f}, {0.34f, 3.64f}, {0.1f, 3.86f}, {0, 4.08f}}, 6).Paint(teal, 0.4f);
    lamp.distant.Lathe({{0.12f, 0}, {0.06f, 3.2f}}, 3).Paint(teal);
    lamp.distant.Sphere(0.32f, 4).Move(0, 3.5f, 0).Paint(cream);
    lamp.AddPost({}, 0.14f, 3.4f);
    return lamp;
}

Model Bench(Color paint) {
    Model bench;
    MeshBuilder& mesh = bench.detail;
    mesh.Box({1.9f, 0.09f, 0.56f}, 0.04f).Move(0, 0.42f, 0).Paint(paint);
    // The upper slat sits further back, 0.314 against 0.268. That slope is about 11 degrees, close
    // to the 12 degrees each slat is tilted by.
    for (const float height : {0.64f, 0.87f})
        mesh.Extrude(Outline::RoundedRectangle({1.9f, 0.18f}, 0.06f, 1), 0.06f)
            .Turn(12, 0, 0)
            .Move(0, height, 0.14f + height * 0.2f)
            .Paint(paint);
    // The side frame is drawn with x as its depth, then turned so that x points to the back of the
    // bench. Mirror adds the frame at the other end.
    mesh.Extrude({{-0.3f, 0},
                  {-0.2f, 0},
                  {-0.12f, 0.28f},
                  {0.16f, 0.28f},
                  {0.26f, 0},
                  {0.38f, 0},
                  {0.33f, 0.42f},
                  {0.42f, 0.95f},
                  {0.33f, 0.95f},
                  {0.24f, 0.4f},
                  {-0.25f, 0.4f}},
                 0.08f)
        .Turn(0, -90, 0)
        .Move(0.75f, 0, 0)
        .Paint(white)
        .Crease()
        .Mirror();
    // Separate boxes for the seat and the back leave the space above the seat free.
    bench.AddSolid({0, 0.25f, 0}, {1.9f, 0.5f, 0.6f});
    bench.AddSolid({0, 0.7f, 0.3f}, {1.9f, 0.5f, 0.1f});
    return bench;
}

Model PicketFence(float length) {
    Model fence;
    const auto board = [&](MeshBuilder& mesh, const std::vector<Vec2>& outline, Vec3 at, float depth) {
        mesh.Group([&] {
                // A board is just a front and a back face. The back is a copy flipped in z, which
                // works because the group is moved into place only afterwards.
                mesh.Polygon(outline).Move(0, 0, -depth / 2).Copy().Scale({1, 1, -1});
            })
            .Move(at)
            .Paint(white)
            .Crease(0.88f);
    };
    // This counts gaps, so the loop below makes one more picket than this. A length of 2 gives 5
    // gaps of 0.4 and 6 pickets. The length must be at least 0.36, or the position below would
    // divide by zero.
    const int pickets = static_cast<int>(length / 0.36f);
    for (int i = 0; i <= pickets; ++i)
        board(fence.detail, {{-0.09f, 0}, {0.09f, 0}, {0.09f, 0.75f}, {0, 0.88f}, {-0.09f, 0.75f}},
              {length * i / pickets - length / 2, 0, 0}, 0.01f);
    for (const float height : {0.25f, 0.6f}) fence.body.Box({length, 0.09f, 0.06f}).Move(0, height, 0).Paint(white);
    fence.detail.Box({0.16f, 1, 0.16f}).Move(length / 2, 0.5f, 0).Paint(white).Crease().Mirror();
    fence.AddSolid({0, 0.45f, 0}, {length, 0.9f, 0.16f});
    return fence;
}

Model Bunting(Vec3 from, Vec3 to) {
    constexpr Color colors[] = {pink, gold, teal, coral, violet, white};
    // Ends less than 0.6 apart give no flags, just the string.
    const int flags = static_cast<int>(glm::distance(from, to) / 0.6f);
    // The sag is 0 at both ends and 0.55 in the middle, whatever the distance.
    const auto along = [&](float t) { return Lerp(from, to, t) - Axis::up * (2.2f * t * (1 - t)); };
    Model bunting;
    std::vector<Vec3> string;
    for (int i = 0; i <= 6; ++i) string.push_back(along(i / 6.0f));
    bunting.detail.Sweep(string, 0.014f, 3).Paint(white);
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle 70 per cent of its share of the string, leaving gaps between
        // neighbours.
        const Vec3 left = along((i + 0.15f) / flags), right = along((i + 0.85f) / flags);
        const Vec3 tip = (left + right) / 2.0f - Axis::up * 0.42f;
        // Repeating the tip turns the quad into a triangle, and the flipped copy makes it visible
        // from behind.
        bunting.detail.Quad(tip, left, right, tip).Paint(colors[i % std::size(colors)]).Copy().Flip();
    }
    return bunting;
}

Model Fountain() {
    Model fountain;
    MeshBuilder& mesh = fountain.body;
    mesh.Lathe({{3.2f, 0}, {3.05f, 0.15f}, {3.05f, 0.5f}, {3.22f, 0.6f}, {3.12f, 0.76f}, {2.78f, 0.76f}, {2.68f, 0.4f}},
               20)
        .Gradient(pink, white);
    // The surface is flat, but colour can change only at vertices, so the ring at 1.5 is there to
    // carry the pale ripple. The ring at 1.9 keeps the water colour and limits how far the ripple
    // spreads outwards.
    mesh.Lathe({{2.75f, 0.52f}, {1.9f, 0.52f}, {1.5f, 0.52f}, {0, 0.52f}}, 20).Paint(water, 1).Each([](Vertex& vertex) {
        if (std::abs(glm::length(Flat(vertex.position)) - 1.5f) < 0.1f) vertex.color = Lerp(water, white, 0.6f);
    });
    // The small bowl starts at 1.75, below the large bowl's water at 1.9, so its foot stands in
    // the water.
    for (const auto& [scale, height] : {std::pair(1.0f, 0.5f), std::pair(0.55f, 1.75f)}) {
        mesh.Lathe({{0.6f, 0}, {0.28f, 0.35f}, {0.32f, 0.8f}, {1.2f, 1.1f}, {1.5f, 1.42f}, {1.32f, 1.44f}}, 14)
            .Scale(scale)
            .Move(0, height, 0)
            .Gradient(blush, white);
        mesh.Lathe({{1.36f, 1.4f}, {0, 1.4f}}, 14).Scale(scale).Move(0, height, 0).Paint(water, 1);
    }
    mesh.Extrude(Outline::Heart(0.95f), 0.3f, 0.1f).Move(0, 3, 0).Paint(gold, 0.8f);
    // The ducks sit slightly below the water level of 0.52, between the pedestal and the wall, and
    // the extra 90 degrees turns them to swim round the bowl.
    for (const float angle : {70, 200, 310})
        fountain.Add(Duck(), At(Yaw(angle) * Vec3(0, 0.48f, 2.15f), angle + 90, 0.8f));
    // Six boxes turned in steps of 30 degrees form a twelve-sided basin. The width of 1.66 is the
    // side of such a shape 6.2 across: 6.2 * tan(15) is about 1.66.
    for (const float angle : {0, 30, 60, 90, 120, 150})
        fountain.AddSolid({0, 0.38f, 0}, {6.2f, 0.76f, 1.66f}, Yaw(angle));
    fountain.AddPost({}, 0.8f, 3.2f);
    return fountain;
}

MeshBuilder::Piece AddStripedCanopy(MeshBuilder& mesh, const std::vector<Vec2>& profile, int gores, Color a, Color b) {
    // The profile lists radius and height and needs at least two points, as its size less one is
    // used as the number of rows.
    const float rows = static_cast<float>(profile.size() - 1);
    return mesh.Group([&] {
        // Each gore is a surface of its own, so the two colours meet sharply instead of blending.
        // Use an even number of gores, or the first and last would be neighbours of the same
        // colour.
        for (int gore = 0; gore < gores; ++gore) {
            mesh.Surface(1, static_cast<int>(rows),
                         [&](float u, float v) {
                             // Rounding recovers the index of the profile point, where plain
                             // truncation could slip to the one before.
                             const Vec2 point = profile[std::lround(v * rows)];
                             return Yaw(-360 * (gore + u) / gores) * Vec3(0, point.y, -point.x);
                         })
                .Paint(gore % 2 ? a : b)
                .Copy()
                .Flip();
        }
    });
}

Model GameStall(Color stripe) {
    Model stall{.footprint = 2.2f};
    MeshBuilder& mesh = stall.body;
    mesh.Box({2.6f, 1, 0.8f}, 0.06f).Move(0, 0.5f, -0.3f).Paint(stripe).Crease();
    mesh.Box({2.8f, 0.1f, 1}, 0.03f).Move(0, 1.05f, -0.3f).Paint(white);
    for (const float x : {-1.25f, 1.25f}) mesh.Cylinder(0.06f, 2.7f, 8).Move(x, 0, -0.85f).Paint(white);
    mesh.Box({2.5f, 1.2f, 0.08f}, 0.04f).Move(0, 1.75f, -0.9f).Paint(cream).Crease(0.9f);
    mesh.Extrude(Outline::Heart(0.75f, 14), 0.06f).Move(0, 1.72f, -0.84f).Paint(cherry, 0.5f);
    for (const float x : {-0.85f, 0.85f})
        mesh.Extrude(Outline::Star(0.2f, 0.09f), 0.05f).Move(x, 1.9f, -0.84f).Paint(gold, 0.7f);
    // Squeezing the round canopy makes it an oval that reaches z = 1.9 * 0.55 - 0.3 = 0.745, which
    // is why the pennants hang at 0.76.
    AddStripedCanopy(mesh, {{1.9f, 2.55f}, {1.9f, 2.75f}, {0, 3.2f}}, 12, stripe, white)
        .Scale({1, 1, 0.55f})
        .Move(0, 0, -0.3f);
    // Prizes to be won sit at the ends of the counter, and pennants hang from the awning's edge.
    MeshBuilder& prizes = stall.detail;
    for (const float side : {-1, 1}) {
        // The seat is at the top of the counter, 1.05 + 0.05 = 1.1, and the parts of the toy are
        // placed relative to it.
        const Vec3 seat(side * 1.05f, 1.1f, -0.35f);
        const Color fur = side < 0 ? wood : blush;
        prizes.Sphere({0.17f, 0.19f, 0.15f}, 8).Move(seat + Vec3(0, 0.17f, 0)).Paint(fur).Crease(0.85f);
        prizes.Sphere(0.14f, 8).Move(seat + Vec3(0, 0.45f, 0.02f)).Paint(fur).Crease(0.85f);
        prizes.Sphere(0.06f, 6).Move(seat + Vec3(0.1f, 0.56f, 0.02f)).Paint(fur).Mirror();
        prizes.Sphere(0.055f, 6).Move(seat + Vec3(0, 0.42f, 0.13f)).Paint(cream);
        prizes.Sphere(0.02f, 4).Move(seat + Vec3(0.05f, 0.48f, 0.14f)).Paint(ink).Mirror();
        prizes.Sphere(0.06f, 5).Move(seat + Vec3(0.13f, 0.06f, 0.08f)).Paint(fur).Mirror();
        prizes.Extrude(Outline::Heart(0.12f, 8), 0.02f).Move(seat + Vec3(0, 0.2f, 0.15f)).Paint(cherry);
    }
    prizes.Sphere(0.13f, 8).Move(0.55f, 1.23f, -0.45f).Paint(blue, 0.5f);
    prizes.Torus(0.13f, 0.02f, 10, 4).Turn(90, 0, 0).Move(0.55f, 1.23f, -0.45f).Paint(white);
    constexpr Color pennants[] = {gold, sky, white, mint};
    for (int i = 0; i < 7; ++i)
        prizes.Polygon({{-0.13f, 0}, {0.13f, 0}, {0, -0.26f}})
            .Turn(0, 180, 0)
            .Move((i - 3) * 0.4f, 2.53f, 0.76f)
            .Paint(pennants[i % 4]);
    stall.AddSolid({0, 0.5f, -0.3f}, {2.6f, 1, 0.8f});
    return stall;
}

Model ParasolTable(Color stripe) {
    Model table;
    table.detail
        .Lathe({{0.35f, 0},
                {0.06f, 0.12f},
                {0.06f, 0.62f},
                {0.68f, 0.66f},
                {0.7f, 0.72f},
                {0.66f, 0.75f},
                {0.66f, 0.75f},
                {0, 0.75f}},
               12)
        .Paint(white)
        .Crease();
    table.detail.Lathe({{0.16f, 0}, {0.06f, 0.1f}, {0.06f, 0.32f}, {0.27f, 0.36f}, {0.24f, 0.46f}, {0, 0.48f}}, 8)
        .Move(1.1f, 0, 0)
        .Gradient(white, stripe)
        .Mirror();
    // The pole starts inside the table top and ends 0.2 above the canopy.
    table.body.Lathe({{0.03f, 0.7f}, {0.03f, 3.3f}, {0, 3.45f}}, 4).Paint(wood);
    AddStripedCanopy(table.body, {{1.5f, 2.5f}, {1.48f, 2.68f}, {0.85f, 3.05f}, {0, 3.25f}}, 10, stripe, white);
    table.AddPost({}, 0.5f, 1);
    table.AddCanopy({0, 2.85f, 0}, {2.6f, 0.75f, 2.6f});
    return table;
}

Model Bandstand() {
    Model stand;
    MeshBuilder& mesh = stand.body;
    mesh.Cylinder(3.6f, 0.1f, 12, 0.04f).Paint(cream);
    for (int i = 0; i < 6; ++i) {
        const Vec3 foot = Yaw(i * 60 + 30) * Vec3(0, 0, 3.1f);
        mesh.Lathe({{0.24f, 0}, {0.22f, 0.5f}, {0.12f, 0.65f}, {0.12f, 3.3f}, {0.24f, 3.7f}}, 7)
            .Move(foot)
            .Paint(white)
            .Crease();
        stand.AddPost(foot, 0.2f, 3.7f);
        // Turning the foot by 60 degrees gives the next post, so the last string closes the ring.
        // Neighbouring posts are 3.1 apart, which makes 5 flags a side, and the lowest tips hang
        // at about 2.5.
        stand.Add(Bunting(foot + Axis::up * 3.5f, Yaw(60) * foot + Axis::up * 3.5f));
    }
    AddStripedCanopy(mesh, {{3.9f, 3.4f}, {3.9f, 3.75f}, {2, 4.5f}, {0.6f, 5.5f}, {0, 6.3f}}, 12, violet, white);
    mesh.Sphere(0.28f, 8).Move(0, 6.35f, 0).Paint(gold, 0.8f);
    // Two stacked boxes follow the narrowing roof, the lower from 3.4 to 4.8 and the upper from
    // 4.7 to 5.9.
    stand.AddCanopy({0, 4.1f, 0}, {7.2f, 1.4f, 7.2f});
    stand.AddCanopy({0, 5.3f, 0}, {3.6f, 1.2f, 3.6f});
    // Three boxes 60 degrees apart form a hexagon, low enough at 0.1 to match the floor.
    for (const float angle : {0, 60, 120}) stand.AddSolid({0, 0.05f, 0}, {6.1f, 0.1f, 3.5f}, Yaw(angle));
    return stand;
}

Model GardenArch() {
    Model arch;
    std::vector<Vec3> path{{1.8f, 0, 0}};
    for (const Vec2 point : Outline::Arc(1.8f, 0, 180, 8)) path.emplace_back(point.x, point.y + 2, 0);
    path.emplace_back(-1.8f, 0, 0);
    arch.body.Sweep(path, 0.1f, 5).Paint(white);
    const std::vector<Vec3> vine = Outline::Spline(path, 2);
    // The first and last points are skipped to keep leaves off the feet of the arch. Writing i + 1
    // < size avoids an unsigned subtraction.
    for (std::size_t i = 1; i + 1 < vine.size(); ++i) {
        // Leaves alternate between front and back. Odd points also get a blossom on each side,
        // pink and blush by turns.
        const Vec3 at = vine[i] + Axis::forward * (i % 2 ? 0.06f : -0.06f);
        arch.detail.Sphere(0.25f, 6).Move(at).Gradient(pine, lime);
        for (const float side : {-0.22f, 0.22f})
            if (i % 2)
                arch.detail.Sphere(0.13f, 5).Move(vine[i] + Axis::forward * side).Paint(i % 4 == 1 ? pink : blush);
    }
    // Only the uprights block the way, leaving the middle open to walk through.
    for (const float side : {-1.8f, 1.8f}) arch.AddPost({side, 0, 0}, 0.14f, 2.4f);
    return arch;
}

Model Postbox() {
    Model box{.footprint = 0.6f};
    box.detail.Lathe({{0.36f, 0}, {0.3f, 0.15f}, {0.3f, 1.05f}, {0.38f, 1.1f}, {0.3f, 1.28f}, {0, 1.38f}}, 10)
        .Paint(cherry, 0.5f)
        .Crease();
    // The slot reaches z = -0.31, just beyond the box's radius of 0.3, so that it shows.
    box.detail.Box({0.3f, 0.06f, 0.06f}).Move(0, 0.92f, -0.28f).Paint(ink);
    box.detail.Extrude(Outline::Heart(0.24f, 10), 0.06f).Move(0, 0.6f, -0.29f).Paint(white);
    box.AddPost({}, 0.32f, 1.3f);
    return box;
}

Model Duck() {
    Model duck;
    MeshBuilder& mesh = duck.detail;
    // Behind the middle the body is lifted by twice the square of z, about 0.16 at the very end,
    // which curls up a tail. The front is only raised by the constant 0.16.
    mesh.Sphere({0.22f, 0.17f, 0.28f}, 8)
        .Deform([](Vec3 p) { return p + Axis::up * (0.16f + 2 * p.z * std::max(p.z, 0.0f)); })
        .Paint(gold, 0.5f);
    mesh.Sphere(0.15f, 8).Move(0, 0.4f, -0.13f).Paint(gold, 0.5f);
    mesh.Sphere({0.08f, 0.035f, 0.09f}, 5).Move(0, 0.37f, -0.29f).Paint(coral);
    mesh.Sphere(0.025f, 4).Move(0.08f, 0.45f, -0.24f).Paint(ink).Mirror();
    return duck;
}

Model Sailboat(Color hull) {
    Model boat;
    // A round bowl stretched by 3 and 1.2 becomes a hull 6 long and 2.4 wide. The scale applies to
    // this piece alone, so the mast and sails use full-size numbers.
    boat.body.Lathe({{0, -0.6f}, {0.8f, -0.2f}, {1, 0.7f}, {1, 0.7f}, {0, 0.7f}}, 10).Scale({3, 1, 1.2f}).Paint(hull);
    boat.body.Cylinder(0.08f, 6.4f, 4).Paint(wood);
    boat.body.Extrude({{0.2f, 1.2f}, {2.9f, 1.2f}, {1.9f, 3.9f}, {0.2f, 6.2f}}, 0.06f).Paint(white);
    boat.body.Extrude({{-0.2f, 1.2f}, {-2.5f, 1.2f}, {-0.2f, 5.2f}}, 0.06f).Paint(butter);
    return boat;
}

Model Lighthouse() {
    Model tower;
    MeshBuilder& mesh = tower.body;
    // Each band's top radius equals the next one's bottom radius, such as 2.4 at height 2.6, so
    // the tower tapers without steps. The fifth band ends at 13, inside the gallery that starts at
    // 12.6.
    for (int band = 0; band < 5; ++band)
        mesh.Lathe({{2.6f - band * 0.2f, band * 2.6f}, {2.4f - band * 0.2f, band * 2.6f + 2.6f}}, 12)
            .Paint(band % 2 ? white : cherry);
    mesh.Lathe({{1.6f, 12.6f}, {2.4f, 13.2f}, {2.4f, 13.7f}, {0, 13.7f}}, 12).Paint(white);
    mesh.Cylinder(1.3f, 1.8f, 8).Move(0, 13.7f, 0).Paint(butter, 1);
    mesh.Lathe({{0, 15.5f}, {1.9f, 15.4f}, {1, 16.6f}, {0, 17.6f}}, 12).Paint(cherry);
    // One straight post stands for the whole tapering tower, so it is wider than the upper bands.
    tower.AddPost({}, 2.5f, 15);
    return tower;
}

}  // namespace Street
