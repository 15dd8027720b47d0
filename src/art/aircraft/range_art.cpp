/*
 * Makes the meshes of the target range: the turret and its debris, missiles, bullets, crates,
 * rocks and toy blocks. The functions in the unnamed namespace only add shapes to a builder they
 * are given; the public ones pair such a function with a name and let Assets store the built mesh
 * under it. Shapes without parameters go through Made, while those that depend on a kind or colour
 * call Assets themselves and work that number into the name.
 */
#include "art/aircraft/planes.h"
#include "art/mesh_builder.h"
#include "art/palette.h"

using namespace Palette;

namespace {

// `make` is a plain function pointer, so a lambda that captures a kind or colour can't be passed
// here; such meshes call assets.Get directly. The name identifies the mesh, so two shapes must not
// share one.
MeshPtr Made(Assets& assets, const std::string& name, void (*make)(MeshBuilder&)) {
    return assets.Get(name, [make] {
        MeshBuilder mesh;
        make(mesh);
        return mesh.Build();
    });
}

/// A squat toy tank body on fat wheels: the launcher sits on top at 1.6 m.
void TurretBase(MeshBuilder& mesh) {
    mesh.Lathe({{0, 0.45f}, {1.5f, 0.45f}, {1.7f, 0.7f}, {1.6f, 1.25f}, {1.2f, 1.5f}, {0, 1.55f}}, 14)
        .Paint(Lerp(cherry, cocoa, 0.25f), 0.4f);
    mesh.Torus(1.62f, 0.1f, 18, 5).Move(0, 0.95f, 0).Paint(gold, 0.6f);
    // Each wheel is built at the origin with its axle along x, moved out to 1.35 and only then
    // turned about y, so the axle points away from the middle. The six stand at 30, 90 and so on
    // up to 330 degrees. Turning before moving would put them all in one spot.
    for (int i = 0; i < 6; ++i) {
        const float angle = 60.0f * i + 30;
        mesh.Group([&] {
                mesh.Torus(0.3f, 0.16f, 10, 5).Turn(0, 0, 90).Paint(ink);
                mesh.Cylinder(0.22f, 0.1f, 8).Move(0, -0.05f, 0).Turn(0, 0, 90).Paint(steel);
            })
            .Move(1.35f, 0.42f, 0)
            .Turn(0, angle, 0);
    }
}

/// The launcher: two tubes either side of a domed head that looks along +z.
void TurretLauncher(MeshBuilder& mesh) {
    // The head is centred on the origin, so the launcher turns and tilts about the head's middle.
    mesh.Sphere({0.8f, 0.6f, 0.8f}, 10).Paint(Lerp(cherry, pink, 0.3f), 0.6f);
    mesh.Sphere({0.32f, 0.22f, 0.1f}, 8).Move(0, 0.2f, 0.72f).Paint(ink, 1);
    mesh.Sphere(0.09f, 5).Move(0.08f, 0.26f, 0.79f).Paint(white);
    for (const float side : {-1.0f, 1.0f}) {
        // The cylinder starts at its base, so after the turn and the move the tube runs from z =
        // -0.5 to 1.0. The gold ring marks that front end and has to follow if the length changes.
        mesh.Cylinder(0.2f, 1.5f, 10, 0.04f).Turn(90, 0, 0).Move(side * 0.85f, 0, -0.5f).Paint(steel, 0.7f);
        mesh.Torus(0.2f, 0.05f, 10, 4).Turn(90, 0, 0).Move(side * 0.85f, 0, 1.0f).Paint(gold);
    }
}

void Beacon(MeshBuilder& mesh) {
    mesh.Cylinder(0.05f, 0.9f, 5).Paint(steel);
    // The lamp's underside is at 1.0 - 0.22 = 0.78, below the mast's top at 0.9, so there is no
    // gap between them.
    mesh.Sphere(0.22f, 8).Move(0, 1.0f, 0).Paint(gold, 1);
    mesh.Torus(0.3f, 0.05f, 10, 4).Move(0, 1.0f, 0).Paint(cherry);
}

void Shard(MeshBuilder& mesh) { mesh.Box({0.7f, 0.4f, 0.6f}, 0.1f).Paint(Lerp(cherry, cocoa, 0.25f)); }
void Cog(MeshBuilder& mesh) { mesh.Extrude(Outline::Star(0.4f, 0.3f, 8), 0.15f, 0.03f).Paint(gold, 0.6f); }
// Lowered by half its length to centre it on the origin, so that it tumbles about its middle.
void Tube(MeshBuilder& mesh) { mesh.Cylinder(0.2f, 1.0f, 8, 0.04f).Move(0, -0.5f, 0).Paint(steel, 0.7f); }

void PlayerMissile(MeshBuilder& mesh) {
    mesh.Lathe({{0, -0.5f}, {0.09f, -0.45f}, {0.1f, 0.3f}, {0, 0.55f}}, 8).Turn(90, 0, 0).Paint(white, 0.8f);
    mesh.Lathe({{0.1f, 0.3f}, {0, 0.55f}}, 8).Turn(90, 0, 0).Paint(cherry, 0.8f);
    for (int i = 0; i < 4; ++i)
        mesh.Box({0.02f, 0.2f, 0.22f}).Move(0, 0.15f, -0.38f).Turn(0, 0, 90.0f * i).Paint(cherry);
}

void EnemyMissile(MeshBuilder& mesh) {
    mesh.Lathe({{0, -0.5f}, {0.1f, -0.45f}, {0.11f, 0.3f}, {0, 0.5f}}, 8).Turn(90, 0, 0).Paint(ink, 0.6f);
    // The extra 45 degrees sets the fins in an X, where the player's missile has them in an
    // upright cross.
    for (int i = 0; i < 4; ++i)
        mesh.Box({0.02f, 0.22f, 0.22f}).Move(0, 0.16f, -0.38f).Turn(0, 0, 90.0f * i + 45).Paint(orange);
}

void Bullet(MeshBuilder& mesh) { mesh.Sphere({0.07f, 0.07f, 0.35f}, 5).Paint(gold, 1); }

/// A floating crate with a sign on it: a fuel can, rounds or a missile.
void Crate(MeshBuilder& mesh, Color color, int sign) {
    mesh.Box({1.4f, 1.4f, 1.4f}, 0.18f).Paint(color, 0.5f);
    for (const float side : {-1.0f, 1.0f})
        for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
            // The loops visit the four upright faces. The box's faces are 0.7 from the middle, so
            // 0.71 puts the sign's centre just outside.
            const Vec3 at = axis * (0.71f * side);
            switch (sign) {
                // The scale is 0.1 along the face's axis and 1 across it, which flattens the ball
                // to a disc of half thickness 0.042. It has to come before the move, or the offset
                // would shrink too.
                case 0: mesh.Sphere({0.42f, 0.42f, 0.42f}, 8).Scale(Vec3(1) - axis * 0.9f).Move(at).Paint(white); break;
                case 1:
                    // Swapping axis.z and axis.x spreads the three rounds across the face: along x
                    // on the front and back, along z on the sides.
                    for (const float x : {-0.3f, 0.0f, 0.3f})
                        mesh.Cylinder(0.09f, 0.7f, 6)
                            .Move(0, -0.35f, 0)
                            .Move(at + Vec3(axis.z * x, 0, axis.x * x))
                            .Paint(gold);
                    break;
                default: mesh.Cylinder(0.13f, 0.9f, 6).Move(0, -0.45f, 0).Move(at).Paint(white); break;
            }
        }
    mesh.Torus(0.75f, 0.08f, 16, 5).Move(0, 0.72f, 0).Paint(white);
}

void Rock(MeshBuilder& mesh, int kind) {
    // `kind` changes both size and bumps: kind 0 starts with half-widths 3.0 by 2.2 by 2.6, kind 2
    // with 5.0 by 3.4 by 2.6. The sine and cosine shift with it too, scaling points by between
    // 0.75 and 1.25. Nothing is random, so a kind comes out the same each time.
    mesh.Sphere({3.0f + kind, 2.2f + kind * 0.6f, 2.6f}, 8)
        .Deform([kind](Vec3 p) {
            const float bump = 0.25f * std::sin(p.x * 1.7f + kind) * std::cos(p.z * 1.3f - kind);
            return p * (1 + bump) + Vec3(0, 0.6f, 0);
        })
        .Gradient(Lerp(stone, cocoa, 0.35f), stone)
        .Crease(0.7f);
    // The smaller boulder moves out with `kind`, to stay near the end of the longer rock.
    mesh.Sphere({1.6f, 1.0f, 1.4f}, 6).Move(2.5f + kind, 0.3f, 1.2f).Paint(Lerp(stone, cocoa, 0.2f)).Crease(0.75f);
}

void Block(MeshBuilder& mesh, Color color) {
    mesh.Box({1.8f, 1.8f, 1.8f}, 0.16f).Paint(color, 0.4f);
    for (const float side : {-1.0f, 1.0f})
        mesh.Extrude(Outline::Star(0.55f, 0.25f, 5), 0.06f).Move(0, 0, side * 0.91f).Paint(white);
}

}  // namespace

MeshPtr TurretBaseMesh(Assets& assets) { return Made(assets, "turret base", TurretBase); }
MeshPtr TurretLauncherMesh(Assets& assets) { return Made(assets, "turret launcher", TurretLauncher); }

MeshPtr TurretPieceMesh(Assets& assets, int kind) {
    static constexpr void (*pieces[])(MeshBuilder&) = {Shard, Cog, Tube};
    // The remainder is taken in the name as well, so kinds 1 and 4 share one mesh. `kind` must not
    // be negative, as the remainder would then be a negative index.
    return Made(assets, "turret piece " + std::to_string(kind % 3), pieces[kind % 3]);
}

MeshPtr BeaconMesh(Assets& assets) { return Made(assets, "turret beacon", Beacon); }

MeshPtr MissileMesh(Assets& assets, bool enemy) {
    return enemy ? Made(assets, "enemy missile", EnemyMissile) : Made(assets, "missile", PlayerMissile);
}

MeshPtr BulletMesh(Assets& assets) { return Made(assets, "bullet", Bullet); }

MeshPtr PickupMesh(Assets& assets, int kind) {
    return assets.Get("pickup " + std::to_string(kind), [kind] {
        MeshBuilder mesh;
        static constexpr Color colours[] = {orange, teal, violet};
        // Colour and sign repeat together every three kinds: 0 is orange with a disc, 1 teal with
        // three rounds, 2 violet with a single tube. `kind` must be zero or more.
        Crate(mesh, colours[kind % 3], kind % 3);
        return mesh.Build();
    });
}

MeshPtr RockMesh(Assets& assets, int kind) {
    return assets.Get("range rock " + std::to_string(kind), [kind] {
        MeshBuilder mesh;
        Rock(mesh, kind);
        return mesh.Build();
    });
}

MeshPtr ToyBlockMesh(Assets& assets, int colour) {
    return assets.Get("toy block " + std::to_string(colour), [colour] {
        static constexpr Color colours[] = {pink, butter, mint, sky, lilac, coral};
        MeshBuilder mesh;
        // Colours wrap round after six, so 7 gives butter again; negative numbers are not allowed.
        Block(mesh, colours[colour % 6]);
        return mesh.Build();
    });
}
