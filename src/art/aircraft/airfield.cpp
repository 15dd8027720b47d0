/*
 * Builds the airfield's props from boxes, cylinders, revolved profiles and curved surfaces, each
 * function returning a finished Model by value. Calls on a part are chained and their order
 * counts: a part that is moved and then turned swings round the model's axis, while one turned
 * first stays in place.
 */
#include "art/aircraft/airfield.h"

using namespace Palette;

namespace Airfield {

Model ControlTower() {
    Model tower;
    tower.AddBlock({}, {3.2f, 6, 3.2f}, cream, 0.12f);
    for (float y = 1.2f; y < 6; y += 1.6f)
        tower.detail.Box({0.9f, 0.7f, 0.08f}, 0.04f).Move(0, y, -1.62f).Paint(glass, 1);
    tower.body.Cylinder(2.5f, 0.3f, 12, 0.08f).Move(0, 6, 0).Paint(white);
    tower.body.Cylinder(2.2f, 1.8f, 12).Move(0, 6.3f, 0).Paint(glass, 1);
    // Each post is moved out to the glass radius of 2.2 and then turned, in steps of 45 degrees,
    // round the tower. It spans y 6.3 to 8.1, as the glass does, and so meets the roof.
    for (int i = 0; i < 8; ++i)
        tower.body.Box({0.1f, 1.8f, 0.1f}).Move(0, 7.2f, -2.2f).Turn(0, 45.0f * i, 0).Paint(white);
    tower.body.Lathe({{2.7f, 8.1f}, {2.7f, 8.3f}, {1.2f, 9.0f}, {0, 9.2f}}, 12).Paint(cherry, 0.5f);
    tower.body.Cylinder(0.05f, 1.2f, 4).Move(0, 9.1f, 0).Paint(steel);
    tower.body.Sphere(0.16f, 6).Move(0, 10.35f, 0).Paint(gold, 1);
    tower.footprint = 2.6f;
    return tower;
}

Model Windsock() {
    Model sock;
    sock.body.Cylinder(0.07f, 5, 6).Paint(white).Crease();
    sock.AddPost({}, 0.1f, 5);
    // Each ring starts at the radius the last one ended with: 0.42 to 0.36, then 0.36 to 0.30. It
    // lies 0.5 further along z and 0.07 lower, which makes the sock sag.
    for (int i = 0; i < 4; ++i)
        sock.body.Lathe({{0.42f - i * 0.06f, 0}, {0.36f - i * 0.06f, 0.5f}}, 10)
            .Turn(90, 0, 0)
            .Move(0.0f, 4.7f - i * 0.07f, 0.2f + i * 0.5f)
            .Paint(i % 2 ? white : orange);
    sock.footprint = 0.4f;
    return sock;
}

Model Cone() {
    Model cone;
    cone.body.Box({0.5f, 0.06f, 0.5f}, 0.02f).Move(0, 0.03f, 0).Paint(orange);
    cone.body.Lathe({{0.2f, 0.06f}, {0.05f, 0.7f}, {0, 0.72f}}, 8).Paint(orange, 0.5f);
    cone.body.Lathe({{0.14f, 0.28f}, {0.1f, 0.44f}}, 8).Paint(white);
    cone.footprint = 0.3f;
    return cone;
}

Model Hangar() {
    Model hangar;
    constexpr float width = 16, depth = 14, height = 7;
    hangar.body
        .Surface(12, 1,
                 [](float u, float v) {
                     // u sweeps the arch from x -8, over the top at y 7, to x 8.
                     const float angle = 180 * u;
                     return Vec3(-Cos(angle) * width / 2, Sin(angle) * height, (v - 0.5f) * depth);
                 })
        .Paint(sky);
    hangar.body
        .Surface(12, 1,
                 [](float u, float v) {
                     // Running the arc backwards flips the winding, so this lining, 0.2 inside the
                     // shell, faces the other way.
                     const float angle = 180 * (1 - u);
                     return Vec3(-Cos(angle) * (width / 2 - 0.2f), Sin(angle) * (height - 0.2f), (v - 0.5f) * depth);
                 })
        .Paint(cream);
    // The ring of radius 8 is stood upright first, then squashed by 7/8 to the roof's height of 7.
    for (float z : {-depth / 2, 0.0f, depth / 2})
        hangar.body.Torus(width / 2, 0.18f, 16, 5)
            .Turn(90, 0, 0)
            .Scale({1, height / (width / 2), 1})
            .Move(0, 0, z)
            .Paint(white);
    hangar.body.Extrude(Outline::Arc(width / 2, 0, 180, 12), 0.3f)
        .Scale({1, height / (width / 2), 1})
        .Move(0, 0, depth / 2)
        .Paint(cream);
    hangar.AddSolid({0, height / 2, depth / 2}, {width, height, 0.3f});
    for (const float side : {-1.0f, 1.0f}) hangar.AddSolid({side * width / 2, 2, 0}, {0.4f, 4, depth});
    hangar.footprint = 0;
    return hangar;
}

}  // namespace Airfield
