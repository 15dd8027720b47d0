/*
 * Builds the town's houses, cafe, clinic and clock tower out of a few shared pieces. A building
 * starts as Walls, which stands on the ground and supplies its solid, then gets a roof or spire
 * and has its fittings hung on it through OnWall. Fittings face -z, so their details step towards
 * -z to stay clear of the surface behind. Sizes given to Walls, Roof and OnWall must agree, or the
 * parts come away from each other.
 */
#include "art/town/buildings.h"

#include "art/town/plants.h"

using namespace Palette;

namespace Buildings {

namespace {

/// A rectangle with a round top, standing on y = 0.
std::vector<Vec2> Archway(float width, float height) {
    std::vector<Vec2> outline{{-width / 2, 0}, {width / 2, 0}};
    // The arc's centre sits half a width below the top: 1.2 wide and 1.6 high puts it at y = 1
    // with a radius of 0.6. The height must be at least half the width.
    for (const Vec2 point : Outline::Arc(width / 2, 0, 180, 6))
        outline.emplace_back(point.x, point.y + height - width / 2);
    return outline;
}

/// Places a fitting on one of four walls: 0 is the front, then left, back and right.
Transform OnWall(Vec3 size, int wall, float along, float height) {
    // Odd walls face along x, so they lie half of size.x from the middle: a house 12 by 7.5 has
    // its front at z = -3.75 and its sides 6 out. The offset is made for the front and then turned
    // round to the wall.
    const float depth = wall % 2 ? size.x : size.z;
    return At(Yaw(wall * 90.0f) * Vec3(along, height, -depth / 2), wall * 90.0f);
}

Model Walls(const HouseStyle& style) {
    const Vec3 size = style.size;
    Model walls;
    // The footprint is drawn flat, extruded by the height and tipped upright, so the rounded
    // corners run up the building.
    walls.body.Extrude(Outline::RoundedRectangle({size.x, size.z}, 0.25f, 2), size.y)
        .Turn(90, 0, 0)
        .Move(0, size.y / 2, 0)
        .Paint(style.wall)
        .Crease(0.86f);
    walls.detail.Box({size.x + 0.24f, 0.9f, size.z + 0.24f}, 0.12f).Paint(white).Crease(0.7f);
    walls.AddSolid({0, size.y / 2, 0}, size);
    return walls;
}

// Leaves out the front, which each building arranges for itself. The back windows sit a quarter of
// the width either side of the middle.
void AddPlainWindows(Model& house, const HouseStyle& style, float height) {
    for (const int wall : {1, 3}) house.Add(Window(style.door), OnWall(style.size, wall, 0, height));
    for (const float side : {-1, 1})
        house.Add(Window(style.door), OnWall(style.size, 2, side * style.size.x / 4, height));
}

Model Porthole(float radius) {
    Model porthole;
    porthole.detail.Torus(radius, 0.09f, 10, 4).Turn(90, 0, 0).Paint(white);
    porthole.body.Polygon(Outline::Circle(radius, 10)).Move(0, 0, -0.04f).Paint(glass, 1).Gradient(blue, glass);
    return porthole;
}

Model ShopWindow(float width) {
    Model window;
    window.body.Extrude(Outline::RoundedRectangle({width + 0.3f, 2.1f}, 0.3f, 2), 0.2f).Paint(white);
    for (const float side : {-1, 1})
        window.body.Polygon(Outline::RoundedRectangle({width / 2 - 0.05f, 1.8f}, 0.18f, 2))
            .Move(side * (width / 4 + 0.02f), 0, -0.12f)
            .Paint(glass, 1)
            .Gradient(blue, Lerp(glass, white, 0.5f));
    return window;
}

void AddCupcake(MeshBuilder& mesh) {
    mesh.Lathe({{0.75f, 0}, {1.1f, 1.1f}}, 12).Paint(teal).Crease();
    // Icing begins at radius 1, just inside the case, whose radius is about 1.07 there, so no gap
    // shows; the last point at radius 0 closes the top.
    mesh.Lathe({{1, 1},
                {1.3f, 1.25f},
                {1.1f, 1.6f},
                {0.85f, 1.65f},
                {0.9f, 1.9f},
                {0.5f, 2.15f},
                {0.45f, 2.35f},
                {0, 2.5f}},
               12)
        .Gradient(pink, white);
    mesh.Sphere(0.32f, 8).Move(0, 2.7f, 0).Paint(cherry, 0.9f);
}

}  // namespace

Model Window(Color shutters) {
    Model window;
    MeshBuilder& mesh = window.detail;
    // Archways stand on y = 0, so each is lowered by half its own height to centre the window: 0.8
    // for the frame, 0.68 for the glass.
    mesh.Extrude(Archway(1.2f, 1.6f), 0.16f).Move(0, -0.8f, 0).Paint(white);
    window.body.Polygon(Archway(0.96f, 1.36f))
        .Move(0, -0.68f, -0.1f)
        .Paint(glass, 1)
        .Gradient(blue, Lerp(glass, white, 0.5f));
    for (const Vec2 bar : {Vec2(0.07f, 1.4f), Vec2(1, 0.07f)})
        mesh.Polygon(Outline::Rectangle(bar)).Move(0, 0, -0.115f).Paint(white);
    mesh.Box({0.36f, 1.15f, 0.1f}).Move(0.8f, -0.15f, 0).Paint(shutters).Mirror();
    mesh.Box({1.3f, 0.22f, 0.5f}).Move(0, -0.88f, -0.1f).Paint(shutters).Crease();
    mesh.Sphere({0.62f, 0.16f, 0.16f}, 5).Move(0, -0.75f, -0.22f).Paint(leaf);
    for (const float x : {-0.38f, 0.0f, 0.38f})
        mesh.Polygon(Outline::Circle(0.1f, 5)).Turn(25, 0, 0).Move(x, -0.66f, -0.36f).Paint(x == 0 ? gold : pink);
    return window;
}

Model Door(Color paint) {
    Model door;
    door.detail.Extrude(Archway(1.7f, 2.55f), 0.3f).Paint(white);
    door.body.Polygon(Archway(1.36f, 2.38f)).Move(0, 0, -0.17f).Paint(paint, 0.3f).Crease();
    door.detail.Polygon(Outline::Heart(0.5f, 12)).Move(0, 1.75f, -0.19f).Paint(cream);
    door.detail.Sphere(0.08f, 5).Move(0.45f, 1, -0.22f).Paint(gold, 0.8f);
    door.detail.Box({2.1f, 0.1f, 0.9f}).Move(0, 0.05f, -0.4f).Paint(stone);
    return door;
}

Model Awning(float width, Color stripe) {
    Model awning;
    // The low bit makes the count odd, so both ends get the same colour: 4 wide gives 8 | 1 = 9
    // stripes, 3 wide gives 7.
    const int stripes = static_cast<int>(width / 0.5f) | 1;
    const float half = width / stripes / 2;
    for (int i = 0; i < stripes; ++i) {
        awning.body
            .Group([&] {
                awning.body.Quad({-half, -0.7f, -1.4f}, {-half, 0, 0}, {half, 0, 0}, {half, -0.7f, -1.4f});
                awning.body.Polygon(Outline::Arc(half, 180, 360, 4)).Move(0, -0.7f, -1.4f);
            })
            .Move((2 * i + 1) * half - width / 2, 0, 0)
            .Paint(i % 2 ? white : stripe)
            .Copy()
            .Flip();
    }
    return awning;
}

Model Roof(const HouseStyle& style, float rise) {
    const Vec3 size = style.size;
    const float half = size.z / 2, length = size.x + 1.1f;
    // For a house 6.5 deep and a rise of 2.7 the pitch is about 39.7 degrees and the slope 4.23 +
    // 0.75 = 4.98, the 0.75 hanging over the eaves.
    const float pitch = glm::degrees(std::atan2(rise, half)), slope = std::hypot(rise, half) + 0.75f;
    Model roof;
    MeshBuilder &body = roof.body, &tiles = roof.detail;
    // Fills the gables under the roof, 0.02 shorter than the house so that its ends do not share a
    // plane with the walls.
    body.Extrude({{-half, 0}, {half, 0}, {0, rise}}, size.x - 0.02f)
        .Turn(0, 90, 0)
        .Move(0, size.y, 0)
        .Paint(style.wall);

    // Each side is laid out flat, hanging down from the ridge, and then tilted into place.
    const auto tilt = [&](MeshBuilder::Piece side) {
        // The copy turned half round the vertical axis is the other slope, which works because the
        // ridge passes over the origin.
        side.Turn(90 - pitch, 0, 0).Move(0, size.y + rise + 0.1f, 0).Copy().Turn(0, 180, 0);
    };
    tilt(body.Group([&] {
        body.Box({length, slope, 0.24f}).Move(0, -slope / 2, 0).Paint(white);
        body.Polygon(Outline::Rectangle({length, slope}))
            .Move(0, -slope / 2, -0.135f)
            .Gradient(style.roof.Shaded(0.86f), style.roof);
    }));
    tilt(tiles.Group([&] {
        // As many whole columns as fit at 1.1 each, then stretched to fill: a length of 9.1 gives
        // 8 columns, each about 1.14 wide.
        const int columns = static_cast<int>(length / 1.1f), rows = 4;
        const float radius = length / columns / 2, course = slope / rows;
        std::vector<Vec2> edge{{length / 2, course}, {-length / 2, course}};
        for (int column = 0; column < columns; ++column)
            for (const Vec2 point : Outline::Arc(radius, 180, 315, 3))
                edge.emplace_back(point.x + (2 * column + 1) * radius - length / 2, point.y * 0.55f);
        edge.emplace_back(length / 2, 0);
        // Scallops dip below their own course and over the next; the 3 degree turn keeps
        // overlapping courses out of one plane.
        for (int row = 1; row <= rows; ++row)
            tiles.Polygon(edge)
                .Turn(3, 0, 0)
                .Move(0, -row * course, -0.22f)
                .Gradient(Lerp(style.roof, white, 0.18f), style.roof.Shaded(0.84f));
    }));
    // Centred before it is laid along x; shifted afterwards, it would move along the wrong axis.
    body.Cylinder(0.24f, length + 0.1f, 6)
        .Move(0, -length / 2 - 0.05f, 0)
        .Turn(0, 0, 90)
        .Move(0, size.y + rise + 0.22f, 0)
        .Paint(white);
    return roof;
}

Model Cottage(const HouseStyle& style) {
    const Vec3 size = style.size;
    Model house = Walls(style);
    house.Add(Roof(style, 2.7f));
    house.body.Box({0.8f, 2.4f, 0.8f}).Move(size.x * 0.28f, size.y + 2.4f, 1.1f).Paint(cream).Crease();
    house.detail.Box({1.05f, 0.28f, 1.05f}, 0.08f).Move(size.x * 0.28f, size.y + 3.6f, 1.1f).Paint(style.door);
    house.Add(Door(style.door), OnWall(size, 0, 0, 0));
    for (const float side : {-1, 1}) house.Add(Window(style.door), OnWall(size, 0, side * size.x * 0.31f, 1.9f));
    for (const int wall : {1, 3}) house.Add(Porthole(0.45f), OnWall(size, wall, 0, size.y + 0.9f));
    AddPlainWindows(house, style, 1.9f);
    return house;
}

Model TownHouse(const HouseStyle& style) {
    // Replaces the style's own size; only its colours are used.
    const Vec3 size{6.4f, 6.4f, 6.5f};
    const HouseStyle tall{style.wall, style.roof, style.door, size};
    Model house = Walls(tall);
    // The roof gets width and depth swapped and is then turned 90 degrees, which brings its gable
    // to the street and fits the walls again.
    house.Add(Roof({style.wall, style.roof, style.door, {size.z, size.y, size.x}}, 3.1f), At({}, 90));
    house.detail.Box({size.x + 0.16f, 0.2f, size.z + 0.16f}).Move(0, 3.3f, 0).Paint(white);
    house.Add(Door(style.door), OnWall(size, 0, -1.5f, 0));
    for (const Vec2 at : {Vec2(1.5f, 1.8f), Vec2(1.5f, 4.9f), Vec2(-1.5f, 4.9f)})
        house.Add(Window(style.door), OnWall(size, 0, at.x, at.y));
    for (const int wall : {0, 2}) house.Add(Porthole(0.5f), OnWall(size, wall, 0, size.y + 1.1f));
    AddPlainWindows(house, tall, 4.9f);
    for (const int wall : {1, 2, 3}) house.Add(Porthole(0.55f), OnWall(size, wall, 0, 1.9f));
    return house;
}

Model Cafe() {
    const HouseStyle style{butter, coral, cherry, {12, 5.2f, 7.5f}};
    Model cafe = Walls(style);
    cafe.Add(Roof(style, 2.4f));
    cafe.Add(Door(cherry), OnWall(style.size, 0, 0, 0));
    for (const float side : {-3.5f, 3.5f}) {
        cafe.Add(ShopWindow(3.2f), OnWall(style.size, 0, side, 1.75f));
        cafe.Add(Awning(4, cherry), OnWall(style.size, 0, side, 3.55f));
    }
    AddPlainWindows(cafe, style, 2.2f);
    // Scaled before it is moved, so 7.4 stays a true height, just below the ridge at 5.2 + 2.4 =
    // 7.6.
    cafe.body.Group([&] { AddCupcake(cafe.body); }).Scale(1.3f).Move(0, 7.4f, 0);
    return cafe;
}

Model Clinic() {
    const HouseStyle style{white, blue, teal, {12, 5.2f, 7.5f}}, porch{mint, blue, teal, {3, 6.2f, 4.4f}};
    Model clinic = Walls(style);
    clinic.Add(Roof(style, 2.4f));
    // Turned 90 degrees, the porch is 4.4 wide and 3 deep. Its front lies at -3.4 - 1.5 = -4.9,
    // where the door hangs, and its back runs into the main house, whose front is at -3.75.
    const Transform porchPose = At({0, 0, -3.4f}, 90);
    clinic.Add(Walls(porch), porchPose);
    clinic.Add(Roof(porch, 1.9f), porchPose);
    clinic.Add(Door(teal), At({0, 0, -4.9f}));
    // Far enough out to clear the porch: the awnings run from 2.6 to 5.6, between its side at 2.2
    // and the corner at 6.
    for (const float side : {-4.1f, 4.1f}) {
        clinic.Add(ShopWindow(2.4f), OnWall(style.size, 0, side, 1.75f));
        clinic.Add(Awning(3, teal), OnWall(style.size, 0, side, 3.55f));
    }
    AddPlainWindows(clinic, style, 2.2f);
    clinic.body.Extrude(Outline::Heart(2.1f, 20), 0.3f, 0.08f).Move(0, 5.7f, -4.95f).Paint(pink, 0.5f);
    for (const Vec2 bar : {Vec2(0.9f, 0.3f), Vec2(0.3f, 0.9f)})
        clinic.body.Polygon(Outline::RoundedRectangle(bar, 0.08f, 1)).Move(0, 5.8f, -5.12f).Paint(white);
    return clinic;
}

Model ClockTower() {
    const HouseStyle style{peach, teal, violet, {4.2f, 11, 4.2f}};
    Model tower = Walls(style);
    MeshBuilder& mesh = tower.body;
    for (const float height : {3.4f, 7.2f, 11.0f}) mesh.Box({4.7f, 0.36f, 4.7f}, 0.12f).Move(0, height, 0).Paint(white);
    // Starting at radius 0 gives the spire a flat underside; its eaves at 3.2 reach beyond the
    // wall corners, which are at most 2.97 from the middle.
    mesh.Lathe({{0, 11.1f}, {3.2f, 11.1f}, {3.2f, 11.3f}, {1.7f, 12.8f}, {0.6f, 15}, {0, 17}}, 12)
        .Gradient(style.roof.Shaded(0.85f), mint);
    mesh.Extrude(Outline::Star(0.8f, 0.4f), 0.24f, 0.08f).Move(0, 17.3f, 0).Paint(gold, 0.8f);
    tower.Add(Door(style.door), OnWall(style.size, 0, 0, 0));

    Model dial;
    dial.body.Torus(1.35f, 0.13f, 14, 4).Turn(90, 0, 0).Paint(gold, 0.6f);
    dial.body.Polygon(Outline::Circle(1.35f, 14)).Move(0, 0, -0.04f).Paint(white);
    // Here x is a hand's length and y its angle in degrees; the point at -0.16 is the tail behind
    // the pivot.
    for (const Vec2 hand : {Vec2(1.05f, -60), Vec2(0.75f, 55)})
        dial.body.Polygon({{-0.11f, 0}, {0, -0.16f}, {0.11f, 0}, {0, hand.x}})
            .Turn(0, 0, hand.y)
            .Move(0, 0, -0.08f)
            .Paint(ink);
    for (const Vec2 hour : Outline::Circle(1.08f, 12))
        dial.detail.Polygon(Outline::Circle(0.07f, 4)).Move(hour.x, hour.y, -0.07f).Paint(pink);
    for (int wall = 0; wall < 4; ++wall) {
        tower.Add(dial, OnWall(style.size, wall, 0, 9.1f));
        tower.Add(Window(style.door), OnWall(style.size, wall, 0, 5.4f));
    }
    return tower;
}

}  // namespace Buildings
