/*
 * Builds the doll's house with its garden and puts the loose things in it. Walls, facade and
 * furniture are gathered into one model, measured from the middle of the floor, which is then
 * placed at `site`; floors and garden go straight to the scenery in the town's coordinates.
 * PopulateHome adds food, toys and mission spots, working out their places from the same furniture
 * constants, so that moving a piece there also moves what lies on it.
 */
#include "art/town/buildings.h"
#include "art/town/furniture.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "gameplay/props/food.h"
#include "scenes/town/home_plan.h"
#include "scenes/town/town.h"
#include "scenes/world/world.h"

using namespace Palette;
using namespace Furniture;

namespace {

using namespace HomePlan;

// The half sizes run from the middle of the floor to the walls' centre lines: the house is 24 by
// 16 metres and its hall 5 wide.
constexpr float wallHeight = 3.2f, halfWidth = 12, halfDepth = 8, halfHall = 2.5f;
// These places have names because PopulateHome needs them as well as Furnish; tentYaw likewise
// turns both the tent and the spot before its door.
const Vec3 pantry{-11.4f, 0, -4}, sideTable{4.2f, 0, -6.8f};
constexpr float tentYaw = -143;
const Vec3 piano{11.3f, 0, -4.5f}, bathtub{-8, 0, 6.7f}, tent{3.9f, 0, 1.4f}, bookshelf{0, 0, 7.4f};

/// Papered differently on its left and right, as one walks from `from` to `to`.
void AddWall(Model& house, Vec2 from, Vec2 to, Color left, Color right) {
    const Vec3 a(from.x, 0, from.y), b(to.x, 0, to.y);
    const float length = glm::distance(a, b);
    Model wall;
    // The wall is two slabs back to back, each 0.15 thick, meeting on the centre line. Within this
    // model z runs along the wall, so -x is the left side.
    for (const auto& [side, paper] : {std::pair(-1.0f, left), std::pair(1.0f, right)}) {
        // With a height of 3.3 and its middle at 1.55 the slab reaches from -0.1 to 3.2, down past
        // the raised floor to the ground.
        wall.body.Box({0.15f, wallHeight + floorHeight, length})
            .Move(side * 0.075f, (wallHeight - floorHeight) / 2, 0)
            .Paint(paper)
            .Crease(0.9f);
        // Panels start half a metre from one end, 0.8 apart, and stop 0.3 before the other. A wall
        // of 2 metres gets two, at -0.5 and 0.3. They stand 8 millimetres off the paper at 0.15,
        // so that the surfaces do not coincide.
        for (float z = 0.5f - length / 2; z < length / 2 - 0.3f; z += 0.8f)
            wall.detail.Polygon(Outline::Rectangle({0.3f, 0.9f}))
                .Turn(0, side * -90, 0)
                .Move(side * 0.158f, 0.5f, z)
                .Paint(Lerp(paper, white, 0.6f));
    }
    // The low strip is 0.26 high and the one at 1 metre 0.08. At 0.36 wide, both stand out 0.03 on
    // either side of the wall.
    for (const float height : {0.02f, 1.0f})
        wall.detail.Box({0.36f, height < 1 ? 0.26f : 0.08f, length + 0.06f}).Move(0, height, 0).Paint(white);
    // The top rail is 0.15 longer than the wall at each end, which closes the corners where walls
    // meet.
    wall.body.Box({0.56f, 0.26f, length + 0.3f}, 0.1f).Move(0, wallHeight, 0).Paint(white);
    wall.AddSolid({0, wallHeight / 2, 0}, {0.36f, wallHeight, length});
    house.Add(wall, At((a + b) / 2.0f, Heading(b - a)));
}

// Each wall is written once, for the east half, and the second round mirrors it to the west.
// Openings are not cut out; they are the gaps between walls.
void AddWalls(Model& house) {
    for (const float side : {-1, 1}) {
        // Mirroring the plan swaps each wall's left and right.
        const auto wall = [&](Vec2 from, Vec2 to, Color left, Color right) {
            AddWall(house, from * Vec2(side, 1), to * Vec2(side, 1), side > 0 ? left : right, side > 0 ? right : left);
        };
        const Color front = side > 0 ? peach : butter, back = side > 0 ? lilac : sky;
        // The outer walls are walked with the rooms on the left, so blush on the right is the
        // outside. Starting at x = 1.6 leaves a front doorway 3.2 wide once mirrored.
        wall({1.6f, -halfDepth}, {halfWidth, -halfDepth}, front, blush);
        wall({halfWidth, -halfDepth}, {halfWidth, 0}, front, blush);
        wall({halfWidth, 0}, {halfWidth, halfDepth}, back, blush);
        wall({halfWidth, halfDepth}, {halfHall, halfDepth}, back, blush);
        wall({halfHall, halfDepth}, {0, halfDepth}, cream, blush);
        wall({halfHall, 0}, {halfWidth, 0}, back, front);
        // The hall's walls leave openings from -5.8 to -2 and from 2 to 5.8, one into each room on
        // this side.
        wall({halfHall, -halfDepth}, {halfHall, -5.8f}, cream, front);
        wall({halfHall, -2}, {halfHall, 0}, cream, front);
        wall({halfHall, 0}, {halfHall, 2}, cream, back);
        wall({halfHall, 5.8f}, {halfHall, halfDepth}, cream, back);
    }
}

void AddFacade(Model& house) {
    Model turret;
    turret.body.Cylinder(1.1f, 5, 12).Move(0, -floorHeight, 0).Paint(white).Crease(0.85f);
    Street::AddStripedCanopy(turret.body, {{1.6f, 4.7f}, {0.8f, 6}, {0, 8}}, 12, pink, Lerp(pink, white, 0.35f));
    turret.body.Sphere(0.22f, 6).Move(0, 8, 0).Paint(gold, 0.8f);
    turret.AddPost({}, 1.1f, 5);
    // The rectangle is 1 metre larger than the house each way, so the turrets stand half a metre
    // outside its corners, at 12.5 and 8.5.
    for (const Vec2 corner : Outline::Rectangle({2 * halfWidth + 1, 2 * halfDepth + 1}))
        house.Add(turret, At({corner.x, 0, corner.y}));

    house.Add(Buildings::Roof({blush, pink, white, {1.2f, wallHeight + 0.1f, 5.4f}}, 2.5f), At({0, 0, -halfDepth}, 90));
    house.body.Extrude(Outline::Heart(1.3f), 1.35f, 0.06f).Move(0, wallHeight + 1.05f, -halfDepth).Paint(cherry, 0.5f);
    house.body.Cylinder(0.24f, wallHeight + 0.2f, 8).Move(1.7f, -floorHeight, -halfDepth - 0.2f).Paint(white).Mirror();
    // Windows are set on the wall's faces, 0.15 from its centre line, not into holes. The front
    // therefore needs one outside and another inside, turned round.
    for (const float x : {-8.8f, -4.8f, 4.8f, 8.8f}) {
        house.Add(Buildings::Window(violet), At({x, 1.95f, -halfDepth - 0.15f}));
        house.Add(Buildings::Window(white), At({x, 1.95f, -halfDepth + 0.15f}, 180));
        house.Add(Buildings::Window(violet), At({x, 1.95f, halfDepth + 0.15f}, 180));
    }
    for (const float side : {-1, 1})
        for (const float z : {-4, 4})
            house.Add(Buildings::Window(violet), At({side * (halfWidth + 0.15f), 1.95f, z}, side * -90));
}

void Furnish(Model& house) {
    // At yaw 0 a piece faces -z, towards the front of the house. One with its back to a north wall
    // needs no turn, and one against a south wall takes 180.
    const auto put = [&](const Model& model, Vec3 at, float yaw = 0) { house.Add(model, At(at, yaw)); };
    put(KitchenCounter(), {-8.6f, 0, -0.7f});
    put(Fridge(), {-5.4f, 0, -0.7f});
    put(Shelves(coral), pantry, -90);
    put(Table({3.6f, 1.7f}, blush), kitchenTable);
    for (const float x : {-1, 1}) put(Chair(teal), kitchenTable + Vec3(x, 0, -1.35f), 180);
    // Pictures hang 0.16 from a wall's centre line, just clear of its face at 0.15; on the outer
    // walls that gives 7.84 and 11.84.
    put(Picture(sky, cherry), {-8.6f, 2, -0.16f});

    put(Rug({5.5f, 4}, pink, butter), coffeeTable);
    put(Sofa(teal), {8, 0, -0.9f});
    put(Table({1.5f, 0.9f}, mint), coffeeTable);
    put(Television(), {6.8f, 0, -7.3f}, 180);
    put(Piano(), piano, 90);
    put(Pedestal(violet), sideTable);
    put(FloorLamp(), {10.6f, 0, -0.9f});
    for (const float x : {7.2f, 8.8f}) put(Picture(x < 8 ? mint : cream, pink), {x, 2.1f, -0.16f});

    put(Bathtub(), bathtub);
    put(Washstand(), {-11.3f, 0, 3.6f}, -90);
    put(Rug({3, 2}, blue, mint), bathtub - Axis::forward * 2.2f);
    put(Shelves(mint), {-7, 0, 0.6f}, 180);
    put(Picture(butter, blue), {-8, 2, 7.84f});
    put(Picture(white, teal), {-11.84f, 2, 6}, -90);
    put(Chair(blush), {-11.1f, 0, 5.4f}, -90);
    put(PottedPlant(), {-11.1f, 0, 7.1f});

    // The tent's door looks into the room.
    put(Tent(), tent, tentYaw);
    put(Crib(), crib);
    put(Table({0.9f, 1.2f}, butter), feedingTable);
    put(HighChair(pink), highChair, 90);
    put(Bed(), {10.75f, 0, 7.05f}, 90);
    put(PottedPlant(), {11.3f, 0, 0.7f});
    put(Rug({4, 4}, violet, blush), {6.5f, 0, 3.8f});
    put(Picture(blush, gold), {5, 2, 7.84f});
    // Its sunny south-east corner is for playing in.
    put(ToyChest(), {9, 0, 0.62f}, 180);
    // Added directly because `put` takes no scale.
    house.Add(RockingHorse(), At({10.6f, 0, 1.9f}, 60, 1.25f));
    put(Bunting(8.4f), {7.2f, 2.65f, 0.16f}, 180);
    put(Picture(mint, pink), {11.84f, 2, 3.8f}, 90);

    put(Shelves(wood), bookshelf);
    put(Rug({2.6f, 9}, coral, peach), {});
    for (const Vec3 at : {Vec3(-1.8f, 0, 7.2f), Vec3(1.8f, 0, 7.2f), Vec3(-4.4f, 0, 7.2f), Vec3(5.3f, 0, -0.8f)})
        put(PottedPlant(), at);
}

void LayFloors(Scenery& scenery) {
    // Tile takes town coordinates, so the middle of the house is added here by hand.
    const Vec2 middle(TownPlan::home.x, TownPlan::home.z);
    const auto floor = [&](Vec2 min, Vec2 max, Color a, Color b) {
        scenery.Tile({middle + min, middle + max}, 1.2f, a, b, floorHeight);
    };
    floor({-halfWidth, -halfDepth}, {-halfHall, 0}, white, mint);
    floor({-halfWidth, 0}, {-halfHall, halfDepth}, white, sky);
    floor({halfHall, -halfDepth}, {halfWidth, 0}, wood, Lerp(wood, cream, 0.25f));
    floor({halfHall, 0}, {halfWidth, halfDepth}, cream, Lerp(cream, blush, 0.5f));
    floor({-halfHall, -halfDepth}, {halfHall, halfDepth}, wood, Lerp(wood, cream, 0.25f));
    // The box is centred on the ground and 0.2 high, so its top lies at floorHeight, level with
    // the tiles.
    scenery.AddFloor(TownPlan::home, {2 * halfWidth, 2 * floorHeight, 2 * halfDepth});
}

void LayOutGarden(Scenery& scenery) {
    // The garden is laid out about x = 0 with a fixed gate; only its north end follows the house.
    constexpr float gate = 21.5f, front = TownPlan::home.z - halfDepth;
    scenery.AddPath({{0, 0, 13}, {0, 0, front}}, 3.2f);
    scenery.Place(Street::GardenArch(), At({0, 0, gate}, 0, 1.15f));
    for (const float side : {-1, 1}) {
        scenery.Run(Street::PicketFence, {side * 2.4f, 0, gate}, {side * 13, 0, gate});
        scenery.Run(Street::PicketFence, {side * 13, 0, gate}, {side * 13, 0, front - 1.6f});
        scenery.Place(Plants::FlowerBed(1.3f, pink, white), {side * 4.4f, 0, 26});
        scenery.Place(Plants::Bush(leaf, pink), {side * 6.8f, 0, front - 1.2f});
    }
    scenery.Place(Street::ParasolTable(pink), {9.3f, 0, 25.5f}, 30);
    scenery.Place(Street::Bench(violet), {-9.5f, 0, 26}, -70);
}

}  // namespace

void LayOutHome(Scenery& scenery) {
    Model house;
    AddWalls(house);
    AddFacade(house);
    Furnish(house);
    // The doorstep fills the height between ground and floor, -0.1 to 0 here, and the solid below
    // must keep the same measures.
    house.body.Box({3.4f, floorHeight, 0.6f}).Move(0, -floorHeight / 2, -halfDepth - 0.3f).Paint(white);
    house.AddSolid({0, -floorHeight / 2, -halfDepth - 0.3f}, {3.4f, floorHeight, 0.6f});
    // Height 0 in the model is the top of the floor. `site` lifts it by floorHeight, which is why
    // walls, turrets and columns begin at -floorHeight.
    scenery.Place(house, site);
    LayFloors(scenery);
    LayOutGarden(scenery);
}

void PopulateHome(World& world) {
    // Gives a point at table height above a piece's place. The offsets follow the house's axes and
    // do not turn with the furniture.
    const auto top = [](Vec3 furniture, float x = 0, float z = 0) {
        return site.Point(furniture + Vec3(x, tableHeight, z));
    };
    // Food lies in two staggered rows: the first at x = -1.44, z = -0.42, the next at -1.08, 0.42,
    // and the ninth at 1.44. A tenth would land at 1.8, the very edge of the table.
    for (std::size_t i = 0; i < foodNames.size(); ++i)
        AddProp(world, std::string(foodNames[i]), top(kitchenTable, i * 0.36f - 1.44f, i % 2 ? 0.42f : -0.42f),
                i * 40.0f);
    AddProp(world, "PantrySnack", top(pantry, 0.1f), -90);
    AddProp(world, "Vase", top(sideTable));
    AddProp(world, "Remote", top(coffeeTable), 50);
    AddProp(world, "BookStack", top(bookshelf, 0, -0.1f));
    AddToy(world, "ToyBlock", site.Point({6, 0.02f, 3.4f}), 20);

    AddMissionSpot(world, "Bathtub", top(bathtub), 2);
    // The offset is turned with the tent, so the spot stays 1.2 metres before its door, here near
    // x = 4.6, z = 2.4.
    AddMissionSpot(world, "Hideout", site.Point(tent + Yaw(tentYaw) * Vec3(0, 1.3f, -1.2f)), 1.4f);
    AddGreeting(AddMissionSpot(world, "NoiseTrigger", top(piano, -0.4f) + Axis::up * 0.6f, 1.6f), Sound::Piano);
}
