/*
 * Sets up an island out at sea with turrets, pickups and block towers for planes to meet.
 * PopulateRange makes one range object at rangeCentre and hangs the rest under it, so the places
 * given to the helpers are local to the island's middle. Ground, edge trees and rocks are baked
 * into one mesh and the dressing into another, while the rocks get colliders and radar marks of
 * their own. IsOpenGrass keeps its own copy of the fixed places, so a place changed in
 * PopulateRange or in the rocks table must be changed there too.
 */
#include "aircraft/combat/collactable_script.h"
#include "aircraft/combat/enemy_ai.h"
#include "aircraft/combat/projectiles.h"
#include "aircraft/hud/radar_system.h"
#include "art/aircraft/planes.h"
#include "art/mesh_builder.h"
#include "art/town/plants.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_area.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/munitions.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using namespace Aerovant;

namespace {

/// Far enough out at sea that no turret reaches the town.
constexpr Vec3 rangeCentre = TownPlan::range;
constexpr float islandRadius = 80, turretReach = 110;

struct RockPlace {
    int kind;
    Vec3 at;
    float yaw;
};
// Read twice: IslandMesh bakes the look of the rocks from it and PopulateRange gives each its
// collider, so that what is seen and what is struck stay together.
constexpr RockPlace rocks[] = {
    {0, {-20, 0, -12}, 20}, {1, {18, 0, 16}, 110}, {2, {-50, 0, 34}, 60}, {1, {48, 0, -44}, 200}};

/// Turns and bobs, so that it catches the eye from the air.
class Hover : public Component {
    // OnFrame works from this kept place afresh; adding the bob to the current place instead would
    // let the crate drift.
    void OnCreate() override { rest = GetObject().LocalPosition(); }
    void OnFrame() override {
        const float t = static_cast<float>(Time().Now());
        // The angle is in degrees, so t * 120 makes one bob in 3 seconds, 0.4 m to either side of
        // rest.
        GetObject().SetLocalPosition(rest + Axis::up * (0.4f * Sin(t * 120)));
        GetObject().Rotate(Yaw(50 * Time().Delta()));
    }

    Vec3 rest;
};

/// Trees round the edge, where nothing is in the way.
void Plant(MeshBuilder& mesh) {
    static constexpr Model (*kinds[])() = {[] { return Plants::RoundTree(Palette::leaf); }, Plants::Pine,
                                           [] { return Plants::Bush(Palette::leaf, Palette::pink); },
                                           [] { return Plants::RoundTree(Palette::lime); }};
    constexpr int count = 14;
    for (int i = 0; i < count; ++i) {
        // The trees stand about 25.7 degrees apart and are shifted by up to 9 either way, so
        // neighbours cannot change places. The reach steps through 66, 60 and 54 m.
        const float angle = i * 360.0f / count + 9 * Sin(i * 77.0f), reach = islandRadius - 14 - 6 * (i % 3);
        // 7 and 4 share no factor, so each kind gets its turn, in the order 0, 3, 2, 1.
        const Model tree = kinds[(i * 7) % 4]();
        const Transform pose = At(Yaw(angle) * Vec3(0, 0, reach), angle * 3);
        mesh.Add(tree.body).Place(pose);
        mesh.Add(tree.detail).Place(pose);
    }
}

/// Where the turrets stand and drive, and the towers, rocks and crates: the dressing keeps clear of them.
bool IsOpenGrass(Vec2 at) {
    // Four turrets, four towers, four rocks and four pickups, in that order, as x and z from the
    // island's middle.
    static constexpr Vec2 standing[] = {{0, 0},     {-38, 22},  {34, -30},  {30, 38}, {-14, 30}, {-10, 33},
                                        {44, 44},   {-30, -48}, {-20, -12}, {18, 16}, {-50, 34}, {48, -44},
                                        {-62, -20}, {-50, -46}, {55, 20},   {10, 62}};
    // The sides of the two patrol triangles from PopulateRange, with the side that closes each
    // listed as well. No drive may start where it ends, as its squared length is a divisor below.
    static constexpr std::array<Vec2, 2> drives[] = {{{{-38, 22}, {-20, 40}}}, {{{-20, 40}, {-50, 45}}},
                                                     {{{-50, 45}, {-38, 22}}}, {{{34, -30}, {48, -8}}},
                                                     {{{48, -8}, {20, -45}}},  {{{20, -45}, {34, -30}}}};
    constexpr float clearance = 9;
    for (const Vec2 place : standing)
        if (glm::distance(at, place) < clearance) return false;
    for (const auto& [from, to] : drives) {
        // The share of the drive at which it comes nearest. For (-35, 50) and the drive from (-20,
        // 40) to (-50, 45) this is 500 / 925 = 0.54, so the nearest point is about (-36.2, 42.7),
        // 7.4 m away, and the spot is refused. Without the clamp the drive would count as an
        // endless line and bar grass far beyond its ends.
        const float along = Clamp01(glm::dot(at - from, to - from) / glm::dot(to - from, to - from));
        if (glm::distance(at, from + (to - from) * along) < clearance) return false;
    }
    return true;
}

/// Giant bushes, toadstools and flower beds over the open grass, big enough to read from the air.
void Dress(MeshBuilder& mesh) {
    constexpr int count = 24;
    // The fixed seed gives the same layout each time. Refused spots use up random numbers too, so
    // a change to the clearance or the places above shifts the pieces that follow.
    Random random(11);
    // Only accepted spots count as placed, so the three kinds take turns whatever is refused. The
    // cap of 1200 tries ends the loop even when too little open grass is left for 24 pieces.
    for (int placed = 0, tries = 0; placed < count && tries < 50 * count; ++tries) {
        const Vec2 at = random.InsideUnitCircle() * (islandRadius - 20);
        if (!IsOpenGrass(at)) continue;
        const Model model = placed % 3 == 0 ? Plants::Bush(Palette::leaf, placed % 2 ? Palette::pink : Palette::butter)
                            : placed % 3 == 1 ? Plants::Toadstool()
                                              : Plants::FlowerBed(1.2f, Palette::pink, Palette::butter);
        const float scale = placed % 3 == 1 ? random.Range(2.8f, 3.8f) : random.Range(2.5f, 3.5f);
        const Transform pose = At({at.x, 0, at.y}, random.Range(0, 360), scale);
        mesh.Add(model.body).Place(pose);
        mesh.Add(model.detail).Place(pose);
        ++placed;
    }
}

/// The island with all that stands still on it, in one piece.
MeshPtr IslandMesh(Assets& assets) {
    return assets.Get("range island", [&assets] {
        MeshBuilder mesh;
        Plant(mesh);
        for (const RockPlace& rock : rocks) mesh.Add(*RockMesh(assets, rock.kind)).Place(At(rock.at, rock.yaw));
        // Level out to 68 m, then down to -0.5 at 76 m and -2.5 at 86 m.
        mesh.Lathe({{islandRadius + 6, -2.5f}, {islandRadius - 4, -0.5f}, {islandRadius - 12, -0.02f}, {0, -0.02f}}, 40)
            .Each([](Vertex& vertex) {
                const float out = glm::length(Vec2(vertex.position.x, vertex.position.z));
                vertex.color = out < islandRadius - 12 ? Palette::grass : Palette::sand;
            });
        // Lies 0.01 m above the ground sheet; at the same height the two would flicker through
        // each other.
        mesh.Lathe({{islandRadius - 16, -0.01f}, {0, -0.01f}}, 40).Paint(Lerp(Palette::grass, Palette::leaf, 0.35f));
        // Rings at 18, 36 and 54 m. Scaling the height to 0.02 leaves a tube of 0.7 m no more than
        // 0.014 m above its middle, so they look painted on.
        for (int ring = 1; ring < 4; ++ring)
            mesh.Torus(ring * 18.0f, 0.7f, 40, 3)
                .Scale({1, 0.02f, 1})
                .Paint(Lerp(Palette::grass, Palette::butter, 0.5f));
        return mesh.Build();
    });
}

/// Only from near by: from the town the island is a speck.
MeshPtr DressingMesh(Assets& assets) {
    return assets.Get("range dressing", [] {
        MeshBuilder mesh;
        Dress(mesh);
        return mesh.Build();
    });
}

void AddIsland(Object& range) {
    Object& island = range.AddChild("Island").SetTag("Ground");
    MeshRenderer& ground = island.Add<MeshRenderer>(IslandMesh(range.GetScene().GetAssets()));
    ground.castsShadow = false;
    ground.farDistance = infinity;
    MeshRenderer& dressing = island.AddChild("Dressing").Add<MeshRenderer>(DressingMesh(range.GetScene().GetAssets()));
    dressing.castsShadow = false;
    dressing.drawDistance = 90;
    // A square of 112 m has its corners 79.2 m from the middle, just inside the 80 m circle. Being
    // 2 m thick and centred at -1, the box has its top at height 0.
    const float side = islandRadius * 1.4f;
    island.Add<Collider>(Shape::Box({side, 2, side}), -Axis::up * 1.0f);
}

// The place is relative to the parent and the size is the full box, not half of it. The piece is
// returned so that AddTurret can switch its collider off and hang more on it.
Object& AddBody(Object& parent, const std::string& name, const MeshPtr& mesh, Vec3 at, Vec3 size, Layer layer) {
    Object& piece = parent.AddChild(name, at).SetLayer(layer);
    MeshRenderer& renderer = piece.Add<MeshRenderer>(mesh);
    renderer.farDistance = 160;
    piece.Add<RigidBody>().SetKinematic();
    piece.Add<Collider>(Shape::Box(size));
    return piece;
}

// Places are local to the range and the heading is in degrees; an empty patrol gives a turret that
// stands still, without a NavAgent. The scale of 1.6 also acts on the children, so the marker set
// at 3.1 really floats 4.96 m up.
void AddTurret(World& world, Object& range, Vec3 at, float heading, const std::vector<Vec3>& patrol) {
    Assets& assets = world.assets;
    Object& turret = range.AddChild("Turret", At(at, heading)).SetTag("Enemy").SetLayer(Layer::Enemy);
    turret.SetLocalScale(Vec3(1.6f));  // to be seen from the air
    turret.Add<RigidBody>().SetKinematic();
    EnemyAI& enemy = turret.Add<EnemyAI>();
    enemy.MainCollider = turret.Add<Collider>(Shape::Box({3.4f, 2.4f, 3.4f}), Axis::up * 1.25f);  // clear of the ground
    enemy.Range = turretReach;
    enemy.Firing_Interval = 4;
    enemy.Accuracy = 2;  // a near miss more often than not

    // The pieces overlap the main box, so their colliders start switched off and are listed in the
    // enemy's colliders, where EnemyAI can reach them.
    const auto piece = [&](const std::string& name, const MeshPtr& mesh, Vec3 offset, Vec3 size) -> Object& {
        Object& part = AddBody(turret, name, mesh, offset, size, Layer::Enemy);
        Collider& collider = *part.Get<Collider>();
        collider.SetEnabled(false);
        enemy.colliders.push_back(collider);
        return part;
    };
    piece("Base", TurretBaseMesh(assets), {}, {3.2f, 1.5f, 3.2f});
    Object& launcher = piece("MissileLauncher", TurretLauncherMesh(assets), {0, 2.0f, 0}, {2, 1.2f, 1.6f});
    enemy.MissileLauncher = launcher;
    // A child of the launcher, so that it keeps its place 1.4 m ahead when the launcher turns.
    enemy.Firing_Point = launcher.AddChild("Firing_Point", {0, 0.1f, 1.4f});
    piece("Piece", TurretPieceMesh(assets, 1), {1.3f, 1.5f, 0}, Vec3(0.6f));

    Object& marker = turret.AddChild("SpritePointer", Axis::up * 3.1f);
    marker.Add<MeshRenderer>(BeaconMesh(assets)).castsShadow = false;
    enemy.SpritePointer = marker;
    enemy.EnemyMissile = MissileTemplate(assets, true);
    turret.Add<RadarItem>().TargetType = RadarTargetType::Enemy;

    if (!patrol.empty()) {
        NavAgent& agent = turret.Add<NavAgent>();
        agent.speed = 2.5f;
        agent.radius = 1.8f;
        agent.stoppingDistance = 1;
        enemy.isPatrolling = true;
        enemy.DecisionPeriod = 8;
        // Hung under the range and not under the turret, where the points would travel along with
        // it and never be reached.
        for (const Vec3 point : patrol) enemy.PatrollingPoints.push_back(range.AddChild("PatrolPoint", point));
    }
}

void AddPickup(Object& range, CollactableType type, int amount, Vec3 at) {
    Assets& assets = range.GetScene().GetAssets();
    // The trigger sits on this still object, while the crate below it bobs and turns; the zone
    // itself does not move.
    Object& pickup = range.AddChild("Pickup", at).SetLayer(Layer::Zone);
    pickup.Add<Collider>(Shape::Sphere(2.6f)).SetTrigger();
    CollactableScript& script = pickup.Add<CollactableScript>();
    script.collactableType = type;
    script.Amount = amount;
    script.audioClip = SoundClip(assets, Sound::Pickup);
    pickup.Add<RadarItem>().TargetType =
        type == CollactableType::Gasoline ? RadarTargetType::Collactable_Gas : RadarTargetType::Collactable_Ammo;
    Object& crate = pickup.AddChild("Crate");
    // The type's number picks the mesh, so the order of the CollactableType values matters to
    // PickupMesh.
    crate.Add<MeshRenderer>(PickupMesh(assets, static_cast<int>(type))).blobRadius = 1;
    crate.Add<Hover>();
}

/// Drawn with the island.
void AddRock(Object& range, int kind, Vec3 at, float yaw) {
    Object& rock = range.AddChild("Rock", At(at, yaw)).SetTag("Ground");
    // Each kind is 2 m longer and 1 m taller than the one before: 6 by 3.4 m for kind 0, 10 by 5.4
    // m for kind 2. The centre stays at 1.6 m, so half of the added height goes downwards.
    rock.Add<Collider>(Shape::Box({6.0f + kind * 2, 3.4f + kind, 5}), Axis::up * 1.6f);
    rock.Add<RadarItem>().TargetType = RadarTargetType::Rock;
}

/// A tower of toy blocks, which a bullet nudges and a missile brings down.
void AddTower(Object& range, Vec3 at, int height) {
    Assets& assets = range.GetScene().GetAssets();
    for (int level = 0; level < height; ++level) {
        // Blocks of 1.8 m stand 1.84 m apart, which leaves gaps of 0.04 m, and the lowest has 0.02
        // m below it. So no box starts out overlapping another or the ground.
        const Vec3 place = at + Vec3(0.15f * (level % 2), 0.92f + 1.84f * level, 0);  // each just clear of the next
        Object& block = range.AddChild("Block", At(place, 17.0f * level)).SetTag("Collapsable").SetLayer(Layer::Prop);
        block.Add<MeshRenderer>(ToyBlockMesh(assets, level + height)).blobRadius = level == 0 ? 1.3f : 0;
        block.Add<Collider>(Shape::Box(Vec3(1.8f)));
        block.Add<RigidBody>().SetKinematic();
        // The lowest block carries the radar mark for the whole tower; one on each block would
        // pile marks on the same spot.
        if (level == 0) block.Add<RadarItem>().TargetType = RadarTargetType::Building;
    }
}

}  // namespace

void PopulateRange(World& world) {
    Object& range = world.scene.Add("Range", rangeCentre);
    AddIsland(range);
    // These bounds are in world places, so rangeCentre is added, unlike in the calls below.
    range.Add<NavArea>("range", Bounds{rangeCentre + Vec3(-70, -1, -70), rangeCentre + Vec3(70, 4, 70)}, 1.5f);

    AddTurret(world, range, {0, 0, 0}, 0, {});
    AddTurret(world, range, {-38, 0, 22}, 140, {{-38, 0, 22}, {-20, 0, 40}, {-50, 0, 45}});
    AddTurret(world, range, {34, 0, -30}, 250, {{34, 0, -30}, {48, 0, -8}, {20, 0, -45}});
    AddTurret(world, range, {30, 0, 38}, 200, {});

    AddPickup(range, CollactableType::Gasoline, 150, {-62, 4, -20});
    AddPickup(range, CollactableType::AmmoMachinegun, 120, {-50, 4, -46});
    AddPickup(range, CollactableType::AmmoMissile, 6, {55, 5, 20});
    AddPickup(range, CollactableType::Gasoline, 150, {10, 6, 62});

    for (const RockPlace& rock : rocks) AddRock(range, rock.kind, rock.at, rock.yaw);

    AddTower(range, {-14, 0, 30}, 4);
    AddTower(range, {-10, 0, 33}, 3);
    AddTower(range, {44, 0, 44}, 5);
    AddTower(range, {-30, 0, -48}, 4);
    // Seen from the town it is a speck on the sea; from the air, which sees farther, it is all there.
    DrawWithin(range, 220);
}
