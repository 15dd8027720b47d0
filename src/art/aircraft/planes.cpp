/*
 * Builds five aircraft out of simple shapes and hands each out as a PlaneArt. The helpers at the
 * top shape single parts, turning flat outlines and lathe profiles into a frame where the nose
 * points to +z. Each maker gathers the fixed parts in one builder and bakes it with Keep as the
 * body, so a fixed part has to be added before that call. The moving parts are baked on their own
 * about a hinge or hub, and the maker records the place that puts them back on the body.
 * PlaneArtOf picks the maker by the look's number and stores the result in Assets under a name
 * made from that number.
 */
#include "art/aircraft/planes.h"

#include "art/mesh_builder.h"
#include "art/palette.h"

using namespace Palette;

namespace {

using Piece = MeshBuilder::Piece;

/// A round body along z, from (z, radius) points listed from the tail forwards.
Piece Fuselage(MeshBuilder& mesh, const std::vector<Vec2>& stations, int segments = 14) {
    // Lathe spins (radius, height) points round y, so each pair is swapped here: the station
    // {-3.0f, 0} becomes the point (0, -3.0). The quarter turn about x then carries +y to +z,
    // which puts the last station at the nose. A station of radius 0 at either end closes the body
    // there.
    std::vector<Vec2> profile;
    profile.reserve(stations.size());
    for (const Vec2 station : stations) profile.emplace_back(station.y, station.x);
    return mesh.Lathe(profile, segments).Turn(90, 0, 0);
}

/// A flat shape lying level, from an (x, z) outline seen from above.
Piece Slab(MeshBuilder& mesh, const std::vector<Vec2>& outline, float thickness, float bevel = 0.03f) {
    // The outline is extruded in the x-y plane, and the turn about x carries its second coordinate
    // from y to z, so larger values lie nearer the nose.
    return mesh.Extrude(outline, thickness, bevel).Turn(90, 0, 0);
}

/// A flat shape standing up along z, from a (z, y) outline seen from the left.
Piece Upright(MeshBuilder& mesh, const std::vector<Vec2>& outline, float thickness, float bevel = 0.03f) {
    // The turn of -90 about y carries the outline's first coordinate from x to +z and leaves
    // heights alone. A turn of +90 would point the front of the same outline at the tail.
    return mesh.Extrude(outline, thickness, bevel).Turn(0, -90, 0);
}

/// Both wings at once: a tapered planform of this span, with the leading edge swept back by `sweep`.
Piece Wing(MeshBuilder& mesh, float span, float rootChord, float tipChord, float sweep, float thickness) {
    // With the airliner's figures (root 2.6, tip 1.0, sweep 2.0) the leading edge runs from 1.3 at
    // the middle to -1.5 at the tip, and the trailing edge from -1.3 to -2.5. The extra points at
    // 92% of the half span lie 0.05 further forward than the tip, which softens its front corner.
    const float half = span / 2;
    return Slab(mesh,
                {{-half, -sweep + tipChord * 0.5f},
                 {-half * 0.92f, -sweep + tipChord * 0.5f + 0.05f},
                 {0, rootChord * 0.5f},
                 {half * 0.92f, -sweep + tipChord * 0.5f + 0.05f},
                 {half, -sweep + tipChord * 0.5f},
                 {half, -sweep - tipChord * 0.5f},
                 {0, -rootChord * 0.5f},
                 {-half, -sweep - tipChord * 0.5f}},
                thickness, thickness * 0.45f);
}

// The tyre's ring and tube add up to `radius` (0.72 + 0.28), so the wheel reaches that far below
// `at`. Tyre and hub are made round y and then turned to put the axle along x. The hub cylinder
// stands on its base, so it is first lowered by half its height to sit centred in the tyre.
Piece Wheel(MeshBuilder& mesh, float radius, Vec3 at) {
    return mesh
        .Group([&] {
            mesh.Torus(radius * 0.72f, radius * 0.28f, 12, 6).Turn(0, 0, 90).Paint(ink);
            mesh.Cylinder(radius * 0.5f, radius * 0.42f, 8)
                .Move(0, -radius * 0.21f, 0)
                .Turn(0, 0, 90)
                .Paint(white, 0.5f);
        })
        .Move(at);
}

/// A leg down to a wheel, on both sides.
void Undercarriage(MeshBuilder& mesh, float track, float drop, float z, float wheel, Color leg) {
    // The leg slants out from 0.45 of the track to half of it, and the wheel sits another 0.06
    // outside its foot. The lowest point is thus `drop` plus `wheel` below the middle, and the
    // maker's wheelHeight has to agree: for the biplane 1.0 + 0.34 gives 1.34. Change them
    // together.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 top{side * track * 0.45f, 0, z}, axle{side * track / 2, -drop, z};
        mesh.Sweep({top, axle}, 0.05f, 5).Paint(leg);
        Wheel(mesh, wheel, axle + Vec3(side * 0.06f, 0, 0));
    }
}

MeshPtr Keep(MeshBuilder& mesh) { return std::make_shared<Mesh>(mesh.Build()); }

/// Blades round z. `count` of them, each this long.
MeshPtr Propeller(float length, int count, Color blade, Color spinner) {
    MeshBuilder mesh;
    // Deform comes first, while the blade is still centred on the origin: the width factor is 1.2
    // at y = 0 and 0.7 at y = ±length / 2. Only then is the blade moved up to put its root on the
    // hub, pitched 12 degrees about its own length, and turned to its place round z. Three blades
    // land at 0, 120 and 240 degrees.
    for (int i = 0; i < count; ++i)
        mesh.Box({0.16f, length, 0.05f}, 0.02f)
            .Deform([length](Vec3 p) { return Vec3(p.x * (1.2f - std::abs(p.y) / length), p.y, p.z); })
            .Move(0, length / 2, 0)
            .Turn(0, 12, 0)
            .Turn(0, 0, 360.0f * i / count)
            .Paint(blade, 0.4f);
    // The profile runs from 0.1 behind the hub to a point 0.24 ahead of it; the turn makes that
    // point face +z.
    mesh.Lathe({{0.16f, -0.1f}, {0.16f, 0.02f}, {0.1f, 0.16f}, {0, 0.24f}}, 10).Turn(90, 0, 0).Paint(spinner, 0.8f);
    return Keep(mesh);
}

// A ring covering 0.4 to 1.0 of `radius`. It is squashed to 8% while it still lies level, so the
// flattening is along the axis that the turn then brings to z.
MeshPtr Blur(float radius) {
    MeshBuilder mesh;
    mesh.Torus(radius * 0.7f, radius * 0.3f, 20, 4).Scale({1, 0.08f, 1}).Turn(90, 0, 0).Paint(Lerp(white, steel, 0.4f));
    return Keep(mesh);
}

/// The rudder: behind its hinge, `height` tall and `chord` deep.
MeshPtr Rudder(float height, float chord, Color color) {
    // The front edge stands at z = 0 and the rest lies at negative z, so a plain turn about y
    // swings the rudder on its hinge. The origin is the hinge's foot.
    MeshBuilder mesh;
    Upright(mesh, {{0, 0}, {0, height}, {-chord * 0.6f, height}, {-chord, height * 0.5f}, {-chord, 0.05f}}, 0.07f)
        .Paint(color);
    return Keep(mesh);
}

/// The elevator: behind its hinge, across the tail.
MeshPtr Elevator(float span, float chord, Color color) {
    // The outline is laid out behind a hinge along x, and the last turn then leaves the hinge
    // along z with the chord running to +x. A turn of +90 about y when it is placed brings the
    // chord back to -z, behind the tail.
    MeshBuilder mesh;
    Slab(mesh, {{-span / 2, 0}, {span / 2, 0}, {span / 2 - 0.1f, -chord}, {-span / 2 + 0.1f, -chord}}, 0.06f)
        .Paint(color)
        .Turn(0, -90, 0);
    return Keep(mesh);
}

/// A flap behind its hinge, running outwards: to -x on the left and +x on the right.
MeshPtr Flap(float length, float chord, Color color, float side) {
    MeshBuilder mesh;
    // Multiplying x by `side` mirrors the outline, which also flips the direction its points run
    // in. The right-hand one is reversed so that both go round the same way. The origin stays at
    // the inner end of the hinge.
    std::vector<Vec2> outline{{0, 0}, {side * length, 0}, {side * (length - 0.08f), -chord}, {0, -chord}};
    if (side > 0) std::ranges::reverse(outline);
    Slab(mesh, outline, 0.06f).Paint(color);
    return Keep(mesh);
}

// Fills in the two meshes only. The maker still has to set flapAt, since the hinge lies at a
// different spot on each wing.
void Flaps(PlaneArt& art, float length, float chord, Color color) {
    art.flap = Flap(length, chord, color, -1);
    art.flapRight = Flap(length, chord, color, 1);
}

// `z` is the line that fixed and moving parts share: the fin and tailplane end there and join
// `body`, while the rudder and elevator are separate meshes placed there. It must run before
// Keep(body), or the baked body lacks its fin. With the biplane's -2.9, the fin's foot reaches
// from -1.8 back to -2.9. The jet and the airliner have swept fins and build their tails by hand.
void Tail(PlaneArt& art, MeshBuilder& body, float z, float finHeight, float tailSpan, Color fin, Color surfaces) {
    Upright(body, {{z + 1.1f, 0}, {z + 0.25f, finHeight}, {z, finHeight}, {z, 0}}, 0.1f).Paint(fin);
    Slab(body,
         {{-tailSpan / 2, z + 0.05f}, {0, z + 0.7f}, {tailSpan / 2, z + 0.05f}, {tailSpan / 2, z}, {-tailSpan / 2, z}},
         0.08f)
        .Paint(fin);
    art.rudder = Rudder(finHeight, 0.45f, surfaces);
    art.rudderAt = {0, 0.05f, z};
    art.elevator = Elevator(tailSpan, 0.4f, surfaces);
    art.elevatorAt = {0, 0, z};
}

// Sets no propeller or blur, so code that draws a plane has to allow for their absence. There are
// no wheels either: wheelHeight repeats the depth of the keel, whose outline goes down to -0.5.
PlaneArt Paper() {
    PlaneArt art;
    MeshBuilder body;
    // A giant paper dart, folded down the middle.
    Slab(body,
         {{0, 2.4f}, {1.7f, -2.0f}, {1.0f, -2.0f}, {0.22f, -2.2f}, {-0.22f, -2.2f}, {-1.0f, -2.0f}, {-1.7f, -2.0f}},
         0.05f, 0.015f)
        .Deform([](Vec3 p) { return p + Vec3(0, std::abs(p.x) * 0.12f, 0); })
        .Paint(white);
    Upright(body, {{2.3f, 0}, {-2.1f, 0}, {-2.1f, -0.42f}, {-0.4f, -0.5f}}, 0.05f, 0.015f).Paint(cream);
    body.Box({0.03f, 0.02f, 4.5f}).Move(0, 0.035f, 0.1f).Paint(Lerp(cream, steel, 0.5f));
    // These decorations lie on the folded wing, so their heights depend on the Deform above. At x
    // = 0.75 the sheet is lifted by 0.75 * 0.12 = 0.09, and the stripe sits a little over that at
    // 0.12. A steeper fold would bury them.
    for (const float side : {-1.0f, 1.0f}) {
        body.Box({0.02f, 0.02f, 3.9f}).Turn(0, side * 19, 0).Move(side * 0.75f, 0.12f, 0.2f).Paint(pink);
        body.Sphere({0.28f, 0.02f, 0.28f}, 8).Move(side * 0.95f, 0.16f, -1.1f).Paint(sky);
        body.Sphere({0.13f, 0.022f, 0.13f}, 8).Move(side * 0.95f, 0.165f, -1.1f).Paint(butter);
    }
    // A little seat clipped on, for the doll.
    body.Box({0.5f, 0.1f, 0.5f}, 0.04f).Move(0, 0.07f, -0.45f).Paint(pink);
    body.Box({0.5f, 0.45f, 0.08f}, 0.04f).Move(0, 0.3f, -0.72f).Paint(pink);

    art.body = Keep(body);
    art.rudder = Rudder(0.45f, 0.35f, pink);
    art.rudderAt = {0, 0.02f, -1.75f};
    // As wide as the middle stretch of the tail edge, which runs from x = -0.22 to 0.22.
    art.elevator = Elevator(0.44f, 0.25f, cream);
    art.elevatorAt = {0, 0.02f, -2.05f};
    Flaps(art, 0.65f, 0.28f, cream);
    art.flapAt = {-1.0f, 0.11f, -1.85f};
    art.seat = {0, 0.12f, -0.45f};
    art.eye = {0, 1.25f, -0.2f};
    art.muzzle = {0, -0.2f, 2.5f};
    art.launcher = {-0.9f, -0.15f, 0.3f};
    art.size = {3.4f, 0.9f, 4.6f};
    art.wheelHeight = 0.5f;
    return art;
}

PlaneArt Biplane() {
    PlaneArt art;
    MeshBuilder body;
    Fuselage(body, {{-3.0f, 0}, {-2.9f, 0.12f}, {-1.0f, 0.42f}, {1.2f, 0.55f}, {2.0f, 0.55f}, {2.1f, 0}})
        .Paint(cherry, 0.6f);
    body.Torus(0.5f, 0.14f, 16, 6).Turn(90, 0, 0).Move(0, 0, 2.0f).Paint(steel, 0.8f);
    // Two wings with struts between them.
    Wing(body, 7.2f, 1.3f, 1.2f, 0, 0.14f).Move(0, -0.32f, 0.6f).Paint(cream);
    // The upper wing sits 0.15 ahead of the lower one, so the struts lean forward by 0.1 on their
    // way up. It is also the wider of the two, and its span gives size.x.
    Wing(body, 7.6f, 1.3f, 1.2f, 0, 0.14f).Move(0, 1.05f, 0.75f).Paint(cream);
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {0.2f, 1.1f}) {
            body.Sweep({{side * 2.6f, -0.3f, z}, {side * 2.7f, 1.05f, z + 0.1f}}, 0.05f, 5).Paint(wood);
            body.Sweep({{side * 0.45f, 0.3f, z}, {side * 0.5f, 1.05f, z + 0.1f}}, 0.04f, 5).Paint(wood);
        }
    for (const float side : {-1.0f, 1.0f}) body.Box({0.9f, 0.03f, 0.1f}).Move(side * 3.2f, -0.22f, 0.35f).Paint(gold);
    // The open cockpit with its little windscreen.
    body.Torus(0.34f, 0.06f, 12, 5).Move(0, 0.47f, -0.55f).Paint(cocoa);
    body.Box({0.55f, 0.3f, 0.04f}, 0.02f).Turn(-20, 0, 0).Move(0, 0.65f, 0.0f).Paint(glass, 1);
    Undercarriage(body, 1.8f, 1.0f, 1.1f, 0.34f, steel);
    body.Sphere(0.12f, 6).Move(0, -0.2f, -2.8f).Paint(ink);
    Tail(art, body, -2.9f, 1.0f, 2.4f, cherry, butter);

    art.body = Keep(body);
    art.propeller = Propeller(1.05f, 2, wood, cherry);
    art.blur = Blur(1.1f);
    art.propellerAt = {0, 0, 2.15f};
    Flaps(art, 1.5f, 0.35f, butter);
    // The hinge is on the upper wing: the same height of 1.05, and the rear edge at the middle is
    // 0.75 - 1.3 / 2 = 0.1.
    art.flapAt = {-1.9f, 1.05f, 0.1f};
    art.seat = {0, 0.05f, -0.55f};
    art.eye = {0, 0.85f, -0.1f};  // over the windscreen, under the top wing
    art.muzzle = {0.35f, 0.4f, 2.2f};
    art.launcher = {-2.0f, -0.55f, 0.6f};
    art.size = {7.6f, 1.8f, 5.6f};
    art.wheelHeight = 1.34f;
    return art;
}

// The wing is a rounded rectangle bent by Deform rather than a Wing. Slab has already laid it
// level, so y is up at that point: a tip 4.3 out rises by 0.30 and moves back by 0.26, before the
// whole wing is moved into place.
PlaneArt Fighter() {
    PlaneArt art;
    MeshBuilder body;
    Fuselage(body, {{-3.6f, 0}, {-3.5f, 0.14f}, {-1.5f, 0.5f}, {0.8f, 0.62f}, {2.5f, 0.55f}, {2.9f, 0.4f}, {3.0f, 0}})
        .Paint(sky, 0.6f);
    body.Torus(0.52f, 0.08f, 16, 5).Turn(90, 0, 0).Move(0, 0, 2.6f).Paint(butter, 0.6f);
    body.Torus(0.47f, 0.06f, 16, 5).Turn(90, 0, 0).Move(0, 0, -1.6f).Paint(white);
    // Rounded wings, low on the body.
    Slab(body, Outline::RoundedRectangle({8.6f, 1.7f}, 0.8f, 4), 0.2f, 0.08f)
        .Deform([](Vec3 p) { return p + Vec3(0, std::abs(p.x) * 0.07f, -std::abs(p.x) * 0.06f); })
        .Move(0, -0.35f, 0.5f)
        .Paint(sky, 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        body.Cylinder(0.38f, 0.03f, 12).Move(0, -0.25f + 0.03f, 0).Move(side * 3.0f, 0, 0.5f).Paint(white);
        body.Cylinder(0.24f, 0.035f, 12).Move(side * 3.0f, -0.22f + 0.03f, 0.5f).Paint(cherry);
    }
    // The bubble canopy.
    body.Sphere({0.42f, 0.42f, 0.95f}, 10).Move(0, 0.55f, -0.3f).Paint(glass, 1);
    body.Box({0.9f, 0.06f, 0.12f}, 0.02f).Move(0, 0.57f, 0.55f).Paint(white);
    Undercarriage(body, 2.4f, 1.05f, 0.9f, 0.32f, steel);
    body.Sphere(0.12f, 6).Move(0, -0.3f, -3.3f).Paint(ink);
    Tail(art, body, -3.5f, 1.1f, 2.6f, sky, butter);

    art.body = Keep(body);
    art.propeller = Propeller(1.1f, 3, steel, butter);
    art.blur = Blur(1.15f);
    // The same z as the fuselage's last station, so the hub sits on the tip of the nose.
    art.propellerAt = {0, 0, 3.0f};
    Flaps(art, 1.6f, 0.4f, butter);
    art.flapAt = {-2.2f, -0.3f, 0.0f};
    art.seat = {0, -0.3f, -0.35f};
    art.eye = {0, 1.2f, -0.8f};
    art.muzzle = {0, 0.1f, 3.3f};
    art.launcher = {-2.4f, -0.6f, 0.6f};
    art.size = {8.6f, 1.8f, 6.6f};
    art.wheelHeight = 1.37f;
    return art;
}

PlaneArt Jet() {
    PlaneArt art;
    MeshBuilder body;
    // Two stations share z = -4.2, which makes a flat rim from 0.42 to 0.5 round an open tail.
    Fuselage(body, {{-4.2f, 0.42f}, {-4.2f, 0.5f}, {-2.0f, 0.7f}, {1.0f, 0.7f}, {3.0f, 0.45f}, {4.6f, 0}})
        .Paint(white, 0.8f);
    // Fills the open tail: at z = -4.2 this piece has a radius of about 0.46, within the rim, and
    // it closes itself at -4.6.
    Fuselage(body, {{-4.6f, 0}, {-4.6f, 0.4f}, {-4.1f, 0.48f}}).Paint(ink, 0.8f);
    // The fuselage has narrowed to about 0.17 at z = 4.0, so a radius of 0.2 there covers it. The
    // tip ends 0.1 beyond the nose.
    body.Lathe({{0, 3.8f}, {0.2f, 4.0f}, {0, 4.7f}}, 8).Turn(90, 0, 0).Paint(violet, 1);
    // Swept delta wings, with a violet flash on each.
    Slab(body, {{-3.4f, -2.2f}, {-3.0f, -1.6f}, {-0.4f, 2.0f}, {0.4f, 2.0f}, {3.0f, -1.6f}, {3.4f, -2.2f}}, 0.18f,
         0.08f)
        .Move(0, -0.15f, -0.4f)
        .Paint(white, 0.6f);
    for (const float side : {-1.0f, 1.0f}) {
        // The flash takes the same Move as the wing and is 0.2 thick against the wing's 0.18, so
        // its faces don't lie in the same planes as the wing's.
        Slab(body, {{side * 1.2f, -0.2f}, {side * 2.6f, -1.9f}, {side * 1.8f, -1.9f}}, 0.2f, 0.04f)
            .Move(0, -0.15f, -0.4f)
            .Paint(violet);
        body.Sphere({0.3f, 0.36f, 0.8f}, 8).Move(side * 0.72f, -0.1f, 0.6f).Paint(white);
        body.Sphere({0.2f, 0.26f, 0.1f}, 8).Move(side * 0.72f, -0.1f, 1.38f).Paint(ink);
    }
    body.Sphere({0.42f, 0.4f, 1.3f}, 10).Move(0, 0.58f, 1.4f).Paint(Lerp(glass, violet, 0.25f), 1);
    // The main wheels reach 1.0 + 0.3 down and the nose wheel 1.0 + 0.26, so the main pair decides
    // wheelHeight.
    Undercarriage(body, 2.0f, 1.0f, 0.0f, 0.3f, steel);
    body.Sweep({{0, -0.5f, 2.6f}, {0, -1.0f, 2.6f}}, 0.05f, 5).Paint(steel);
    Wheel(body, 0.26f, {0, -1.0f, 2.6f});
    // A tall swept fin.
    Upright(body, {{-2.0f, 0.4f}, {-3.4f, 2.3f}, {-4.0f, 2.3f}, {-3.6f, 0.4f}}, 0.12f).Paint(violet);
    Slab(body, {{-1.9f, -3.5f}, {0, -2.5f}, {1.9f, -3.5f}, {1.9f, -3.9f}, {-1.9f, -3.9f}}, 0.1f).Paint(white);

    art.body = Keep(body);
    art.rudder = Rudder(1.5f, 0.45f, gold);
    art.rudderAt = {0, 0.7f, -3.6f};
    art.elevator = Elevator(3.6f, 0.4f, gold);
    art.elevatorAt = {0, 0, -3.9f};
    Flaps(art, 1.5f, 0.4f, gold);
    art.flapAt = {-1.6f, -0.15f, -2.1f};
    art.seat = {0, -0.05f, 1.2f};
    art.eye = {0, 1.3f, 0.6f};
    art.muzzle = {0.5f, 0.2f, 3.6f};
    art.launcher = {-2.2f, -0.5f, -0.8f};
    art.size = {6.8f, 1.8f, 9.2f};
    art.wheelHeight = 1.3f;
    return art;
}

PlaneArt Airliner() {
    PlaneArt art;
    MeshBuilder body;
    Fuselage(body, {{-6.0f, 0}, {-5.9f, 0.25f}, {-4.0f, 0.95f}, {3.8f, 1.0f}, {5.2f, 0.8f}, {5.9f, 0.35f}, {6.0f, 0}},
             16)
        .Paint(white, 0.7f);
    for (const float side : {-1.0f, 1.0f})
        body.Box({0.06f, 0.12f, 7.6f}, 0.02f).Move(side * 0.99f, 0.02f, 0.3f).Paint(blue);
    // Nine windows a side in steps of 0.8 run from z = -3.2 to 3.2.
    for (int i = 0; i < 9; ++i)
        for (const float side : {-1.0f, 1.0f})
            body.Sphere({0.05f, 0.16f, 0.13f}, 6).Move(side * 0.97f, 0.3f, -3.2f + i * 0.8f).Paint(glass, 1);
    body.Box({1.1f, 0.25f, 0.5f}, 0.1f).Turn(-25, 0, 0).Move(0, 0.55f, 5.25f).Paint(Lerp(glass, ink, 0.3f), 1);
    Wing(body, 11.5f, 2.6f, 1.0f, 2.0f, 0.22f).Move(0, -0.55f, 0.4f).Paint(Lerp(white, steel, 0.4f));
    for (const float side : {-1.0f, 1.0f}) {
        // The pod's profile has no point of radius 0, so its ends are open. The ink disc at z =
        // 1.52 stands just ahead of the front edge at 0.5 + 1.0 and masks the hollow.
        Fuselage(body, {{-1.0f, 0.3f}, {-0.6f, 0.42f}, {0.9f, 0.45f}, {1.0f, 0.38f}}, 12)
            .Move(side * 2.6f, -1.05f, 0.5f)
            .Paint(pink, 0.6f);
        body.Cylinder(0.33f, 0.05f, 12).Turn(90, 0, 0).Move(side * 2.6f, -1.05f, 1.52f).Paint(ink);
        body.Box({0.12f, 0.4f, 0.9f}, 0.04f).Move(side * 2.6f, -0.75f, 0.5f).Paint(white);
    }
    Undercarriage(body, 2.6f, 1.3f, 0.2f, 0.36f, steel);
    body.Sweep({{0, -0.8f, 4.3f}, {0, -1.3f, 4.3f}}, 0.06f, 5).Paint(steel);
    Wheel(body, 0.3f, {0, -1.3f, 4.3f});
    Upright(body, {{-3.6f, 0.6f}, {-5.4f, 3.0f}, {-6.1f, 3.0f}, {-5.6f, 0.6f}}, 0.16f).Paint(pink);
    body.Sphere({0.09f, 0.5f, 0.5f}, 8).Move(0, 2.0f, -5.2f).Paint(white);
    Slab(body, {{-2.6f, -5.2f}, {0, -4.0f}, {2.6f, -5.2f}, {2.6f, -5.6f}, {-2.6f, -5.6f}}, 0.12f)
        .Move(0, 0.2f, 0)
        .Paint(pink);

    art.body = Keep(body);
    art.rudder = Rudder(2.0f, 0.5f, butter);
    art.rudderAt = {0, 0.9f, -5.8f};
    art.elevator = Elevator(5.0f, 0.45f, butter);
    // The rear edge of the tailplane, after its lift of 0.2.
    art.elevatorAt = {0, 0.2f, -5.6f};
    Flaps(art, 2.6f, 0.45f, butter);
    art.flapAt = {-2.4f, -0.52f, -1.9f};
    art.seat = {0, 0.05f, 4.6f};
    art.eye = {0, 0.75f, 5.0f};
    art.muzzle = {0, -0.6f, 6.2f};
    art.launcher = {-3.8f, -0.8f, 0};
    art.size = {11.5f, 2.4f, 12};
    art.wheelHeight = 1.66f;
    return art;
}

}  // namespace

const PlaneArt& PlaneArtOf(Assets& assets, PlaneLook look) {
    // Indexed by the look's number, so the order has to be that of PlaneLook, and a new look needs
    // its maker at the matching position.
    static constexpr PlaneArt (*makers[])() = {Paper, Biplane, Fighter, Jet, Airliner};
    // What comes back refers to the object that Assets holds under this name, so it is good only
    // for as long as Assets keeps it.
    return *assets.Get("plane " + std::to_string(static_cast<int>(look)),
                       [look] { return makers[static_cast<int>(look)](); });
}
