/*
 * Builds a bicycle as four meshes, so that the bars, a wheel and the pedals can turn while the
 * frame stays still. The frame is laid out in the bicycle's own space, but the bars and the crank
 * set are built about the points they turn on, so a caller has to place them at `head` and
 * `crank`. The positions in the header tie the pieces together: moving one there reshapes the
 * meshes that meet at it.
 */
#include "art/vehicles/bicycle.h"

#include "art/mesh_builder.h"
#include "art/palette.h"
#include "art/vehicles/mudguard.h"

using namespace Palette;

namespace BicycleArt {

namespace {

const Color paint = mint.Shaded(0.92f), trim = white, rubber = ink.Shaded(1.3f);
// Centre of the wheel whose axle lies at that z; its height is the wheel's radius, which rests the
// tyre on y = 0.
Vec3 Hub(float z) { return {0, wheelRadius, z}; }

}  // namespace

MeshPtr FrameMesh(Assets& assets) {
    return assets.Get("bicycle frame", [] {
        MeshBuilder mesh;
        const Vec3 seatPost = seat + Vec3(0, -0.08f, 0.02f), rear = Hub(-axle);
        for (const auto& [from, to] : {std::pair{head, crank}, std::pair{head, seatPost}, std::pair{seatPost, crank}})
            mesh.Sweep({from, to}, 0.03f, 6).Paint(paint, 0.6f);
        for (const float side : {-1, 1}) {
            mesh.Sweep({crank + Vec3(side * 0.05f, 0, 0), rear + Vec3(side * 0.06f, 0, 0)}, 0.018f, 5)
                .Paint(paint, 0.6f);
            mesh.Sweep({seatPost + Vec3(side * 0.04f, 0, 0), rear + Vec3(side * 0.06f, 0, 0)}, 0.018f, 5)
                .Paint(paint, 0.6f);
        }
        mesh.Sphere({0.1f, 0.045f, 0.16f}, 10).Move(seat + Vec3(0, 0.02f, 0)).Paint(pink, 0.4f);
        mesh.Cylinder(0.05f, 0.1f, 10).Turn(0, 0, 90).Move(crank).Paint(steel, 0.8f);
        // The back mudguard and a little reflector.
        mesh.Sweep(MudguardLine(rear, wheelRadius + 0.05f, 40, 140), 0.035f, 5).Scale({1.5f, 1, 1}).Paint(trim, 0.5f);
        mesh.Sphere({0.035f, 0.035f, 0.015f}, 6).Move(rear + Vec3(0, 0.3f, -0.32f)).Paint(cherry, 1);
        return mesh.Build();
    });
}

MeshPtr HandlebarMesh(Assets& assets) {
    return assets.Get("bicycle handlebar", [] {
        MeshBuilder mesh;
        // The front hub as seen from `head`: (0, -0.53, 0.1). The fork rakes forward by that much
        // and still meets the front wheel when the bars turn.
        const Vec3 hub = Hub(axle) - head;
        mesh.Sweep({{0.05f, 0, 0}, hub + Vec3(0.05f, 0, 0)}, 0.018f, 5).Paint(paint, 0.6f).Mirror();
        mesh.Sweep({{0, 0, 0}, {0, 0.1f, 0}}, 0.022f, 6).Paint(steel, 0.8f);
        mesh.Sweep({{0, 0.1f, 0}, {0.12f, 0.12f, -0.03f}, grip}, 0.018f, 6).Paint(steel, 1).Mirror();
        mesh.Cylinder(0.025f, 0.09f, 8).Turn(0, 0, 90).Move(grip + Vec3(0.02f, 0, 0)).Paint(pink, 0.3f).Mirror();
        // A wicker basket in front, and a bell.
        mesh.Lathe({{0.13f, -0.12f}, {0.15f, -0.12f}, {0.17f, 0.04f}, {0.15f, 0.05f}, {0.13f, -0.1f}}, 10)
            .Scale({1.1f, 1, 0.8f})
            .Move(0, 0.02f, 0.2f)
            .Paint(wood, 0.2f)
            .Crease(0.7f);
        mesh.Sphere({0.03f, 0.025f, 0.03f}, 6).Move(0.12f, 0.15f, -0.02f).Paint(gold, 1);
        return mesh.Build();
    });
}

MeshPtr WheelMesh(Assets& assets) {
    return assets.Get("bicycle wheel", [] {
        MeshBuilder mesh;
        mesh.Torus(wheelRadius - 0.025f, 0.025f, 20, 6).Paint(rubber, 0.1f);
        mesh.Torus(wheelRadius - 0.05f, 0.01f, 20, 4).Paint(white, 0.8f);
        mesh.Cylinder(0.035f, 0.08f, 8).Paint(steel, 0.9f);
        // Each bar spans the whole wheel, so eight of them, 180 / 8 = 22.5 degrees apart, show as
        // sixteen spokes.
        for (int spoke = 0; spoke < 8; ++spoke)
            mesh.Box({0.008f, 0.008f, 2 * (wheelRadius - 0.05f)}).Turn(0, 22.5f * spoke, 0).Paint(steel, 0.8f);
        // The parts are laid flat about y. This turn points the axle along x, and a part added
        // after it would stay flat.
        mesh.All().Turn(0, 0, 90);
        return mesh.Build();
    });
}

MeshPtr CrankMesh(Assets& assets) {
    return assets.Get("bicycle crank", [] {
        MeshBuilder mesh;
        mesh.Cylinder(0.09f, 0.02f, 14, 0.005f).Turn(0, 0, 90).Move(0.07f, 0, 0).Paint(steel, 0.9f);
        for (const float side : {-1, 1}) {
            // `side` flips the height as well, so the right pedal ends at y = -0.14 and the left
            // at 0.14, half a turn apart.
            const Vec3 end{side * 0.09f, side * -crankLength, 0};
            mesh.Sweep({{side * 0.09f, 0, 0}, end}, 0.014f, 5).Paint(steel, 0.9f);
            mesh.Box({0.09f, 0.025f, 0.06f}, 0.008f).Move(end + Vec3(side * 0.05f, 0, 0)).Paint(rubber);
        }
        return mesh.Build();
    });
}

}  // namespace BicycleArt
