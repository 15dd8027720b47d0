/*
 * Builds five rides as RideArt, along with the landing pad and the textures that recolour them. A
 * maker normally splits a ride in two: a white shell, which a skin tints, and a frame painted in
 * its own colours. Parts that turn are baked separately and listed as spinners, each with a place,
 * an axis and a speed. RideArtOf chooses the maker by the look's number, and RideSkins offers the
 * textures for the same look. The teacup has no shell, and accordingly gets no skins.
 */
#include "art/aircraft/rides.h"

#include <fmt/format.h>

#include "art/mesh_builder.h"
#include "art/palette.h"

using namespace Palette;

namespace {

MeshPtr Keep(MeshBuilder& mesh) { return std::make_shared<Mesh>(mesh.Build()); }

/// Blades lying level about y, each `length` long from the hub, with a rounded cap on top.
MeshPtr Rotor(float length, int blades, float chord, Color blade, Color hub) {
    // Tapering comes before the move, while the blade is centred: the chord's factor is 1.15 at x
    // = 0 and 0.95 at x = ±length / 2. The move then puts the root on the hub, the 6 degrees pitch
    // the blade about its own length, and the last turn spreads the blades round y. Pitching after
    // the spread would tilt the whole rotor instead.
    MeshBuilder mesh;
    for (int i = 0; i < blades; ++i)
        mesh.Box({length, 0.04f, chord}, 0.015f)
            .Deform([length](Vec3 p) { return Vec3(p.x, p.y, p.z * (1.15f - 0.4f * std::abs(p.x) / length)); })
            .Move(length / 2, 0, 0)
            .Turn(6, 0, 0)
            .Turn(0, 360.0f * i / blades, 0)
            .Paint(blade, 0.4f);
    mesh.Sphere({chord * 0.9f, chord * 0.6f, chord * 0.9f}, 8).Paint(hub, 0.8f);
    return Keep(mesh);
}

/// The same blades turned to spin about z, for a propeller that pushes or pulls.
MeshPtr Propeller(float length, int blades, Color blade, Color hub) {
    MeshBuilder mesh;
    // The rotor is made flat about y, and the quarter turn brings its axis to z. The chord is set
    // to 0.3 of the length, so a blade of 0.55 is 0.165 wide.
    mesh.Add(*Rotor(length, blades, length * 0.3f, blade, hub)).Turn(90, 0, 0);
    return Keep(mesh);
}

Color Mix(Color a, Color b, float share) { return Lerp(a, b, share); }

// The envelope alone is the shell, so a skin colours it and leaves the basket, ropes and burner as
// they are. The origin is the middle of the basket, whose box is 1.0 high; hence the wheelHeight
// of 0.5.
RideArt Balloon() {
    RideArt art;
    MeshBuilder envelope;
    // A plump teardrop, closed underneath round the burner's mouth.
    envelope
        .Lathe({{0, 2.1f},
                {0.55f, 2.15f},
                {0.9f, 2.5f},
                {1.7f, 3.3f},
                {2.35f, 4.4f},
                {2.6f, 5.4f},
                {2.5f, 6.3f},
                {2.0f, 7.2f},
                {1.1f, 7.8f},
                {0, 8.0f}},
               18)
        .Paint(white, 0.2f);
    art.shell = Keep(envelope);

    MeshBuilder frame;
    frame.Torus(0.55f, 0.07f, 14, 5).Move(0, 2.15f, 0).Paint(cocoa);
    frame.Sphere({0.5f, 0.18f, 0.5f}, 10).Move(0, 7.95f, 0).Paint(gold, 0.6f);
    // The wicker basket, with a padded rim and woven bands.
    frame.Box({1.4f, 1.0f, 1.4f}, 0.1f).Paint(wood).Crease(0.7f);
    for (const float y : {-0.25f, 0.1f})
        frame.Box({1.44f, 0.07f, 1.44f}, 0.03f).Move(0, y, 0).Paint(Mix(wood, bark, 0.45f));
    frame.Box({1.55f, 0.16f, 1.55f}, 0.07f).Move(0, 0.5f, 0).Paint(bark);
    frame.Box({1.25f, 0.04f, 1.25f}, 0.02f).Move(0, 0.57f, 0).Paint(Mix(cocoa, ink, 0.4f));  // the way in
    // Ropes from the corners up to the burner's ring, and on to the envelope.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            // The ropes from the basket end where the upper ones begin, at (±0.42, 1.55, ±0.42).
            // That is 0.42 * 1.41 = 0.59 from the axis, on the steel ring of radius 0.6 drawn
            // below, so ring and ropes have to change together.
            frame.Sweep({{x * 0.66f, 0.5f, z * 0.66f}, {x * 0.42f, 1.55f, z * 0.42f}}, 0.035f, 5).Paint(cocoa);
            frame.Sweep({{x * 0.42f, 1.55f, z * 0.42f}, {x * 0.72f, 2.4f, z * 0.72f}}, 0.025f, 4).Paint(cream);
        }
    frame.Torus(0.6f, 0.05f, 12, 4).Move(0, 1.55f, 0).Paint(steel, 0.7f);
    // The burner reaches from y = 1.3 to 1.6, and the flame starts at 1.55, just inside its top.
    frame.Cylinder(0.2f, 0.3f, 10, 0.05f).Move(0, 1.3f, 0).Paint(steel, 0.8f);
    // Sandbags on the basket's sides.
    for (int i = 0; i < 4; ++i)
        frame.Sphere({0.15f, 0.19f, 0.12f}, 7).Move(0, 0.15f, 0.77f).Turn(0, 45 + 90.0f * i, 0).Paint(sand);
    art.frame = Keep(frame);

    art.seat = {0, 0.2f, -0.1f};
    art.eye = {0, 1.1f, 0.2f};
    art.flame = {0, 1.55f, 0};
    art.size = {1.6f, 1.2f, 1.6f};
    art.wheelHeight = 0.5f;
    return art;
}

RideArt Drone() {
    RideArt art;
    constexpr float reach = 1.25f;  // from the middle to each rotor's hub, along x and z
    MeshBuilder shell;
    shell.Sphere({0.75f, 0.42f, 0.95f}, 12).Paint(white, 0.3f);
    // An arm is built along z and then turned to a diagonal: 45, 135, 225 and 315 degrees. The
    // diagonal distance is reach * 1.41 = 1.76, and moving the arm out by half of that puts its
    // inner end at the middle.
    for (int i = 0; i < 4; ++i) {
        const float yaw = 45 + 90.0f * i;
        shell.Box({0.18f, 0.12f, reach * 1.41f}, 0.05f).Move(0, 0.02f, reach * 0.7f).Turn(0, yaw, 0).Paint(white);
        shell.Cylinder(0.2f, 0.22f, 10, 0.05f).Move(0, -0.1f, reach * 1.41f).Turn(0, yaw, 0).Paint(white);
    }
    art.shell = Keep(shell);

    MeshBuilder frame;
    for (int i = 0; i < 4; ++i) {
        const float yaw = 45 + 90.0f * i;
        // Guards use the same distance and yaw as the arms in the shell, so that they sit over the
        // arms' ends although they belong to another mesh. Each strut is made from the guard's
        // centre outwards, 0.8 long to meet the ring at 0.82, turned to one side, and only then
        // carried out to the arm's end.
        frame.Torus(0.82f, 0.05f, 20, 5).Move(0, 0.22f, reach * 1.41f).Turn(0, yaw, 0).Paint(cream);
        frame.Cylinder(0.11f, 0.22f, 8).Move(0, 0.1f, reach * 1.41f).Turn(0, yaw, 0).Paint(steel, 0.7f);
        // Two struts hold each guard.
        for (const float side : {-1.0f, 1.0f})
            frame.Box({0.04f, 0.04f, 0.8f})
                .Move(0, 0.22f, 0.4f)
                .Turn(0, side * 90, 0)
                .Move(0, 0, reach * 1.41f)
                .Turn(0, yaw, 0)
                .Paint(cream);
    }
    // A saddle on top, with a back to lean on.
    frame.Box({0.5f, 0.14f, 0.62f}, 0.06f).Move(0, 0.44f, -0.05f).Paint(cherry, 0.3f);
    frame.Box({0.5f, 0.24f, 0.12f}, 0.05f).Move(0, 0.56f, -0.38f).Paint(cherry, 0.3f);
    // The camera eye at the front, and lamps fore and aft.
    frame.Sphere(0.2f, 10).Move(0, -0.12f, 0.86f).Paint(ink, 1);
    frame.Torus(0.19f, 0.04f, 12, 4).Turn(90, 0, 0).Move(0, -0.12f, 0.93f).Paint(white);
    for (const float side : {-1.0f, 1.0f}) {
        // The front is +z, so the butter lamps are at the nose and the cherry ones at the tail.
        frame.Sphere(0.07f, 6).Move(side * 0.35f, 0.08f, 0.85f).Paint(butter, 1);
        frame.Sphere(0.07f, 6).Move(side * 0.35f, 0.08f, -0.86f).Paint(cherry, 1);
    }
    // Skids.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-0.4f, 0.4f})
            frame.Sweep({{side * 0.3f, -0.25f, z}, {side * 0.55f, -0.7f, z}}, 0.04f, 5).Paint(steel);
        // The first point is 0.1 higher than the rest, which curls the front tip of the skid
        // upwards.
        frame
            .Sweep({{side * 0.55f, -0.62f, 0.78f}, {side * 0.55f, -0.72f, 0.6f}, {side * 0.55f, -0.72f, -0.7f}}, 0.05f,
                   6)
            .Paint(ink);
    }
    art.frame = Keep(frame);

    // One mesh serves all four rotors. Their speeds alternate in sign, so that neighbours turn
    // opposite ways.
    const MeshPtr blades = Rotor(0.7f, 2, 0.16f, Mix(white, steel, 0.3f), gold);
    for (int i = 0; i < 4; ++i) {
        const float angle = glm::radians(45 + 90.0f * i);
        art.spinners.push_back(
            {blades, {reach * std::sin(angle), 0.36f, reach * std::cos(angle)}, Axis::up, i % 2 ? 1.6f : -1.6f});
    }
    art.seat = {0, 0.5f, -0.05f};
    art.eye = {0, 1.45f, 0.35f};
    art.size = {3.2f, 1.2f, 3.2f};
    art.wheelHeight = 0.75f;
    return art;
}

// wheelHeight comes from the skids: their centre line is at -1.15 and they are 0.07 thick in
// radius, which makes 1.22. The mast and the main rotor share the axis x = z = 0, so the rotor
// turns about the origin's vertical.
RideArt Helicopter() {
    RideArt art;
    MeshBuilder shell;
    // An open cabin: a round tub with a nose, a roof on four posts, a tail boom that tapers to the fin.
    shell.Box({1.5f, 0.85f, 2.3f}, 0.38f).Move(0, -0.4f, 0).Paint(white, 0.3f);
    shell.Sphere({0.74f, 0.45f, 0.8f}, 12).Move(0, -0.38f, 1.1f).Paint(white, 0.3f);
    shell.Box({1.3f, 0.14f, 1.5f}, 0.07f).Move(0, 1.25f, -0.05f).Paint(white, 0.3f);
    // The function gives the boom's radius along the path, from 0.34 at the cabin down to 0.14 at
    // the tail.
    shell
        .Sweep(
            {{0, -0.15f, -0.9f}, {0, 0.2f, -2.6f}, {0, 0.42f, -4.2f}}, [](float t) { return 0.34f - 0.2f * t; }, 10)
        .Paint(white, 0.3f);
    // The turn of +90 sends the outline's +x to -z, so here larger first coordinates lie nearer
    // the tail. The fin's foot thus runs back from z = -4.05 to -4.55.
    shell.Extrude({{0, 0}, {0.5f, 0}, {0.1f, 1.1f}, {-0.35f, 1.1f}}, 0.1f, 0.03f)
        .Turn(0, 90, 0)
        .Move(0, 0.35f, -4.05f)
        .Paint(white);
    art.shell = Keep(shell);

    MeshBuilder frame;
    // A bubble over the front of the cabin, below the rider's eyes.
    frame.Sphere({0.72f, 0.6f, 0.62f}, 12).Move(0, 0.02f, 0.9f).Paint(Mix(glass, white, 0.2f), 1);
    for (const float x : {-0.58f, 0.58f})
        for (const float z : {-0.7f, 0.62f})
            frame.Sweep({{x, -0.05f, z}, {x * 0.95f, 1.2f, z}}, 0.045f, 5).Paint(steel, 0.6f);
    frame.Box({1.56f, 0.1f, 2.36f}, 0.05f).Move(0, 0.02f, 0).Paint(cream);
    frame.Cylinder(0.1f, 0.36f, 8).Move(0, 1.3f, 0).Paint(steel, 0.7f);
    frame.Box({0.9f, 0.08f, 0.5f}, 0.03f).Move(0, -0.1f, 0.35f).Paint(ink);  // the dashboard
    frame.Cylinder(0.035f, 0.45f, 5).Turn(20, 0, 0).Move(0, -0.55f, 0.5f).Paint(ink);
    frame.Box({0.9f, 0.06f, 0.3f}, 0.02f).Move(0, 0.42f, -4.2f).Paint(gold);
    for (const float side : {-1.0f, 1.0f}) {
        // Navigation lamps: lime on the +x side and cherry on the -x side.
        frame.Sphere(0.08f, 6).Move(side * 0.76f, -0.3f, 0.6f).Paint(side > 0 ? lime : cherry, 1);
        for (const float z : {-0.6f, 0.7f})
            frame.Sweep({{side * 0.55f, -0.7f, z}, {side * 0.85f, -1.12f, z}}, 0.05f, 5).Paint(steel);
        frame
            .Sweep({{side * 0.85f, -0.95f, 1.55f}, {side * 0.85f, -1.15f, 1.25f}, {side * 0.85f, -1.15f, -1.2f}}, 0.07f,
                   6)
            .Paint(ink);
    }
    art.frame = Keep(frame);

    art.spinners = {{Rotor(3.0f, 4, 0.28f, Mix(white, steel, 0.35f), gold), {0, 1.72f, 0}, Axis::up, 1.8f},
                    {Propeller(0.55f, 2, Mix(white, steel, 0.35f), gold), {0.18f, 0.62f, -4.15f}, Axis::right, 4}};
    // Three flattened rings in place of separate blades. The outermost reaches 2.85 + 0.1 = 2.95,
    // just within the rotor's length of 3.0, and the golden middle is about the size of the
    // rotor's own cap, 0.28 * 0.9 = 0.25. A change to the main rotor's length or chord should be
    // matched here.
    MeshBuilder blur;
    for (const float radius : {1.2f, 2.1f, 2.85f})
        blur.Torus(radius, 0.1f, 28, 4).Scale({1, 0.25f, 1}).Paint(Mix(white, steel, 0.5f));
    blur.Sphere({0.25f, 0.16f, 0.25f}, 8).Paint(gold, 0.8f);
    art.blur = Keep(blur);
    art.seat = {0, -0.55f, 0.05f};
    art.eye = {0, 0.55f, 0.5f};
    art.size = {2.2f, 2.4f, 5.8f};
    art.wheelHeight = 1.22f;
    return art;
}

// The bodywork is the shell and takes the skin; wheels, seat, glass, wings and propeller ring keep
// their own paint. The tyres reach 0.25 + 0.11 = 0.36 from axles at y = -0.35, which gives the
// wheelHeight of 0.71.
RideArt FlyingCar() {
    RideArt art;
    MeshBuilder shell;
    // A rounded open-top roadster with four round mudguards.
    shell.Box({1.7f, 0.55f, 3.5f}, 0.24f).Move(0, -0.05f, 0).Paint(white, 0.5f);
    shell.Box({1.55f, 0.3f, 1.2f}, 0.14f).Move(0, 0.28f, 1.0f).Paint(white, 0.5f);
    shell.Box({1.55f, 0.3f, 0.9f}, 0.14f).Move(0, 0.28f, -1.25f).Paint(white, 0.5f);
    for (const float x : {-0.85f, 0.85f})
        for (const float z : {-1.15f, 1.15f}) shell.Sphere({0.3f, 0.32f, 0.58f}, 10).Move(x, 0.02f, z).Paint(white);
    art.shell = Keep(shell);

    MeshBuilder frame;
    for (const float x : {-0.9f, 0.9f})
        for (const float z : {-1.15f, 1.15f}) {
            frame.Torus(0.25f, 0.11f, 14, 6).Turn(0, 0, 90).Move(x, -0.35f, z).Paint(ink);
            frame.Cylinder(0.17f, 0.24f, 10, 0.04f)
                .Move(0, -0.12f, 0)
                .Turn(0, 0, 90)
                .Move(x, -0.35f, z)
                .Paint(white, 0.6f);
        }
    for (const float z : {-1.78f, 1.78f}) frame.Box({1.6f, 0.16f, 0.14f}, 0.06f).Move(0, -0.18f, z).Paint(steel, 0.8f);
    frame.Box({0.7f, 0.2f, 0.05f}, 0.03f).Move(0, 0.03f, 1.76f).Paint(steel, 0.8f);  // the grille
    // Five bars, from x = -0.24 to 0.24. Their centres are 0.03 ahead of the grille's plate, so
    // they stand out in front of it.
    for (int bar = -2; bar <= 2; ++bar) frame.Box({0.03f, 0.16f, 0.03f}).Move(bar * 0.12f, 0.03f, 1.79f).Paint(ink);
    for (const float side : {-1.0f, 1.0f}) {
        frame.Sphere({0.15f, 0.12f, 0.08f}, 8).Move(side * 0.55f, 0.12f, 1.73f).Paint(butter, 1);
        frame.Sphere({0.13f, 0.08f, 0.06f}, 8).Move(side * 0.6f, 0.12f, -1.74f).Paint(cherry, 1);
    }
    frame.Box({1.4f, 0.38f, 0.05f}, 0.03f).Turn(-28, 0, 0).Move(0, 0.6f, 0.35f).Paint(Mix(glass, white, 0.25f), 1);
    // The rail follows the edge of the glass: it goes back by 0.19 while rising 0.38, close to the
    // 28 degrees by which the windscreen leans. Tilt one and the other needs the same.
    frame.Sweep({{-0.72f, 0.4f, 0.45f}, {-0.72f, 0.78f, 0.26f}, {0.72f, 0.78f, 0.26f}, {0.72f, 0.4f, 0.45f}}, 0.035f, 5)
        .Paint(steel, 0.8f);
    // The seat inside, and the wheel in front of it.
    frame.Box({1.35f, 0.1f, 1.5f}, 0.04f).Move(0, 0.2f, -0.2f).Paint(cocoa);
    frame.Box({1.2f, 0.22f, 0.6f}, 0.08f).Move(0, 0.3f, -0.4f).Paint(cherry, 0.2f);
    frame.Box({1.2f, 0.32f, 0.16f}, 0.07f).Move(0, 0.46f, -0.68f).Paint(cherry, 0.2f);
    frame.Torus(0.17f, 0.035f, 12, 4).Turn(70, 0, 0).Move(0, 0.55f, 0.2f).Paint(ink);
    // Short swept wings with gold tips, a fin, and the pusher propeller's ring.
    for (const float side : {-1.0f, 1.0f}) {
        // One outline serves both wings. It is laid level, mirrored in x by the scale while its
        // root is still at x = 0, and then moved out to the body's side. Mirroring after the move
        // would flip the offset as well. The tip comes to 0.8 + 1.5 = 2.3, which is where the gold
        // cap sits and half of size.x.
        frame.Extrude({{0, 0.55f}, {1.5f, -0.15f}, {1.5f, -0.6f}, {0, -0.6f}}, 0.1f, 0.04f)
            .Turn(90, 0, 0)
            .Scale({side, 1, 1})
            .Move(side * 0.8f, 0.0f, -0.3f)
            .Paint(cream);
        frame.Sphere({0.12f, 0.1f, 0.32f}, 8).Move(side * 2.3f, 0.0f, -0.7f).Paint(gold, 0.6f);
    }
    // As with the helicopter's fin, the turn sends the outline's +x to the tail, so the foot runs
    // from z = -1.15 back to -1.95.
    frame.Extrude({{0, 0}, {0.8f, 0}, {0.15f, 0.9f}, {-0.15f, 0.9f}}, 0.1f, 0.03f)
        .Turn(0, 90, 0)
        .Move(0, 0.35f, -1.15f)
        .Paint(cream);
    // Low at the tail, so that the rider shows over it from behind.
    frame.Torus(0.4f, 0.07f, 18, 5).Turn(90, 0, 0).Move(0, 0.22f, -1.98f).Paint(gold, 0.5f);
    for (const float angle : {0.0f, 120.0f, 240.0f})
        frame.Box({0.04f, 0.4f, 0.04f}).Move(0, 0.2f, 0).Turn(0, 0, angle).Move(0, 0.22f, -1.98f).Paint(steel);
    art.frame = Keep(frame);

    // The propeller shares the ring's centre line at y = 0.22 and lies 0.04 behind it, clear of
    // the ring's middle plane where the three steel struts are.
    art.spinners = {{Propeller(0.34f, 3, Mix(white, steel, 0.3f), cherry), {0, 0.22f, -2.02f}, Axis::forward, 3}};
    art.seat = {0, 0.05f, -0.3f};
    art.eye = {0, 1.05f, -0.35f};
    art.size = {4.6f, 1.4f, 4.0f};
    art.wheelHeight = 0.71f;
    return art;
}

// Here the parts are split by movement: the saucer stays still as the frame, while the cup with
// its steering wheel and bench is one spinner. Anything meant to go round with the rider belongs
// in `cup`.
RideArt Teacup() {
    RideArt art;
    MeshBuilder saucer;
    // The saucer it hovers on, with a ring of bulbs round its rim and a glow underneath.
    saucer.Lathe({{0, -0.85f}, {1.2f, -0.85f}, {1.75f, -0.68f}, {1.85f, -0.56f}, {1.7f, -0.52f}, {0, -0.52f}}, 24)
        .Paint(white, 0.4f);
    saucer.Torus(1.78f, 0.05f, 28, 4).Move(0, -0.55f, 0).Paint(gold, 0.6f);
    // Sixteen bulbs at 22.5 degrees fill the circle, and an even number lets the two colours
    // alternate without a clash where the ring closes.
    for (int i = 0; i < 16; ++i)
        saucer.Sphere(0.09f, 8).Move(0, -0.62f, 1.82f).Turn(0, 22.5f * i, 0).Paint(i % 2 ? pink : butter, 1);
    saucer.Torus(0.8f, 0.1f, 20, 5).Move(0, -0.86f, 0).Paint(Mix(butter, white, 0.5f), 1);
    art.frame = Keep(saucer);
    // There is nothing to tint, so whoever draws the rides must expect an empty shell.
    art.shell = nullptr;

    MeshBuilder cup;
    // Thick walls: up the outside, over the rim and down the inside.
    cup.Lathe({{0, -0.52f},
               {0.75f, -0.52f},
               {1.1f, -0.3f},
               {1.32f, 0.15f},
               {1.42f, 0.62f},
               {1.36f, 0.7f},
               {1.27f, 0.6f},
               {1.18f, 0.15f},
               {0.95f, -0.22f},
               {0, -0.25f}},
              24)
        .Paint(pink, 0.5f);
    cup.Torus(1.4f, 0.06f, 28, 4).Move(0, 0.66f, 0).Paint(gold, 0.7f);
    cup.Torus(1.33f, 0.05f, 28, 4).Move(0, 0.25f, 0).Paint(white);
    cup.Torus(1.2f, 0.04f, 28, 4).Move(0, -0.12f, 0).Paint(gold, 0.7f);
    cup.Torus(0.33f, 0.09f, 14, 6).Turn(90, 0, 0).Turn(0, 90, 0).Move(1.55f, 0.25f, 0).Paint(pink, 0.5f);
    // The wheel in the middle that the rider turns, and her bench.
    cup.Cylinder(0.09f, 0.6f, 8).Move(0, -0.25f, 0.25f).Paint(steel, 0.7f);
    cup.Torus(0.3f, 0.05f, 14, 4).Turn(-20, 0, 0).Move(0, 0.38f, 0.25f).Paint(gold, 0.7f);
    cup.Box({1.5f, 0.35f, 0.5f}, 0.08f).Move(0, -0.08f, -0.72f).Paint(lilac, 0.2f);
    // The cup is modelled about the y axis already, so its place is the origin and it turns about
    // its own middle.
    art.spinners = {{Keep(cup), {0, 0, 0}, Axis::up, 0.16f}};

    art.seat = {0, 0.1f, -0.62f};
    art.eye = {0, 1.9f, -0.1f};  // above the rider, who goes round beneath it
    art.size = {3.4f, 1.6f, 3.4f};
    art.wheelHeight = 0.85f;
    return art;
}

/// A round pad painted on the apron, with a ring round its edge and a star in the middle.
Mesh PadMesh(float radius) {
    // The layers are stacked in small steps: the disc's top is at 0.02, the ring is centred at
    // 0.025 and the star is placed at 0.03. If they shared a height, their surfaces would fight
    // for the same pixels. The ring is flattened to a fifth, so a tube of 0.12 rises by only
    // 0.024.
    MeshBuilder mesh;
    mesh.Cylinder(radius, 0.02f, 28).Paint(Mix(butter, white, 0.45f));
    mesh.Torus(radius - 0.25f, 0.12f, 28, 4).Scale({1, 0.2f, 1}).Move(0, 0.025f, 0).Paint(white);
    mesh.Extrude(Outline::Star(radius * 0.32f, radius * 0.14f), 0.02f).Turn(90, 0, 0).Move(0, 0.03f, 0).Paint(orange);
    return mesh.Build();
}

/// A flat colour, which tints the white of the shell.
TexturePtr Flat(Assets& assets, const std::string& name, Color color) {
    // The colour is not part of the stored name, so callers have to pass a different name for each
    // colour they want.
    return assets.Get(name, [color] { return Texture(Bitmap(2, 2, color)); });
}

/// Gores round the envelope in two colours, with a band round its middle.
TexturePtr Gores(Assets& assets, const std::string& name, Color one, Color other, Color band) {
    return assets.Get(name, [=] {
        // Ten gores of 8 pixels make the texture 80 wide. The count has to stay even: the last
        // gore then has the other colour from the first, and the pattern carries on where the
        // texture meets itself.
        constexpr int gores = 10, width = gores * 8, height = 32;
        Bitmap stripes(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // With a height of 32 the limits are 12.8 and 16, so the band covers rows 13, 14
                // and 15.
                const bool banded = y >= height * 0.4f && y < height * 0.5f;
                const bool seam = x % 8 == 0;
                // Seams are tested first and so run through the band too. Away from both, x / 8 is
                // the gore's number, and its parity picks the colour: x = 12 is in gore 1 and gets
                // `other`.
                stripes.At(x, y) = seam ? Mix(one, other, 0.5f) : banded ? band : (x / 8) % 2 ? other : one;
            }
        Texture texture(std::move(stripes));
        texture.repeats = true;
        return texture;
    });
}

}  // namespace

const RideArt& RideArtOf(Assets& assets, RideLook look) {
    // The makers stand in the order of RideLook's values, since the look's number is the index. A
    // maker out of place would give a ride the wrong shape, while RideSkins, which goes by name,
    // would still colour it as the right one.
    static constexpr RideArt (*makers[])() = {Balloon, Drone, Helicopter, FlyingCar, Teacup};
    return *assets.Get("ride " + std::to_string(static_cast<int>(look)),
                       [look] { return makers[static_cast<int>(look)](); });
}

MeshPtr RidePadMesh(Assets& assets) {
    return assets.Get("ride pad", [] { return PadMesh(3.4f); });
}

std::vector<TexturePtr> RideSkins(Assets& assets, RideLook look) {
    std::vector<TexturePtr> skins;
    // Appends one flat texture for each colour, numbered from 0 in the order listed, as in "drone
    // skin 0". The prefix keeps one ride's names apart from another's, so it has to be unique.
    const auto flats = [&](const char* ride, std::initializer_list<Color> colors) {
        int i = 0;
        for (const Color color : colors) skins.push_back(Flat(assets, fmt::format("{} skin {}", ride, i++), color));
    };
    // The balloon needs patterned textures and assigns its list outright, while the other skinned
    // rides add plain colours through `flats`. The teacup leaves the list empty, so callers can't
    // count on a first skin being there.
    switch (look) {
        case RideLook::Balloon:
            skins = {Gores(assets, "balloon skin 0", pink, white, gold),
                     Gores(assets, "balloon skin 1", sky, butter, cherry),
                     Gores(assets, "balloon skin 2", lime, white, violet),
                     Gores(assets, "balloon skin 3", violet, gold, white)};
            break;
        case RideLook::Drone: flats("drone", {lime, blue, pink, orange}); break;
        case RideLook::Helicopter: flats("heli", {cherry, sky, butter, teal}); break;
        case RideLook::FlyingCar: flats("flycar", {teal, pink, gold, lilac}); break;
        case RideLook::Teacup: break;
    }
    return skins;
}
