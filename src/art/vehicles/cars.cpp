/*
 * Shapes the cars from one side profile per look: the body, trim, roof sign, gun rack, wreck and
 * physics shape are all worked out from `ProfileOf`, so a change to a profile moves them together.
 * The mesh functions give `assets` a name made of their inputs and a builder that adds piece after
 * piece to one `MeshBuilder`. Profiles are drawn with x forward and y up, then turned so that the
 * front looks along +z. `GunMountsOf` and `CarGunMesh` share `RackOf`, which keeps the muzzles on
 * the drawn guns.
 */
#include "art/vehicles/cars.h"

#include <fmt/format.h>

#include "art/mesh_builder.h"
#include "art/palette.h"

using namespace Palette;

namespace {

/// A car seen from its left side: x runs forward, y up.
struct Profile {
    // In metres. `belt` is where the glasshouse meets the body, `bonnet` the height of the nose's
    // upper edge, and `axle` the distance of either axle from the middle.
    float halfLength, width, wheelRadius, axle, belt, bonnet;
    Vec2 screenFoot, screenTop, backTop, backFoot;  // the glasshouse
    bool roofSign = false;
};

// The values go by position, so they must follow the order of `Profile`'s fields. A look without a
// case of its own gets the hatchback's, and the roof sign stays off unless a last value turns it
// on.
Profile ProfileOf(CarLook look) {
    switch (look) {
        case CarLook::Van:
            return {2.15f, 1.8f,           0.35f,         1.45f,           1.0f,
                    0.98f, {1.55f, 1.02f}, {1.0f, 1.82f}, {-2.02f, 1.86f}, {-2.1f, 1.02f}};
        case CarLook::Taxi:
            return {2.05f,         1.72f,          0.33f,           1.35f,          0.92f, 0.86f,
                    {0.8f, 0.94f}, {0.25f, 1.46f}, {-0.95f, 1.48f}, {-1.5f, 0.96f}, true};
        case CarLook::Hatchback:
        default:
            return {1.9f,  1.7f,          0.33f,          1.25f,          0.95f,
                    0.86f, {0.9f, 0.96f}, {0.22f, 1.52f}, {-1.4f, 1.55f}, {-1.8f, 1.0f}};
    }
}

constexpr float floorHeight = 0.27f;

/// The side of the lower body, with a round arch over each wheel.
std::vector<Vec2> LowerOutline(const Profile& p) {
    // The arch leaves 9 cm round the tyre: 0.33 + 0.09 = 0.42 for the hatchback. `AddTrim` works
    // out the same radius for its arch lips, so the two must change together.
    const float hl = p.halfLength, archRadius = p.wheelRadius + 0.09f;
    // The outline runs forward along the underside, up the nose and back over the top; points out
    // of that order would make its edges cross.
    std::vector<Vec2> outline{{-hl + 0.12f, floorHeight}};
    for (const float axle : {-p.axle, p.axle}) {
        outline.emplace_back(axle - archRadius, floorHeight);
        // Seven points from 157.5 down to 22.5 degrees, back to front like the rest of the
        // underside. The points at floor height before and after this loop close the arch.
        for (int i = 1; i < 8; ++i) {
            const float angle = glm::radians(180 - 180 * i / 8.0f);
            outline.emplace_back(axle + archRadius * std::cos(angle), p.wheelRadius + archRadius * std::sin(angle));
        }
        outline.emplace_back(axle + archRadius, floorHeight);
    }
    // `backFoot.x` has to stay ahead of -halfLength + 0.04, or the top edge doubles back on
    // itself. The van has 1 cm to spare: -2.1 against -2.11.
    for (const Vec2 point : std::initializer_list<Vec2>{{hl - 0.12f, floorHeight},
                                                        {hl, 0.4f},
                                                        {hl + 0.02f, 0.62f},
                                                        {hl - 0.12f, p.bonnet},
                                                        {p.screenFoot.x + 0.1f, p.belt},
                                                        {p.backFoot.x, p.belt + 0.01f},
                                                        {-hl + 0.04f, p.belt - 0.04f},
                                                        {-hl - 0.02f, 0.62f},
                                                        {-hl, 0.4f}})
        outline.push_back(point);
    return outline;
}

// Does for single points what `alongCar` does for extruded pieces: the profile's x becomes the
// car's z.
Vec3 Side(Vec2 point, float x) { return {x, point.y, point.x}; }

void AddBody(MeshBuilder& mesh, const Profile& p, Color paint, Color glassColor, bool crushed) {
    const auto alongCar = [](MeshBuilder::Piece piece) { return piece.Turn(0, -90, 0); };
    alongCar(mesh.Extrude(LowerOutline(p), p.width, 0.09f)).Paint(paint, 0.5f).Crease(0.75f);

    Vec2 screenTop = p.screenTop, backTop = p.backTop;
    // Lowered before the glass, roof and pillars are built, so all three follow. The hatchback's
    // top drops from about 1.5 to 0.95 + 0.3 = 1.25.
    if (crushed) screenTop.y = backTop.y = p.belt + 0.3f;
    alongCar(mesh.Extrude({p.screenFoot, screenTop, backTop, p.backFoot}, p.width - 0.18f, 0.05f))
        .Paint(glassColor, 0.9f);
    // A slab that overlaps the glass by 3 cm and rises 6 cm above it. `ShapeOf`, `AddRoofSign` and
    // `RackOf` count on those 6 cm.
    const std::vector<Vec2> roof{{screenTop.x + 0.04f, screenTop.y - 0.03f},
                                 {screenTop.x - 0.02f, screenTop.y + 0.06f},
                                 {backTop.x + 0.02f, backTop.y + 0.06f},
                                 {backTop.x - 0.04f, backTop.y - 0.03f}};
    alongCar(mesh.Extrude(roof, p.width - 0.1f, 0.04f)).Paint(paint, 0.5f);

    // 1 cm inside the side of the glass, which lies at width / 2 - 0.09, so the outer part of the
    // tube shows as a pillar.
    const float pillarX = p.width / 2 - 0.1f;
    const Vec2 middleFoot{(p.screenFoot.x + p.backFoot.x) / 2 - 0.1f, p.belt},
        middleTop{(screenTop.x + backTop.x) / 2 - 0.1f, (screenTop.y + backTop.y) / 2};
    for (const auto& [foot, top] :
         {std::pair{p.screenFoot, screenTop}, std::pair{p.backFoot, backTop}, std::pair{middleFoot, middleTop}})
        mesh.Sweep({Side(foot, pillarX), Side(top, pillarX)}, 0.055f, 5).Paint(paint, 0.5f).Mirror();
}

void AddTrim(MeshBuilder& mesh, const Profile& p) {
    const float hl = p.halfLength, archRadius = p.wheelRadius + 0.09f, sideX = p.width / 2 + 0.005f;
    for (const float axle : {-p.axle, p.axle}) {
        std::vector<Vec3> arch;
        for (int i = 0; i <= 10; ++i) {
            const float angle = glm::radians(180.0f * i / 10);
            arch.emplace_back(sideX, p.wheelRadius + archRadius * std::sin(angle), axle + archRadius * std::cos(angle));
        }
        mesh.Sweep(arch, 0.05f, 5).Paint(ink.Shaded(1.6f)).Mirror();
    }
    for (const float end : {-1, 1}) {
        mesh.Box({p.width + 0.04f, 0.18f, 0.16f}, 0.07f).Move(0, 0.38f, end * (hl + 0.02f)).Paint(white, 0.6f);
        const Color lamp = end > 0 ? cream : cherry;
        mesh.Sphere({0.16f, 0.1f, 0.06f}, 8)
            .Move(p.width / 2 - 0.28f, 0.66f, end * (hl + 0.005f))
            .Paint(lamp, 1)
            .Mirror();
    }
    mesh.Box({0.5f, 0.1f, 0.04f}, 0.02f).Move(0, 0.5f, hl + 0.1f).Paint(steel, 0.8f);  // number plate
    mesh.Sphere({0.04f, 0.06f, 0.12f}, 6)
        .Move(p.width / 2 + 0.03f, p.belt + 0.06f, p.screenFoot.x - 0.05f)
        .Paint(ink.Shaded(1.6f))
        .Mirror();  // mirrors
}

void AddRoofSign(MeshBuilder& mesh, const Profile& p) {
    const float top = (p.screenTop.y + p.backTop.y) / 2 + 0.06f, middle = (p.screenTop.x + p.backTop.x) / 2;
    mesh.Extrude(Outline::RoundedRectangle({0.62f, 0.24f}, 0.08f, 3), 0.26f, 0.03f)
        .Move(0, top + 0.12f, middle)
        .Paint(gold, 0.6f);
    mesh.Box({0.64f, 0.06f, 0.27f}).Move(0, top + 0.1f, middle).Paint(ink.Shaded(1.5f));
}

/// The rack sits on the middle of the roof, its front over the windscreen's top.
struct Rack {
    float top, middle, podX, podLength;
};

Rack RackOf(const Profile& p) {
    // 2 cm clear of the roof slab. For the hatchback, `top` is (1.52 + 1.55) / 2 + 0.08 = 1.615
    // and `middle` is (0.22 - 1.4) / 2 + 0.1 = -0.49.
    const float top = (p.screenTop.y + p.backTop.y) / 2 + 0.08f, middle = (p.screenTop.x + p.backTop.x) / 2 + 0.1f;
    return {top, middle, p.width / 2 - 0.3f, 0.95f};
}

}  // namespace

CarGunMounts GunMountsOf(CarLook look) {
    const Rack rack = RackOf(ProfileOf(look));
    // 8 cm beyond the front end of the pod: for the hatchback -0.49 + 0.475 + 0.08 = 0.065.
    const float podFront = rack.middle + rack.podLength / 2 + 0.08f;
    // One muzzle point serves both barrels, halfway between their x of ±0.06 and at their height.
    return {.muzzle = {0, rack.top + 0.2f, rack.middle + 0.78f},
            .launchers = {{rack.podX, rack.top + 0.16f, podFront}, {-rack.podX, rack.top + 0.16f, podFront}}};
}

MeshPtr CarGunMesh(Assets& assets, CarLook look) {
    return assets.Get(fmt::format("car guns {}", static_cast<int>(look)), [look] {
        const Profile p = ProfileOf(look);
        const Rack rack = RackOf(p);
        MeshBuilder mesh;
        // Two rails across the roof, on little feet.
        for (const float along : {-0.3f, 0.3f}) {
            mesh.Box({p.width - 0.3f, 0.05f, 0.09f}, 0.02f)
                .Move(0, rack.top + 0.03f, rack.middle + along)
                .Paint(ink.Shaded(1.5f), 0.5f);
            mesh.Box({0.08f, 0.08f, 0.12f}, 0.02f)
                .Move(p.width / 2 - 0.2f, rack.top - 0.02f, rack.middle + along)
                .Paint(ink.Shaded(1.5f))
                .Mirror();
        }
        // The pods: white tubes with a red band and a dark mouth.
        for (const float side : {-1, 1}) {
            const float x = side * rack.podX, y = rack.top + 0.16f;
            // The first move runs along the tube's own axis while that is still y; after the turn,
            // the same move would shift the pod downwards instead.
            mesh.Cylinder(0.12f, rack.podLength, 12, 0.04f)
                .Move(0, -rack.podLength / 2, 0)
                .Turn(90, 0, 0)
                .Move(x, y, rack.middle)
                .Paint(white, 0.6f);
            // The bands are 8 mm wider in radius than the pod, or the red would vanish inside the
            // white.
            for (const float band : {-0.25f, 0.28f})
                mesh.Cylinder(0.128f, 0.09f, 12)
                    .Move(0, -0.045f, 0)
                    .Turn(90, 0, 0)
                    .Move(x, y, rack.middle + band)
                    .Paint(cherry, 0.5f);
            mesh.Cylinder(0.085f, 0.04f, 10)
                .Turn(90, 0, 0)
                .Move(x, y, rack.middle + rack.podLength / 2 - 0.01f)
                .Paint(ink.Shaded(1.1f));
            mesh.Sphere({0.13f, 0.13f, 0.06f}, 10).Move(x, y, rack.middle - rack.podLength / 2).Paint(white, 0.6f);
        }
        // The turret: a gold dome with two steel barrels.
        mesh.Cylinder(0.2f, 0.06f, 14, 0.02f).Move(0, rack.top + 0.04f, rack.middle + 0.1f).Paint(ink.Shaded(1.5f));
        mesh.Sphere({0.19f, 0.15f, 0.22f}, 12).Move(0, rack.top + 0.12f, rack.middle + 0.1f).Paint(gold, 0.7f);
        for (const float side : {-1, 1}) {
            mesh.Cylinder(0.035f, 0.5f, 8)
                .Turn(90, 0, 0)
                .Move(side * 0.06f, rack.top + 0.2f, rack.middle + 0.26f)
                .Paint(steel, 0.9f);
            mesh.Cylinder(0.05f, 0.06f, 8)
                .Turn(90, 0, 0)
                .Move(side * 0.06f, rack.top + 0.2f, rack.middle + 0.7f)
                .Paint(ink.Shaded(1.3f), 0.6f);
        }
        return mesh.Build();
    });
}

CarShape ShapeOf(CarLook look) {
    const Profile p = ProfileOf(look);
    // Takes the higher end of the roof, not the average that the rack uses, so that the collider
    // reaches it. For the hatchback that is 1.55 + 0.06 = 1.61, which less the floor of 0.27 gives
    // a height of 1.34.
    const float top = std::max(p.screenTop.y, p.backTop.y) + 0.06f;
    return {.wheelRadius = p.wheelRadius,
            .track = p.width - 0.3f,
            .frontAxle = p.axle,
            .backAxle = -p.axle,
            .size = {p.width, top - floorHeight, 2 * p.halfLength + 0.1f},
            .floor = floorHeight};
}

MeshPtr CarMesh(Assets& assets, CarLook look, Color paint) {
    // The name has to hold what the builder captures. Colours that agree to three decimals share a
    // mesh, so reds of 0.5001 and 0.5004 count as the same.
    return assets.Get(fmt::format("car {} {:.3f} {:.3f} {:.3f}", static_cast<int>(look), paint.r, paint.g, paint.b),
                      [look, paint] {
                          const Profile p = ProfileOf(look);
                          MeshBuilder mesh;
                          AddBody(mesh, p, paint, glass.Shaded(0.8f), false);
                          AddTrim(mesh, p);
                          if (p.roofSign) AddRoofSign(mesh, p);
                          return mesh.Build();
                      });
}

MeshPtr CarWheelMesh(Assets& assets, float radius) {
    return assets.Get(fmt::format("car wheel {:.3f}", radius), [radius] {
        MeshBuilder mesh;
        const float hub = radius * 0.6f, half = 0.12f;
        mesh.Lathe({{hub, -half},
                    {hub, -half},
                    {radius - 0.04f, -half},
                    {radius, -half + 0.04f},
                    {radius, half - 0.04f},
                    {radius - 0.04f, half},
                    {hub, half},
                    {hub, half}},
                   16)
            .Paint(ink.Shaded(1.3f), 0.1f);
        mesh.Cylinder(hub, 2 * half - 0.02f, 12, 0.03f).Paint(white, 0.7f);
        mesh.Cylinder(hub * 0.45f, 2 * half + 0.02f, 8).Paint(steel, 0.9f);
        // Five bars across the hub, 180 / 5 = 36 degrees apart, make ten spokes; at 1.7 times the
        // hub's radius they stop short of its rim.
        for (int spoke = 0; spoke < 5; ++spoke)
            mesh.Box({0.05f, 2 * half + 0.01f, hub * 1.7f}).Turn(0, 36.0f * spoke, 0).Paint(steel.Shaded(0.9f), 0.8f);
        mesh.All().Turn(0, 0, 90);
        return mesh.Build();
    });
}

MeshPtr WreckMesh(Assets& assets, CarLook look) {
    return assets.Get(fmt::format("car wreck {}", static_cast<int>(look)), [look] {
        const Profile p = ProfileOf(look);
        MeshBuilder mesh;
        AddBody(mesh, p, cocoa.Shaded(0.55f), ink.Shaded(1.2f), true);
        AddTrim(mesh, p);
        // Works on the pieces added so far, which is why the wheels come after it and stay round.
        mesh.All().Deform([](Vec3 v) {
            // Dented: the corners pushed in, the roof sagging.
            const float dent = 0.06f * std::sin(v.z * 3.1f) * std::cos(v.x * 2.3f);
            // The width shrinks towards the ends: at z = 1.9 by 0.04 * 1.9 = 7.6 per cent. Heights
            // shrink only above 0.9, so the lower body takes just the dent, at most 6 cm up or
            // down.
            return Vec3(v.x * (1 - 0.04f * std::abs(v.z)), v.y * (1 - 0.05f * std::max(0.0f, v.y - 0.9f)) + dent, v.z);
        });
        for (const float side : {-1, 1})
            for (const float axle : {-p.axle, p.axle}) {
                // The wheels' centres lie 6 cm lower than on a sound car, so the tyres sink below
                // y = 0.
                mesh.Cylinder(p.wheelRadius, 0.2f, 12)
                    .Turn(side * 8, 0, 90)
                    .Move(side * (p.width / 2 - 0.25f), p.wheelRadius - 0.06f, axle)
                    .Paint(ink.Shaded(1.2f));
            }
        return mesh.Build();
    });
}
