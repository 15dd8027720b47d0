/*
 * Builds the coin as one mesh from a gold disc, an orange ring and a star, the last two standing
 * out from both faces.
 */
#include "art/vehicles/coin.h"

#include "art/mesh_builder.h"
#include "art/palette.h"

using namespace Palette;

MeshPtr CoinMesh(Assets& assets) {
    return assets.Get("coin", [] {
        MeshBuilder mesh;
        mesh.Lathe({{0, -0.06f}, {0.36f, -0.06f}, {0.42f, -0.03f}, {0.42f, 0.03f}, {0.36f, 0.06f}, {0, 0.06f}}, 20)
            .Turn(90, 0, 0)
            .Paint(gold, 0.8f);
        // The ring is turned first, so the stretch runs through the coin's thickness: 0.025 * 2.6
        // = 0.065, 5 mm proud of the face at 0.06.
        mesh.Torus(0.36f, 0.025f, 20, 5).Turn(90, 0, 0).Scale({1, 1, 2.6f}).Paint(orange, 0.8f);
        mesh.Extrude(Outline::Star(0.22f, 0.1f), 0.14f, 0.02f).Paint(butter, 1);
        return mesh.Build();
    });
}
