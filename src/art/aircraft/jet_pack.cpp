/*
 * Models the jet pack, its flame and the stand that displays it. Pack lays the pack out round the
 * origin for both the pack's own mesh and the stand, and leaves the straps off on the stand. Each
 * public function hands the assets a key and a function that builds the item. The flame's mesh and
 * material belong together, as the mesh's colours carry the transparency that the material blends.
 */
#include "art/aircraft/jet_pack.h"

#include "art/mesh_builder.h"
#include "art/palette.h"

using namespace Palette;

namespace {

/// Tanks, back plate, fins and straps, round the origin.
void Pack(MeshBuilder& mesh, bool straps) {
    mesh.Box({0.2f, 0.27f, 0.045f}, 0.02f).Move(0, 0.07f, -0.13f).Paint(steel, 0.6f);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 0.075f;
        // A tank: a can with a red nose and a gold band, and a nozzle under it.
        mesh.Lathe({{0, -0.1f}, {0.05f, -0.095f}, {0.058f, -0.07f}, {0.058f, 0.16f}, {0.05f, 0.19f}, {0, 0.19f}}, 12)
            .Move(x, 0, -0.2f)
            .Paint(white, 0.9f);
        // Starts at radius 0.05 and height 0.19, on the can's upper rim, so no gap shows between
        // them.
        mesh.Lathe({{0.05f, 0.19f}, {0.04f, 0.22f}, {0.018f, 0.245f}, {0, 0.25f}}, 12)
            .Move(x, 0, -0.2f)
            .Paint(cherry, 0.6f);
        mesh.Lathe({{0.022f, -0.1f}, {0.032f, -0.1f}, {0.038f, -0.13f}, {0.038f, -0.13f}, {0.03f, -0.13f}}, 10)
            .Move(x, 0, -0.2f)
            .Paint(ink, 0.5f);
        mesh.Torus(0.059f, 0.012f, 12, 4).Move(x, 0.02f, -0.2f).Paint(gold, 0.8f);
        // A little fin on the outside of each tank.
        mesh.Extrude({{0, -0.08f}, {0.07f, -0.1f}, {0.07f, -0.05f}, {0, 0.06f}}, 0.012f, 0.004f)
            .Turn(0, 90, 0)
            .Move(x + side * 0.055f, -0.02f, -0.2f)
            .Paint(cherry, 0.4f);
        // The path runs from the plate over y 0.175 to the front at z 0.118, while the factors 0.9
        // to 1.1 spread x from 0.0675 to 0.0825. The sign of x mirrors it for the other side.
        if (straps)
            mesh.Sweep({{x * 0.9f, 0.15f, -0.12f},
                        {x * 0.95f, 0.175f, -0.04f},
                        {x, 0.15f, 0.06f},
                        {x * 1.05f, 0.06f, 0.118f},
                        {x * 1.1f, -0.03f, 0.112f}},
                       0.012f, 4)
                .Paint(cocoa, 0.2f);
    }
    // A dial on the plate, between the tanks.
    mesh.Cylinder(0.03f, 0.012f, 10).Turn(90, 0, 0).Move(0, 0.14f, -0.16f).Paint(gold, 0.9f);
}

}  // namespace

MeshPtr JetPackMesh(Assets& assets) {
    return assets.Get("jet pack", [] {
        MeshBuilder mesh;
        Pack(mesh, true);
        return mesh.Build();
    });
}

MeshPtr JetFlameMesh(Assets& assets) {
    return assets.Get("jet flame", [] {
        MeshBuilder mesh;
        // The top is at y 0 and the tip at y -1, so a scale in y lengthens the flame without
        // moving its top.
        mesh.Lathe({{0, -1}, {0.03f, -0.75f}, {0.07f, -0.35f}, {0.06f, -0.1f}, {0.035f, 0}, {0, 0}}, 8)
            .Gradient(Color::Hex(0xff5a10).WithAlpha(0.15f), Color::Hex(0xffd040).WithAlpha(0.95f));
        mesh.Lathe({{0, -0.45f}, {0.035f, -0.25f}, {0.03f, -0.05f}, {0, 0}}, 8).Paint(Color::Hex(0xfffbe0));
        return mesh.Build();
    });
}

MaterialPtr JetFlameMaterial(Assets& assets) {
    // Blending makes the gradient's alphas of 0.15 and 0.95 show. Unlit, the flame keeps its
    // colours in shade.
    return assets.Get("jet flame", [] { return Material{.blend = Blend::Alpha, .lit = false, .doubleSided = true}; });
}

MeshPtr JetPackStandMesh(Assets& assets) {
    return assets.Get("jet pack stand", [] {
        MeshBuilder mesh;
        // A launch pad with lights round its rim, and a rack that holds the pack at the height of her back.
        mesh.Cylinder(1.1f, 0.1f, 24, 0.04f).Paint(blue, 0.3f).Crease();
        mesh.Cylinder(0.85f, 0.02f, 24).Move(0, 0.1f, 0).Paint(white);
        // Smaller than the white disc and 0.005 thicker, so white shows as a ring from 0.7 to 0.85
        // and the two tops do not coincide.
        mesh.Cylinder(0.7f, 0.025f, 24).Move(0, 0.1f, 0).Paint(blue, 0.3f);
        // Each bar is shifted sideways, turned 40 degrees its own way and only then moved 0.3
        // along z, so the pair forms an arrow. Turning last would swing the bars apart.
        for (const float side : {-1.0f, 1.0f})
            mesh.Box({0.14f, 0.03f, 0.5f})
                .Move(side * 0.09f, 0.11f, 0)
                .Turn(0, side * 40, 0)
                .Move(0, 0, 0.3f)
                .Paint(butter);
        // Ten lamps 36 degrees apart close the circle, and an even count keeps the two colours
        // alternating across the join.
        for (int i = 0; i < 10; ++i)
            mesh.Sphere(0.055f, 6).Move(0, 0.11f, 0.98f).Turn(0, 36.0f * i, 0).Paint(i % 2 ? gold : cherry, 0.9f);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Cylinder(0.035f, 1.0f, 8).Move(side * 0.22f, 0.1f, -0.45f).Paint(steel, 0.6f);
            mesh.Sphere(0.05f, 6).Move(side * 0.22f, 1.12f, -0.45f).Paint(cherry, 0.6f);
        }
        mesh.Box({0.5f, 0.05f, 0.06f}, 0.015f).Move(0, 0.95f, -0.45f).Paint(steel, 0.6f);
        mesh.Box({0.5f, 0.05f, 0.06f}, 0.015f).Move(0, 0.62f, -0.45f).Paint(steel, 0.6f);
        // The pack is scaled before it is moved, so the offset is not enlarged: the tanks' centres
        // at z -0.2 land at -0.2 * 1.4 - 0.2 = -0.48, close to the rack at -0.45.
        mesh.Group([&] { Pack(mesh, false); }).Scale(1.4f).Move(0, 0.72f, -0.2f);
        return mesh.Build();
    });
}
