/*
 * Builds the furnishings of a home as `Model` values, drawing their shapes into the `detail` mesh
 * and adding plain boxes or posts as colliders where asked. Pieces that have a front turn it
 * towards -z and keep their backs at +z. Most stand on y = 0 at their middle, while the picture
 * and the bunting are centred on the place where they hang. The small helpers supply legs, flat
 * panels and taps, and `tableHeight` and `highChairSeat` set the heights that several pieces are
 * built around. Nothing is shared between calls, so the order of building is free.
 */
#include "art/town/furniture.h"

#include "art/town/plants.h"
#include "art/town/street_furniture.h"

using namespace Palette;

namespace Furniture {

namespace {

void AddLegs(MeshBuilder& mesh, Vec2 spread, float height, Color color) {
    // The spread is the full distance between legs, not half of it. Each leg widens from 0.035 at
    // the foot to 0.065 at the top.
    for (const Vec2 corner : Outline::Rectangle(spread))
        mesh.Lathe({{0.035f, 0}, {0.065f, height}}, 5).Move(corner.x, 0, corner.y).Paint(color).Crease();
}

/// A flat panel on a front that faces -z.
MeshBuilder::Piece AddPanel(MeshBuilder& mesh, Vec2 size, Vec3 centre, Color color, float gloss = 0) {
    // The corner radius follows the shorter side, so narrow panels stay well formed: 0.72 by 0.58
    // gets 0.116. The panel has no thickness, so callers must place it slightly in front of the
    // surface behind it. The piece is returned so that they can go on to mirror or recolour it.
    return mesh.Polygon(Outline::RoundedRectangle(size, std::min(size.x, size.y) * 0.2f, 2))
        .Move(centre)
        .Paint(color, gloss);
}

void AddTap(MeshBuilder& mesh, Vec3 foot) {
    // The spout rises from its foot and bends over towards -z, so a tap belongs at the back edge
    // of its basin.
    mesh.Sweep(Outline::Spline({{0, 0, 0}, {0, 0.22f, 0}, {0, 0.3f, -0.12f}, {0, 0.2f, -0.22f}}, 2), 0.03f, 5)
        .Move(foot)
        .Paint(gold, 0.9f);
}

}  // namespace

Model Table(Vec2 size, Color cloth) {
    Model table;
    // The legs are set in 0.15 from each edge, and they end 0.04 above the underside of the top,
    // so the joint is hidden inside it. A `size` of 0.3 or less would leave no spread for them.
    AddLegs(table.detail, size - 0.3f, tableHeight - 0.1f, wood);
    table.detail.Box({size.x, 0.14f, size.y}, 0.05f).Move(0, tableHeight - 0.07f, 0).Paint(white);
    // The cloth is a flat patch, lifted by 0.006 so that it does not flicker against the top.
    table.detail.Patch(Outline::RoundedRectangle(size - 0.22f, 0.1f, 2)).Move(0, tableHeight + 0.006f, 0).Paint(cloth);
    table.AddSolid({0, tableHeight / 2, 0}, {size.x, tableHeight, size.y});
    return table;
}

Model Chair(Color paint) {
    Model chair;
    AddLegs(chair.detail, {0.4f, 0.4f}, 0.38f, white);
    chair.detail.Box({0.56f, 0.1f, 0.56f}, 0.04f).Move(0, 0.41f, 0).Paint(paint);
    chair.detail.Extrude(Outline::Heart(0.62f, 14), 0.07f).Move(0, 0.7f, 0.25f).Paint(paint);
    // The collider stops at 0.5, around the height of the seat, and leaves out the heart-shaped
    // back.
    chair.AddSolid({0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    return chair;
}

Model HighChair(Color paint) {
    Model chair;
    MeshBuilder& mesh = chair.detail;
    for (const Vec2 corner : Outline::Rectangle({0.5f, 0.5f}))
        mesh.Lathe({{0.04f, 0}, {0.03f, highChairSeat}}, 5).Move(corner.x, 0, corner.y).Paint(white).Crease();
    mesh.Box({0.46f, 0.04f, 0.46f}, 0.02f).Move(0, 0.2f, 0).Paint(white);
    // `highChairSeat` is the upper surface of the seat, hence the shift down by half its 0.08
    // thickness. The back, the arms and the collider are measured from the same constant.
    mesh.Box({0.48f, 0.08f, 0.48f}, 0.04f).Move(0, highChairSeat - 0.04f, 0).Paint(paint);
    mesh.Extrude(Outline::Heart(0.5f, 14), 0.06f).Move(0, highChairSeat + 0.22f, 0.22f).Paint(paint);
    for (const float side : {-1, 1})
        mesh.Box({0.05f, 0.05f, 0.36f}, 0.02f).Move(side * 0.22f, highChairSeat + 0.16f, 0).Paint(white);
    chair.AddSolid({0, highChairSeat / 2, 0}, {0.5f, highChairSeat, 0.5f});
    return chair;
}

Model KitchenCounter() {
    Model counter;
    MeshBuilder& mesh = counter.detail;
    counter.AddBlock({}, {4.4f, 0.8f, 0.9f}, mint);
    mesh.Box({4.55f, 0.1f, 1}, 0.04f).Move(0, 0.83f, 0).Paint(white, 0.4f);
    for (const float x : {-1.7f, -0.85f, 0.0f}) {
        // The front of the counter is at z = -0.45, so doors at -0.46 and knobs at -0.48 each lie
        // in front of what is behind them.
        AddPanel(mesh, {0.72f, 0.58f}, {x, 0.4f, -0.46f}, Lerp(mint, white, 0.55f));
        mesh.Sphere(0.045f, 5).Move(x + 0.24f, 0.56f, -0.48f).Paint(pink);
    }
    AddPanel(mesh, {1.2f, 0.62f}, {1.35f, 0.4f, -0.46f}, coral);
    // The oven window needs to be in front of its door, at -0.475 against -0.46, or the two would
    // fight for the same depth.
    AddPanel(mesh, {0.9f, 0.32f}, {1.35f, 0.36f, -0.475f}, butter, 1);
    mesh.Patch(Outline::RoundedRectangle({1, 0.55f}, 0.15f, 2)).Move(-1.2f, 0.89f, -0.05f).Paint(water, 1);
    AddTap(mesh, {-1.2f, 0.88f, 0.32f});
    // The copy is taken after the paint and then moved, so the second hotplate keeps the colour
    // and lands at x = 1.65. The pot below stands on the first one.
    mesh.Patch(Outline::Circle(0.24f, 10)).Move(1.05f, 0.89f, 0).Paint(ink).Copy().Move(0.6f, 0, 0);
    mesh.Lathe({{0.2f, 0}, {0.26f, 0.12f}, {0.18f, 0.3f}, {0.03f, 0.35f}, {0.05f, 0.42f}, {0, 0.45f}}, 9)
        .Move(1.05f, 0.89f, 0)
        .Paint(cherry, 0.7f);
    return counter;
}

Model Fridge() {
    Model fridge;
    fridge.AddBlock({}, {1.15f, 2, 0.95f}, sky, 0.16f);
    // A thin strip 0.01 in front of the fridge is enough to suggest the gap between its two doors.
    AddPanel(fridge.detail, {1, 0.025f}, {0, 1.3f, -0.485f}, blue);
    for (const float height : {1.0f, 1.55f})
        fridge.detail.Box({0.06f, 0.3f, 0.1f}).Move(-0.34f, height, -0.5f).Paint(white);
    fridge.detail.Polygon(Outline::Star(0.13f, 0.06f)).Move(0.15f, 1.6f, -0.485f).Paint(gold);
    return fridge;
}

Model Shelves(Color paint) {
    constexpr Color jars[] = {cherry, gold, teal, violet, orange};
    Model shelves;
    MeshBuilder& mesh = shelves.detail;
    shelves.AddBlock({0, 0, 0.3f}, {1.9f, 2.1f, 0.1f}, paint);
    shelves.AddBlock({}, {1.9f, tableHeight, 0.7f}, paint);
    // Only the right-hand upright is described; `Mirror` adds its twin at x = -0.91.
    mesh.Box({0.08f, 1.4f, 0.4f}).Move(0.91f, 1.4f, 0.12f).Paint(white).Mirror();
    for (const float height : {1.45f, 2.1f}) mesh.Box({1.95f, 0.07f, 0.44f}).Move(0, height, 0.12f).Paint(white);
    // The count must match the `jars` array. `i % 2 * 0.1f` takes the remainder first, so heights
    // alternate between 0.26 and 0.36, and the tallest jar ends at 1.84, clear of the upper shelf.
    for (int i = 0; i < 5; ++i)
        mesh.Cylinder(0.11f, 0.26f + i % 2 * 0.1f, 6, 0.04f).Move(i * 0.33f - 0.66f, 1.48f, 0.1f).Paint(jars[i], 0.6f);
    AddPanel(mesh, {0.78f, 0.48f}, {0.44f, 0.35f, -0.36f}, white).Mirror();
    return shelves;
}

Model Sofa(Color cloth) {
    Model sofa;
    MeshBuilder& mesh = sofa.detail;
    sofa.AddBlock({}, {2.6f, 0.34f, 1}, cloth, 0.1f);
    sofa.AddBlock({0, 0, 0.42f}, {2.6f, 1.1f, 0.36f}, cloth, 0.17f);
    // The arm, the seat cushion and the heart cushion are each built on the +x side only and
    // mirrored, so a change to one side reaches both.
    mesh.Box({0.36f, 0.72f, 1.1f}, 0.17f).Move(1.3f, 0.36f, 0).Paint(cloth).Crease().Mirror();
    mesh.Box({1.1f, 0.22f, 0.8f}, 0.1f).Move(0.56f, 0.42f, -0.12f).Paint(Lerp(cloth, white, 0.4f)).Mirror();
    mesh.Extrude(Outline::Heart(0.55f, 12), 0.18f, 0.06f)
        .Turn(18, 15, 0)
        .Move(0.75f, 0.75f, 0.1f)
        .Paint(butter)
        .Mirror();
    return sofa;
}

Model Television() {
    Model set;
    MeshBuilder& mesh = set.detail;
    set.AddBlock({}, {2, 0.5f, 0.7f}, wood);
    mesh.Box({1.6f, 1.1f, 0.45f}, 0.14f).Move(0, 1.05f, 0).Paint(coral, 0.4f);
    AddPanel(mesh, {1.3f, 0.82f}, {0, 1.05f, -0.235f}, glass, 1).Gradient(mint, blue);
    // Three layers stack towards the viewer: the case at -0.225, the screen at -0.235 and the star
    // at -0.25.
    mesh.Polygon(Outline::Star(0.27f, 0.13f)).Move(0, 1.05f, -0.25f).Paint(gold);
    // The aerial starts at 1.58, just inside the top of the case at 1.6, and its mirror image
    // completes the V.
    mesh.Sweep({{0, 1.58f, 0}, {0.32f, 2.05f, 0}}, 0.016f, 4).Paint(steel).Mirror();
    return set;
}

Model FloorLamp() {
    Model lamp;
    lamp.detail.Lathe({{0.26f, 0}, {0.04f, 0.1f}, {0.03f, 1.5f}}, 7).Paint(white);
    // The profile begins and ends on the axis, which closes the shade below and above.
    lamp.detail.Lathe({{0, 1.5f}, {0.42f, 1.4f}, {0.42f, 1.4f}, {0.22f, 1.9f}, {0, 1.9f}}, 10).Gradient(gold, cream);
    // The post is much slimmer than the 0.42 shade, so one can step in under its edge.
    lamp.AddPost({}, 0.15f, 1.9f);
    return lamp;
}

Model PottedPlant() {
    Model plant;
    plant.detail.Lathe({{0.2f, 0}, {0.3f, 0.42f}, {0.34f, 0.44f}, {0.32f, 0.54f}, {0, 0.5f}}, 8).Paint(coral).Crease();
    // The order of the moves makes the fan: a leaf is first raised so that its lower end is near
    // the origin, then tilted by 24 degrees and turned about that point, and only then lifted into
    // the pot. Five turns of 72 degrees fill the circle.
    for (int i = 0; i < 5; ++i)
        plant.detail.Sphere({0.15f, 0.45f, 0.05f}, 5)
            .Move(0, 0.4f, 0)
            .Turn(24, i * 72, 0)
            .Move(0, 0.48f, 0)
            .Gradient(pine, lime);
    plant.AddPost({}, 0.3f, 1);
    return plant;
}

Model Rug(Vec2 size, Color outer, Color inner) {
    Model rug;
    int ring = 0;
    // Each ring is 0.06 smaller in radius and 0.006 higher than the one before, so all three stay
    // visible: radii 0.5, 0.44 and 0.38. The colours must therefore go from the outside in. The
    // circle is 1 across before scaling, so `size` is the rug's full width and length.
    for (const Color color : {outer, white, inner}) {
        rug.detail.Patch(Outline::Circle(0.5f - ring * 0.06f, 20))
            .Scale({size.x, 1, size.y})
            .Move(0, 0.01f + ring * 0.006f, 0)
            .Paint(color);
        ++ring;
    }
    return rug;
}

// The parameter `sky` hides the palette colour of the same name inside this function.
Model Picture(Color sky, Color motif) {
    Model picture;
    // The frame is centred on the origin, so the picture has to be placed by its middle. Its front
    // is at -0.05, with the panel and then the heart in front of it.
    picture.detail.Box({1, 0.85f, 0.1f}).Paint(gold, 0.5f);
    AddPanel(picture.detail, {0.84f, 0.69f}, {0, 0, -0.06f}, sky);
    picture.detail.Polygon(Outline::Heart(0.45f, 12)).Move(0, 0, -0.072f).Paint(motif);
    return picture;
}

Model Bathtub() {
    Model tub;
    MeshBuilder& mesh = tub.detail;
    AddLegs(mesh, {1.3f, 0.55f}, 0.25f, gold);
    // The wall goes up the outside, over the lip and down the inside, but stops at a height of 0.6
    // without an inner floor. The stretch by 1.9 in x turns the round bowl into a long tub.
    mesh.Lathe({{0, 0.12f}, {0.42f, 0.16f}, {0.56f, 0.45f}, {0.58f, 0.7f}, {0.65f, 0.76f}, {0.56f, 0.8f}, {0.5f, 0.6f}},
               14)
        .Scale({1.9f, 1, 1})
        .Paint(white, 0.7f)
        .Crease(0.85f);
    // The water covers the open inside of the tub. Its radius of 0.53 lies between the inner wall,
    // about 0.518 at this height, and the outer one, about 0.576, so its edge is buried in the
    // wall. It takes the same stretch as the tub; change one and the other must follow.
    mesh.Patch(Outline::Circle(0.53f, 14)).Scale({1.9f, 1, 1}).Move(0, 0.66f, 0).Paint(water, 1);
    // The foam looks random but is the same every time: the radii cycle through 0.11, 0.15 and
    // 0.19, and the sine scatters the bubbles by up to 0.22 to either side.
    for (int i = 0; i < 6; ++i)
        mesh.Sphere(0.11f + i % 3 * 0.04f, 6).Move(0.3f + i * 0.1f, 0.72f, Sin(i * 130) * 0.22f).Paint(white, 0.8f);
    AddTap(mesh, {0, 0.78f, 0.56f});
    tub.Add(Street::Duck(), At({-0.4f, 0.62f, 0}, -40, 0.7f));
    tub.AddSolid({0, 0.4f, 0}, {2.2f, 0.8f, 1.15f});
    return tub;
}

Model Washstand() {
    Model stand;
    stand.detail
        .Lathe({{0.25f, 0}, {0.13f, 0.2f}, {0.14f, 0.55f}, {0.44f, 0.72f}, {0.46f, 0.84f}, {0.38f, 0.84f}, {0, 0.7f}},
               10)
        .Paint(white, 0.7f)
        .Crease();
    AddTap(stand.detail, {0, 0.82f, 0.36f});
    stand.detail.Torus(0.42f, 0.05f, 12, 4).Turn(90, 0, 0).Move(0, 1.65f, 0.46f).Paint(gold, 0.7f);
    // The glass lies 0.01 in front of the centre of its ring, and shares the ring's radius so that
    // the rim covers its edge.
    stand.detail.Polygon(Outline::Circle(0.42f, 12)).Move(0, 1.65f, 0.45f).Paint(glass, 1).Gradient(glass, white);
    stand.AddPost({}, 0.4f, 0.9f);
    return stand;
}

Model Crib() {
    Model crib;
    MeshBuilder& mesh = crib.detail;
    mesh.Box({1.5f, 0.2f, 0.85f}, 0.07f).Move(0, 0.36f, 0).Paint(sky);
    // The end board is drawn facing z, turned a quarter to close the end of the crib, and mirrored
    // to the other end.
    mesh.Extrude(Outline::RoundedRectangle({0.95f, 1.05f}, 0.25f), 0.08f)
        .Turn(0, 90, 0)
        .Move(0.78f, 0.52f, 0)
        .Paint(white)
        .Crease()
        .Mirror();
    for (const float z : {-0.43f, 0.43f}) {
        mesh.Box({1.5f, 0.06f, 0.06f}).Move(0, 0.85f, z).Paint(blush);
        // Seven bars to a side, from x = -0.57 to 0.57, run from 0.3, within the mattress, up to
        // the rail.
        for (int bar = -3; bar <= 3; ++bar)
            mesh.Lathe({{0.02f, 0.3f}, {0.02f, 0.85f}}, 4).Move(bar * 0.19f, 0, z).Paint(white);
    }
    // A blanket folded at the foot, and a star to watch over whoever sleeps here.
    mesh.Box({0.24f, 0.07f, 0.8f}, 0.03f).Move(0.58f, 0.49f, 0).Paint(blush).Crease(0.9f);
    // The trim is slightly thicker and higher than the blanket, so it shows 0.0075 above it
    // instead of sharing its surface.
    mesh.Box({0.04f, 0.075f, 0.8f}, 0.01f).Move(0.5f, 0.495f, 0).Paint(white);
    mesh.Extrude(Outline::Star(0.14f, 0.065f), 0.05f).Move(-0.78f, 1.18f, 0).Paint(gold, 0.6f);
    // The solid ends at 0.46, level with the top of the mattress, so whatever lies in the crib
    // rests at the right height.
    crib.AddSolid({0, 0.23f, 0}, {1.6f, 0.46f, 0.9f});
    return crib;
}

Model Bed() {
    Model bed;
    bed.AddBlock({}, {1.5f, 0.42f, 2.3f}, white, 0.1f);
    // The cover is 0.1 wider than the mattress and hangs over both sides. It ends at z = 0.4,
    // which leaves the pillow at the +z end uncovered.
    bed.detail.Box({1.6f, 0.34f, 1.6f}, 0.14f).Move(0, 0.38f, -0.4f).Paint(pink).Crease(0.9f);
    bed.detail.Box({0.9f, 0.2f, 0.5f}, 0.1f).Move(0, 0.5f, 0.75f).Paint(cream);
    bed.detail.Extrude(Outline::Heart(1.9f, 18), 0.14f, 0.04f).Move(0, 0.7f, 1.17f).Paint(lilac);
    return bed;
}

Model Tent() {
    Model tent;
    Street::AddStripedCanopy(tent.detail, {{1.25f, 0}, {1.15f, 1.45f}, {1.3f, 1.42f}, {0.5f, 2}, {0, 2.6f}}, 12, violet,
                             cream);
    // The wall leans in by 0.1 over a height of 1.45, which is close to 4 degrees. The doorway
    // gets the same lean and starts just outside the wall's 1.25, so it stays in front all the way
    // up.
    tent.detail.Polygon({{-0.52f, 0}, {0.52f, 0}, {0.3f, 0.8f}, {0, 1.35f}, {-0.3f, 0.8f}})
        .Turn(4, 0, 0)
        .Move(0, 0, -1.27f)
        .Gradient(ink, violet.Shaded(0.6f));
    tent.detail.Extrude(Outline::Star(0.22f, 0.1f), 0.06f).Move(0, 2.7f, 0).Paint(gold, 0.7f);
    tent.AddPost({}, 1.05f, 2.2f);
    return tent;
}

Model Piano() {
    Model piano;
    MeshBuilder& mesh = piano.detail;
    piano.AddBlock({0, 0, 0.15f}, {1.7f, 1.3f, 0.5f}, cherry, 0.08f);
    mesh.Box({1.7f, 0.16f, 0.45f}, 0.05f).Move(0, 0.6f, -0.28f).Paint(cherry, 0.5f);
    // Ten white keys, 0.15 apart, are centred on the piano, from x = -0.675 to 0.675.
    for (int key = 0; key < 10; ++key) {
        mesh.Patch(Outline::Rectangle({0.135f, 0.34f})).Move(key * 0.15f - 0.675f, 0.69f, -0.29f).Paint(white);
        // A black key sits half a step to the right of its white one. Counting from C, keys 2 and
        // 6 of each seven are E and B, which have none after them, so the blacks fall in the usual
        // groups of two and three.
        if (key % 7 != 2 && key % 7 != 6 && key < 9)
            mesh.Box({0.07f, 0.05f, 0.2f}).Move(key * 0.15f - 0.6f, 0.71f, -0.21f).Paint(ink);
    }
    AddPanel(mesh, {0.6f, 0.38f}, {0, 1, -0.11f}, cream);
    return piano;
}

Model CatBasket() {
    Model basket{.footprint = 1.2f};
    basket.detail.Torus(0.72f, 0.2f, 12, 6).Move(0, 0.2f, 0).Paint(wood).Crease();
    // The cushion is a flattened ball that fills the hole of the ring, its top at 0.3 and so below
    // the rim at 0.4.
    basket.detail.Sphere({0.7f, 0.2f, 0.7f}, 10).Move(0, 0.1f, 0).Paint(blush);
    basket.detail.Sphere(0.2f, 8).Move(0.15f, 0.45f, 0.1f).Paint(blue);
    return basket;
}

Model ToyChest() {
    // The trim, the lid and the toys take their heights from this size, but the toys' places
    // across the chest are fixed numbers. The lid is shifted so that its hinge edge is on the
    // origin before it is turned, and only then moved to the top of the back; turning it about its
    // middle would pull it off the hinge.
    constexpr Vec3 size{1.1f, 0.52f, 0.6f};
    Model chest;
    MeshBuilder& mesh = chest.detail;
    chest.AddBlock({}, size, sky, 0.06f).Crease(0.85f);
    mesh.Box({size.x + 0.06f, 0.08f, size.z + 0.06f}, 0.03f).Move(0, 0.05f, 0).Paint(white);
    mesh.Box({size.x + 0.04f, 0.06f, size.z + 0.04f}, 0.03f).Move(0, size.y - 0.03f, 0).Paint(white);
    AddPanel(mesh, {0.9f, 0.3f}, {0, 0.27f, -size.z / 2 - 0.005f}, Lerp(sky, white, 0.5f));
    mesh.Polygon(Outline::Star(0.12f, 0.055f)).Move(0, 0.27f, -size.z / 2 - 0.01f).Paint(gold, 0.5f);
    // The lid leans back against its hinges, open towards whoever comes to play.
    mesh.Box({size.x + 0.04f, 0.07f, size.z}, 0.03f)
        .Move(0, 0, -size.z / 2)
        .Turn(100, 0, 0)
        .Move(0, size.y + 0.02f, size.z / 2)
        .Paint(pink)
        .Crease(0.9f);
    // The chest is a closed block, so the toys are sunk into its top face to look as if they were
    // lying in a full box.
    mesh.Sphere(0.14f, 8).Move(-0.28f, size.y - 0.02f, -0.05f).Paint(cherry, 0.6f);
    mesh.Torus(0.14f, 0.025f, 10, 4).Move(-0.28f, size.y - 0.02f, -0.05f).Paint(white);
    mesh.Box({0.16f, 0.16f, 0.16f}, 0.03f).Turn(0, 25, 18).Move(0.05f, size.y, 0.08f).Paint(lime);
    mesh.Cylinder(0.035f, 0.34f, 6).Turn(0, 0, -35).Move(0.32f, size.y - 0.08f, 0.02f).Paint(violet);
    mesh.Sphere(0.06f, 6).Move(0.42f, size.y + 0.18f, 0.02f).Paint(gold);
    chest.Add(Street::Duck(), At({0.18f, size.y - 0.02f, -0.12f}, 30, 0.6f));
    return chest;
}

Model RockingHorse() {
    Model horse;
    MeshBuilder& mesh = horse.detail;
    // Rockers curve up at both ends, joined by rungs; the horse stands on them with its nose to -z.
    const auto rocker = [](float t) {
        // `t` from 0 to 1 covers z from -0.6 to 0.6. The height is 0.03 in the middle and rises to
        // 0.156 at the tips.
        const float z = (t - 0.5f) * 1.2f;
        return Vec3(0, 0.03f + z * z * 0.35f, z);
    };
    std::vector<Vec3> curve;
    for (int i = 0; i <= 10; ++i) curve.push_back(rocker(i / 10.0f));
    mesh.Sweep(curve, 0.04f, 5).Move(0.2f, 0, 0).Paint(cherry, 0.4f).Crease().Mirror();
    for (const float z : {-0.3f, 0.3f}) {
        // This turns z back into the curve's `t`, so the rungs meet the rockers at their true
        // height: z = 0.3 gives t = 0.75 and a height of 0.0615.
        const float height = rocker(0.5f + z / 1.2f).y;
        mesh.Sweep({{-0.2f, height, z}, {0.2f, height, z}}, 0.025f, 5).Paint(white);
    }
    for (const Vec2 leg : Outline::Rectangle({0.26f, 0.5f}))
        mesh.Lathe({{0.05f, 0.05f}, {0.045f, 0.42f}}, 5).Move(leg.x * 0.8f, 0, leg.y).Paint(white).Crease();
    mesh.Sphere({0.19f, 0.19f, 0.37f}, 10).Move(0, 0.5f, 0).Paint(white).Crease(0.85f);
    // Each spot is flattened in x before it is moved, so it lies against the flank instead of
    // bulging from it. Mirroring gives the other flank the same three.
    for (const Vec3 spot : {Vec3(0.15f, 0.55f, 0.1f), Vec3(0.13f, 0.47f, -0.14f), Vec3(0.14f, 0.58f, -0.06f)})
        mesh.Sphere(0.045f, 5).Scale({0.4f, 1, 1}).Move(spot).Paint(sky).Mirror();
    // The radius function narrows the neck from 0.12 at the body to 0.09 at the head.
    mesh.Sweep(
            {{0, 0.58f, -0.22f}, {0, 0.78f, -0.34f}}, [](float t) { return 0.12f - 0.03f * t; }, 8)
        .Paint(white);
    mesh.Sphere({0.12f, 0.13f, 0.2f}, 9).Turn(30, 0, 0).Move(0, 0.84f, -0.44f).Paint(white).Crease(0.85f);
    mesh.Sphere({0.09f, 0.085f, 0.08f}, 8).Move(0, 0.75f, -0.58f).Paint(blush);
    for (const float side : {-1, 1}) {
        mesh.Sphere(0.028f, 5).Move(side * 0.1f, 0.88f, -0.5f).Paint(ink);
        // The highlight is a little farther out and forward than the eye, or the eye would swallow
        // it.
        mesh.Sphere(0.01f, 3).Move(side * 0.118f, 0.895f, -0.51f).Paint(white);
        mesh.Lathe({{0.035f, 0}, {0, 0.1f}}, 4).Turn(-15, 0, side * 15).Move(side * 0.06f, 0.95f, -0.38f).Paint(white);
    }
    // The mane steps down and back along the neck, 0.07 lower and 0.045 farther back each time,
    // with overlapping balls in alternating colours.
    for (int i = 0; i < 6; ++i)
        mesh.Sphere(0.06f, 5).Move(0, 0.95f - i * 0.07f, -0.34f + i * 0.045f).Paint(i % 2 ? orange : gold);
    mesh.Sweep(Outline::Spline({{0, 0.54f, 0.34f}, {0, 0.46f, 0.48f}, {0, 0.32f, 0.52f}}, 2), 0.055f, 5).Paint(gold);
    mesh.Sphere({0.17f, 0.045f, 0.15f}, 8).Move(0, 0.68f, 0.02f).Paint(violet);
    mesh.Box({0.02f, 0.12f, 0.2f}, 0.008f).Turn(0, 0, 25).Move(0.16f, 0.61f, 0.02f).Paint(pink).Mirror();
    mesh.Sweep({{-0.17f, 0.86f, -0.36f}, {0.17f, 0.86f, -0.36f}}, 0.02f, 5).Paint(gold, 0.7f);
    for (const float side : {-1, 1}) mesh.Sphere(0.035f, 5).Move(side * 0.18f, 0.86f, -0.36f).Paint(gold, 0.7f);
    horse.AddSolid({0, 0.35f, 0}, {0.45f, 0.7f, 1.2f});
    return horse;
}

Model Bunting(float length) {
    constexpr Color flags[] = {pink, butter, mint, sky, lilac, coral};
    constexpr float sag = 0.22f, spacing = 0.42f;
    Model bunting;
    MeshBuilder& mesh = bunting.detail;
    const auto string = [&](float x) {
        // `u` runs from -1 to 1 along the string, so the height is 0 at both ends and -0.22 in the
        // middle. `length` must be above zero, as it is the divisor.
        const float u = 2 * x / length;
        return Vec3(x, -sag * (1 - u * u), -0.04f);
    };
    std::vector<Vec3> line;
    for (int i = 0; i <= 16; ++i) line.push_back(string((i / 16.0f - 0.5f) * length));
    mesh.Sweep(line, 0.012f, 4).Paint(white);
    // Rounding down keeps the flags within the string. A length of 2 gives 4 flags, at x = -0.63,
    // -0.21, 0.21 and 0.63; anything shorter than 0.42 gets the string alone.
    const int count = static_cast<int>(length / spacing);
    for (int i = 0; i < count; ++i) {
        // Halving the count as a float keeps an odd number of flags centred too. The flag hangs
        // from the same curve as the string, so it follows the sag.
        const Vec3 top = string((i + 0.5f - count / 2.0f) * spacing);
        mesh.Polygon({{-0.15f, 0}, {0.15f, 0}, {0, -0.3f}}).Move(top + Vec3(0, 0, -0.005f)).Paint(flags[i % 6]);
    }
    return bunting;
}

Model Pedestal(Color paint) {
    Model pedestal;
    pedestal.detail
        .Lathe({{0.4f, 0},
                {0.34f, 0.12f},
                {0.16f, 0.22f},
                {0.16f, 0.5f},
                {0.42f, 0.62f},
                {0.42f, tableHeight},
                {0.42f, tableHeight},
                {0, tableHeight}},
               10)
        .Gradient(paint, white);
    // The solid is 0.55 wide, narrower than the plate's 0.84, and ends at `tableHeight`, so things
    // placed for a table also rest correctly here.
    pedestal.AddSolid({0, tableHeight / 2, 0}, {0.55f, tableHeight, 0.55f});
    return pedestal;
}

}  // namespace Furniture
