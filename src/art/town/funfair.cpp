/*
 * Builds each ride, stall and bike-course prop from primitive shapes and returns it as a `Model`,
 * with simple colliders added where the function asks for them. No function keeps state, so calls
 * can come in any order. What ties the parts of a ride together is the shared constants in the
 * header: a stand is built up to a pivot height, and its moving part is modelled around that pivot
 * as its origin. Changing one of those constants therefore reshapes both halves, while the plain
 * numbers beside them stay as they are.
 */
#include "art/town/funfair.h"

#include "art/town/street_furniture.h"

using namespace Palette;

namespace Funfair {

namespace {

/// A ring of light bulbs.
void AddBulbs(MeshBuilder& mesh, float radius, float height, int count) {
    // Multiplying by `360.0f` before dividing keeps the step in floating point: 24 bulbs stand 15
    // degrees apart. A count of zero adds nothing and never reaches the division.
    for (int i = 0; i < count; ++i)
        mesh.Sphere(0.07f, 5).Move(Yaw(i * 360.0f / count) * Vec3(0, height, radius)).Paint(butter, 0.9f);
}

/// A little bucket seat whose top is the origin, facing -z.
void AddChair(MeshBuilder& mesh, const Transform& pose, Color color) {
    // The parts are built in the seat's own space and grouped, so the one `Place` at the end
    // carries them all by the same pose.
    mesh.Group([&] {
            mesh.Box({0.62f, 0.1f, 0.5f}, 0.04f).Move(0, -0.05f, 0).Paint(color);
            mesh.Box({0.62f, 0.6f, 0.1f}, 0.04f).Move(0, 0.25f, 0.25f).Paint(color);
            for (const float side : {-0.33f, 0.33f})
                mesh.Box({0.06f, 0.3f, 0.5f}, 0.02f).Move(side, 0.1f, 0).Paint(white);
            // The safety bar runs across the open front at -z and bows forward, away from the
            // sitter's lap.
            mesh.Sweep({{-0.3f, 0.3f, -0.25f}, {-0.3f, 0.35f, -0.32f}, {0.3f, 0.35f, -0.32f}, {0.3f, 0.3f, -0.25f}},
                       0.025f, 4)
                .Paint(steel, 0.6f);
        })
        .Place(pose);
}

}  // namespace

Model SkySwingMast() {
    Model mast{.footprint = 2.4f};
    MeshBuilder& mesh = mast.body;
    mesh.Cylinder(2.2f, 0.35f, 16, 0.08f).Paint(cream).Crease();
    mesh.Cylinder(1.8f, 0.12f, 16, 0.04f).Move(0, 0.35f, 0).Paint(pink);
    // The profile starts at 0.4, below the top of the pink disc at 0.47, so no gap shows where the
    // mast meets its base.
    mesh.Lathe({{0.5f, 0.4f}, {0.32f, 1}, {0.26f, skySwingHeight - 0.3f}, {0.4f, skySwingHeight}}, 10).Paint(white);
    // Each stripe is 5.2 - 1.2 = 4 long and centred at half the mast's height, so it runs from 0.6
    // to 4.6. The even count keeps the two colours alternating all the way round.
    for (int i = 0; i < 8; ++i)
        mesh.Box({0.06f, skySwingHeight - 1.2f, 0.06f})
            .Move(Yaw(i * 45.0f) * Vec3(0, skySwingHeight / 2, 0.3f))
            .Paint(i % 2 ? pink : butter);
    mast.AddPost({}, 0.45f, skySwingHeight);
    // A flat square box stands in for the round base, reaching from the ground to 0.4; the post
    // above covers the mast itself.
    mast.AddSolid({0, 0.2f, 0}, {4, 0.4f, 4});
    return mast;
}

Model SkySwingCrown() {
    Model crown;
    MeshBuilder& mesh = crown.body;
    // Profile points are radius and height. The bulbs below use radius 3.92 to sit just proud of
    // this 3.9 rim, so the two must change together.
    Street::AddStripedCanopy(mesh, {{3.9f, -0.3f}, {3.9f, 0.1f}, {2.2f, 0.9f}, {0.5f, 1.6f}, {0, 1.9f}}, 16, sky,
                             white);
    mesh.Sphere(0.3f, 8).Move(0, 2, 0).Paint(gold, 0.8f);
    mesh.Cylinder(0.12f, 0.8f).Move(0, 2, 0).Paint(white);
    // Bulbs and chains are for those close by.
    AddBulbs(crown.detail, 3.92f, -0.2f, 24);
    // The chairs fly out as the crown turns: each hangs from the rim, tilted outwards.
    constexpr float tilt = 26;
    for (int i = 0; i < 8; ++i) {
        const Quat heading = Yaw(i * 45.0f);
        // The hook sits at radius 3.4 - 0.9 = 2.5, well inside the rim, which leaves room for the
        // chair to swing outwards beneath the canopy.
        const Vec3 hook = heading * Vec3(0, -0.25f, skySwingReach - 0.9f);
        // The drop is tilted before the heading turns it, so every chair leans away from the mast.
        // With a drop of 2.4 and 26 degrees it moves about 1.05 out and 2.16 down, to radius 3.55.
        // The chair below is turned a quarter, so the same tilt becomes a roll there and keeps its
        // seat square to the chains.
        const Vec3 seat = hook + heading * (Euler(-tilt, 0, 0) * Vec3(0, -skySwingDrop, 0));
        for (const float side : {-0.28f, 0.28f}) {
            // The two chains are spaced along the direction of travel, and this offset is added at
            // both ends so that they hang parallel.
            const Vec3 across = heading * Vec3(side, 0, 0);
            crown.detail.Sweep({hook + across, seat + across + Axis::up * 0.35f}, 0.018f, 4).Paint(steel, 0.7f);
        }
        // Facing along the way it goes round.
        AddChair(mesh, {seat, heading * Yaw(90) * Euler(0, 0, -tilt)}, i % 2 ? pink : teal);
    }
    return crown;
}

Model WheelStand() {
    Model stand{.footprint = 2.8f};
    MeshBuilder& mesh = stand.body;
    mesh.Box({3.4f, 0.3f, 5}, 0.08f).Move(0, 0.15f, 0).Paint(cream).Crease();
    // The four legs start at the corners of the platform and meet in pairs at the hub. The wheel,
    // 2.1 wide at its hub, has to fit between the pairs at x = -1.45 and 1.45.
    for (const float x : {-1.45f, 1.45f})
        for (const float z : {-1.9f, 1.9f}) mesh.Sweep({{x, 0.3f, z}, {x, wheelHub, 0}}, 0.12f, 6).Paint(violet);
    // A cylinder grows upwards from its base, so after the quarter turn it lies towards -x. Moving
    // it by half its length, 1.55, centres it; the other axles and beams here do the same.
    mesh.Cylinder(0.2f, 3.1f, 10).Turn(0, 0, 90).Move(1.55f, wheelHub, 0).Paint(gold, 0.6f);
    // One upright slab on each side covers a whole pair of legs up to a height of 4.
    for (const float x : {-1.45f, 1.45f}) stand.AddSolid({x, 2, 0}, {0.3f, 4, 3.6f});
    stand.AddSolid({0, 0.15f, 0}, {3.4f, 0.3f, 5});
    return stand;
}

Model Wheel() {
    Model wheel;
    // The origin is the hub and the axle lies along x, so the wheel must be turned about x.
    MeshBuilder& mesh = wheel.body;
    for (const float x : {-1.0f, 1.0f}) {
        mesh.Torus(wheelRadius, 0.09f, 28, 6).Turn(0, 0, 90).Move(x, 0, 0).Paint(white);
        for (int i = 0; i < 8; ++i)
            mesh.Sweep({{x, 0, 0}, Vec3(x, 0, 0) + Euler(i * 45.0f, 0, 0) * Vec3(0, wheelRadius, 0)}, 0.05f, 4)
                .Paint(i % 2 ? pink : sky);
    }
    // The cross bars use the same 45 degree steps as the spokes, so each bar lies where two spokes
    // meet their rims. At step 1 that is y = z = 2.4.
    for (int i = 0; i < 8; ++i) {
        const Vec3 rim = Euler(i * 45.0f, 0, 0) * Vec3(0, wheelRadius, 0);
        mesh.Cylinder(0.05f, 2, 6).Turn(0, 0, 90).Move(rim + Vec3(1, 0, 0)).Paint(steel, 0.6f);
        for (const float x : {-1.05f, 1.05f}) mesh.Sphere(0.1f, 5).Move(rim + Vec3(x, 0, 0)).Paint(butter, 0.9f);
    }
    mesh.Cylinder(0.4f, 2.1f, 12, 0.05f).Turn(0, 0, 90).Move(1.05f, 0, 0).Paint(gold, 0.6f);
    return wheel;
}

// The origin is the pin and the tub hangs down to -1.5. Hung at the lowest point of the rim, its
// bottom is at 5.3 - 3.4 - 1.5 = 0.4, just 0.1 above the stand's platform; a deeper tub or a lower
// hub would use that up.
Model Gondola() {
    Model gondola;
    MeshBuilder& mesh = gondola.body;
    for (const float x : {-0.55f, 0.55f}) mesh.Sweep({{x, 0, 0}, {x * 1.35f, -0.95f, 0}}, 0.03f, 4).Paint(steel, 0.6f);
    // The profile climbs the outside, turns over the lip and drops to the floor inside, giving the
    // tub a hollow. Scaling z makes it an oval that is narrower from front to back.
    mesh.Lathe({{0.5f, -1.5f}, {0.72f, -1.3f}, {0.78f, -1.02f}, {0.72f, -1.0f}, {0.6f, -1.25f}, {0, -1.3f}}, 14)
        .Scale({1, 1, 0.72f})
        .Paint(coral);
    mesh.Box({1.0f, 0.08f, 0.3f}, 0.03f).Move(0, -1.2f, 0.18f).Paint(cream);
    return gondola;
}

Model BoatFrame() {
    Model frame{.footprint = 3};
    MeshBuilder& mesh = frame.body;
    mesh.Box({2.4f, 0.25f, 7.2f}, 0.06f).Move(0, 0.125f, 0).Paint(cream).Crease();
    for (const float x : {-1.2f, 1.2f})
        for (const float z : {-2.6f, 2.6f}) {
            mesh.Sweep({{x, 0.2f, z}, {x, boatPivot, 0}}, 0.14f, 6).Paint(teal);
            frame.AddSolid({x, 2.3f, z / 2}, {0.3f, 4.6f, 0.3f}, Euler(z > 0 ? 30 : -30, 0, 0));
        }
    mesh.Cylinder(0.16f, 2.8f, 10).Turn(0, 0, 90).Move(1.4f, boatPivot, 0).Paint(gold, 0.6f);
    // Radius 0 with a count of 1 places a single bulb in the middle, just over the beam.
    AddBulbs(mesh, 0, boatPivot + 0.2f, 1);
    return frame;
}

Model SwingBoat() {
    Model boat;
    MeshBuilder& mesh = boat.body;
    // Heights are measured down from the pivot: -3.6 - 0.3 = -3.9, so at rest the keel is 4.6 -
    // 3.9 = 0.7 above the ground. The curved ends are no farther from the pivot than the keel, so
    // swinging does not bring the hull lower.
    constexpr float keel = -boatDrop - 0.3f;
    for (const float x : {-0.9f, 0.9f})
        for (const float z : {-1, 1}) mesh.Sweep({{x, 0, 0}, {x, keel + 0.7f, z * 1.1f}}, 0.06f, 5).Paint(white);
    // Along z, curving up at both ends: a low hull, and its two sides standing higher.
    const auto profile = [](float top, float endTop) {
        std::vector<Vec2> outline;
        // The first pass draws the bottom from end to end, and the second returns along the top,
        // so the points form one closed loop.
        for (int i = 0; i <= 8; ++i) {
            const float z = -2.4f + i * 0.6f, t = z / 2.4f;
            outline.push_back({z, 0.9f * t * t});
        }
        for (int i = 8; i >= 0; --i) {
            const float z = -2.4f + i * 0.6f, t = z / 2.4f;
            // The fourth power keeps the top nearly flat amidships and lifts it sharply at the
            // ends. It must stay above the bottom curve or the outline crosses itself: for the
            // hull at z = 1.8 it is 0.553 against 0.506, so there is little to spare.
            outline.push_back({z * 0.98f, top + (endTop - top) * t * t * t * t});
        }
        return outline;
    };
    // The outline is drawn in x and y, and the quarter turn lays its length along z.
    mesh.Extrude(profile(0.3f, 1.1f), 1.7f, 0.04f).Turn(0, -90, 0).Move(0, keel, 0).Paint(cherry);
    for (const float x : {-0.9f, 0.9f})
        mesh.Extrude(profile(0.85f, 1.55f), 0.1f, 0.03f).Turn(0, -90, 0).Move(x, keel, 0).Paint(x < 0 ? coral : cherry);
    for (const float z : {-1.2f, 0.0f, 1.2f}) {
        // The width of 1.7 fills the gap between the inner faces of the two sides, which stand at
        // 0.9 and are 0.1 thick.
        mesh.Box({1.7f, 0.1f, 0.45f}, 0.03f).Move(0, keel + 0.57f, z).Paint(butter);
        mesh.Box({1.7f, 0.42f, 0.08f}, 0.03f).Move(0, keel + 0.8f, z + 0.26f).Paint(wood);
    }
    for (const float z : {-2.35f, 2.35f}) mesh.Sphere(0.16f, 6).Move(0, keel + 1.6f, z).Paint(gold, 0.8f);
    return boat;
}

Model Slide() {
    Model slide{.footprint = 2};
    MeshBuilder& mesh = slide.body;
    constexpr float top = 3;
    for (const float x : {-0.5f, 0.5f}) {
        mesh.Sweep({{x, 0, -1.8f}, {x, top + 0.9f, -0.4f}}, 0.07f, 6).Paint(blue);
        mesh.Sweep({{x, 0, -0.2f}, {x, top + 0.9f, -0.2f}}, 0.07f, 6).Paint(blue);
    }
    // Steps 0 and 8 are left out because the ground and the platform take their places. Step 4 is
    // at height 1.5 and z = -1.1.
    for (int i = 1; i < 8; ++i) {
        const float t = i / 8.0f;
        mesh.Box({1, 0.07f, 0.2f}, 0.02f).Move(0, top * t, -1.8f + 1.4f * t).Paint(butter);
    }
    mesh.Box({1.2f, 0.12f, 1}, 0.03f).Move(0, top, -0.3f).Paint(butter);
    // The chute curves down to the ground, with raised sides.
    std::vector<Vec3> line;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        // The smooth step makes the chute almost level at both ends and steepest halfway, where y
        // = 1.65 and z = 2.7. The `0.3f * t` term leaves the lower end 0.3 above the ground.
        line.push_back({0, top * (1 - SmoothStep(0, 1, t)) + 0.3f * t, 0.2f + 5 * t});
    }
    // Thirteen points give twelve segments. Writing the test as `i + 1 < size` avoids subtracting
    // from an unsigned size.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 a = line[i], b = line[i + 1];
        mesh.Quad(a + Vec3(-0.5f, 0, 0), b + Vec3(-0.5f, 0, 0), b + Vec3(0.5f, 0, 0), a + Vec3(0.5f, 0, 0))
            .Paint(pink, 0.6f);
        for (const float x : {-0.55f, 0.55f})
            mesh.Sweep({a + Vec3(x, 0.12f, 0), b + Vec3(x, 0.12f, 0)}, 0.07f, 5).Paint(pink);
    }
    mesh.Box({1.2f, 0.06f, 0.6f}, 0.02f).Move(0, 0.03f, 5.5f).Paint(sand);
    // The solid spans z from -1.8 to 0.2, which is the steps and the platform; the chute starts
    // where it ends.
    slide.AddSolid({0, top / 2, -0.8f}, {1.2f, top, 2});
    return slide;
}

Model SlideMat() {
    Model mat;
    mat.body.Box({0.7f, 0.08f, 0.8f}, 0.03f).Move(0, 0.04f, 0).Paint(orange);
    return mat;
}

Model DanceFloor() {
    Model floor{.footprint = 3.5f};
    MeshBuilder& mesh = floor.body;
    // Tiles are 1.15 wide on a 1.2 grid, which leaves a seam of 0.05 between neighbours.
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z) {
            // `x + z` runs from -4 to 4, and `%` keeps a negative sign, so 10 is added to keep the
            // index in range: -4 gives 6 % 5 = 1. As 10 is a multiple of 5, the diagonal pattern
            // does not shift.
            const Color colors[] = {pink, sky, butter, mint, lilac};
            mesh.Box({1.15f, 0.12f, 1.15f}, 0.03f)
                .Move(x * 1.2f, 0.06f, z * 1.2f)
                .Paint(colors[(x + z + 10) % 5], 0.5f);
        }
    for (const float x : {-3.2f, 3.2f}) {
        mesh.Cylinder(0.08f, 3.4f, 8).Move(x, 0, 3.2f).Paint(white);
        mesh.Sphere(0.25f, 8).Move(x, 3.5f, 3.2f).Paint(gold, 0.8f);
        mesh.Box({0.7f, 1, 0.6f}, 0.1f).Move(x, 0.5f, 3.2f).Paint(violet);
        mesh.Cylinder(0.26f, 0.08f, 10).Turn(90, 0, 0).Move(x, 0.6f, 2.88f).Paint(ink);
    }
    floor.Add(Street::Bunting({-3.2f, 3.3f, 3.2f}, {3.2f, 3.3f, 3.2f}));
    return floor;
}

Model DrinkStand() {
    Model stand{.footprint = 2.4f};
    MeshBuilder& mesh = stand.body;
    mesh.Box({3.4f, 1.1f, 1.1f}, 0.06f).Move(0, 0.55f, 0.6f).Paint(mint).Crease();
    mesh.Box({3.6f, 0.1f, 1.3f}, 0.03f).Move(0, 1.15f, 0.6f).Paint(white);
    for (const float x : {-1.6f, 1.6f}) mesh.Cylinder(0.06f, 2.6f, 8).Move(x, 0, 1).Paint(white);
    // The canopy is squashed while still centred on the origin and only then moved over the
    // counter; the other way round, the scale would shrink the offset as well.
    Street::AddStripedCanopy(mesh, {{2.2f, 2.4f}, {2.2f, 2.6f}, {0, 3.1f}}, 12, mint, white)
        .Scale({1, 1, 0.6f})
        .Move(0, 0, 0.6f);
    for (int i = 0; i < 5; ++i) {
        const Color colors[] = {orange, pink, lime, gold, coral};
        mesh.Lathe({{0.1f, 0}, {0.13f, 0.28f}, {0, 0.28f}}, 8)
            .Move(-1.2f + i * 0.6f, 1.2f, 0.8f)
            .Paint(colors[i], 0.6f);
    }
    // Two stools in front.
    for (const float x : {-0.6f, 0.6f}) {
        mesh.Cylinder(0.05f, 0.6f, 6).Move(x, 0, -0.55f).Paint(steel, 0.5f);
        mesh.Cylinder(0.26f, 0.1f, 10, 0.03f).Move(x, 0.6f, -0.55f).Paint(pink);
    }
    stand.AddSolid({0, 0.6f, 0.6f}, {3.4f, 1.2f, 1.1f});
    return stand;
}

Model Cup(Color drink) {
    Model cup;
    cup.body.Lathe({{0.045f, 0}, {0.06f, 0.16f}, {0.065f, 0.17f}, {0, 0.17f}}, 8).Paint(white);
    cup.body.Cylinder(0.058f, 0.02f, 8).Move(0, 0.15f, 0).Paint(drink, 0.5f);
    cup.body.Sweep({{0.02f, 0.15f, 0}, {0.03f, 0.3f, 0.02f}}, 0.008f, 4).Paint(pink);
    return cup;
}

Model IceCreamCart() {
    Model cart{.footprint = 2};
    MeshBuilder& mesh = cart.body;
    mesh.Box({2.2f, 0.9f, 1}, 0.1f).Move(0, 0.75f, 0).Paint(blush).Crease();
    mesh.Box({2.3f, 0.08f, 1.1f}, 0.03f).Move(0, 1.22f, 0).Paint(white);
    for (const float x : {-0.75f, 0.75f})
        mesh.Torus(0.28f, 0.08f, 12, 6).Turn(0, 0, 90).Move(x, 0.3f, -0.5f).Paint(ink);
    mesh.Cylinder(0.04f, 2.2f, 6).Move(0, 1.2f, 0).Paint(white);
    Street::AddStripedCanopy(mesh, {{1.4f, 2.9f}, {1.4f, 3.05f}, {0, 3.6f}}, 10, pink, white);
    for (int i = 0; i < 3; ++i) {
        const Color colors[] = {pink, mint, butter};
        mesh.Sphere(0.16f, 8).Move(-0.5f + i * 0.5f, 1.36f, 0.1f).Paint(colors[i]);
    }
    cart.AddSolid({0, 0.7f, 0}, {2.2f, 1.3f, 1});
    return cart;
}

Model Cone(Color scoop) {
    Model cone;
    cone.body.Lathe({{0, 0}, {0.06f, 0.2f}, {0, 0.2f}}, 8).Paint(wood);
    // The scoop's lowest point is at 0.17, so it sinks 0.03 into the cone and leaves no gap.
    cone.body.Sphere(0.07f, 8).Move(0, 0.24f, 0).Paint(scoop);
    return cone;
}

Model DrumKit() {
    Model kit{.footprint = 1.6f};
    MeshBuilder& mesh = kit.body;
    mesh.Cylinder(1.5f, 0.2f, 16, 0.05f).Paint(violet).Crease();
    mesh.Cylinder(0.45f, 0.45f, 14, 0.04f).Turn(90, 0, 0).Move(0, 0.65f, 0.45f).Paint(cherry);
    mesh.Cylinder(0.38f, 0.05f, 14).Turn(90, 0, 0).Move(0, 0.65f, 0.2f).Paint(white);
    for (const float x : {-0.55f, 0.55f}) {
        mesh.Cylinder(0.03f, 0.7f, 6).Move(x, 0.2f, 0.1f).Paint(steel, 0.6f);
        mesh.Cylinder(0.25f, 0.2f, 12, 0.03f).Move(x, 0.9f, 0.1f).Paint(cherry);
        mesh.Cylinder(0.22f, 0.02f, 12).Move(x, 1.1f, 0.1f).Paint(white);
    }
    for (const float x : {-0.95f, 0.95f}) {
        mesh.Cylinder(0.025f, 1.1f, 6).Move(x, 0.2f, 0.35f).Paint(steel, 0.6f);
        mesh.Cylinder(0.32f, 0.02f, 14).Move(x, 1.32f, 0.35f).Paint(gold, 0.9f);
    }
    mesh.Cylinder(0.22f, 0.5f, 10, 0.05f).Move(0, 0.2f, -0.55f).Paint(ink);
    // The box covers the drums from z = -0.3 to 0.7 and leaves the stool behind them free for a
    // drummer.
    kit.AddSolid({0, 0.6f, 0.2f}, {2, 1.2f, 1});
    return kit;
}

Model JumpPad() {
    Model pad{.footprint = 1.2f};
    pad.body.Cylinder(1.1f, 0.15f, 16, 0.05f).Paint(blue).Crease();
    pad.body.Cylinder(0.9f, 0.06f, 16).Move(0, 0.15f, 0).Paint(lime, 0.5f);
    for (const float r : {0.3f, 0.6f}) pad.body.Torus(r, 0.04f, 14, 4).Move(0, 0.22f, 0).Paint(white);
    return pad;
}

Model StartGate() {
    // The posts stand apart along z, so the course runs through the gate along x. The beam's 7.3
    // reaches exactly to the outer edges of both posts.
    Model gate;
    for (const float x : {-3.5f, 3.5f}) gate.body.Cylinder(0.15f, 3.6f, 8).Move(0, 0, x).Paint(white);
    gate.body.Box({0.3f, 0.8f, 7.3f}, 0.08f).Move(0, 3.6f, 0).Paint(lime);
    for (int i = 0; i < 3; ++i) gate.body.Sphere(0.2f, 8).Move(-0.2f, 3.6f, -1 + i).Paint(i == 2 ? lime : cherry, 0.9f);
    for (const float x : {-3.5f, 3.5f}) gate.AddPost({0, 0, x}, 0.15f, 3.6f);
    return gate;
}

Model FinishArch() {
    Model arch;
    std::vector<Vec3> path;
    // The half circle is laid in the plane across the course and lifted by 1 onto the legs, which
    // are 1.05 tall so that they overlap its ends. The crown is at 4.8.
    for (const Vec2 point : Outline::Arc(3.8f, 0, 180, 12)) path.emplace_back(0, point.y + 1, point.x);
    for (int i = 0; i + 1 < std::ssize(path); ++i)
        arch.body.Sweep({path[i], path[i + 1]}, 0.32f, 8).Paint(i % 2 ? white : ink);
    for (const float z : {-3.8f, 3.8f}) arch.body.Cylinder(0.32f, 1.05f, 8).Move(0, 0, z).Paint(ink);
    // The posts go up to 2, where the arch has drifted only about 0.13 inwards; above that it
    // curves away over the riders.
    for (const float z : {-3.8f, 3.8f}) arch.AddPost({0, 0, z}, 0.32f, 2);
    return arch;
}

Model Hurdle() {
    Model hurdle;
    for (const float z : {-2.6f, 2.6f}) hurdle.body.Box({0.3f, 0.6f, 0.3f}, 0.05f).Move(0, 0.3f, z).Paint(white);
    // Six blocks, each 0.86 long and spaced by the same 0.86, butt together from -2.58 to 2.58 and
    // end inside the posts.
    for (int i = 0; i < 6; ++i)
        hurdle.body.Box({0.22f, 0.34f, 0.86f}, 0.04f).Move(0, 0.4f, -2.15f + i * 0.86f).Paint(i % 2 ? white : cherry);
    return hurdle;
}

Model CourseCoin() {
    Model coin;
    coin.body.Cylinder(0.42f, 0.1f, 16, 0.03f).Turn(0, 0, 90).Move(0.05f, 0, 0).Paint(gold, 0.9f);
    // At 0.12 thick against the coin's 0.1, the mark stands out by 0.01 on both faces.
    coin.body.Box({0.12f, 0.4f, 0.1f}, 0.02f).Move(0, 0, 0).Paint(orange, 0.9f);
    return coin;
}

}  // namespace Funfair
