#include "aircraft/hud/radar_system.h"
#include "scenes/town/town.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using namespace Aerovant;

namespace {

constexpr int buoyCount = 8;
constexpr float islandShore = 85;  // metres from the range's middle, where the last buoy floats
// Far enough to see the next few buoys ahead, and the flag from over the airfield, and no further, so that the town's
// busy views do not draw the whole line out at sea. The higher she flies, the further both are seen.
constexpr float buoySeen = 200, flagSeen = 400;  // metres

/// A striped float with a flag on a mast, big enough to be seen from a plane.
Model Buoy() {
    Model buoy;
    MeshBuilder& mesh = buoy.body;
    mesh.Lathe({{0, -0.6f}, {1.5f, -0.3f}, {1.7f, 0.2f}, {1.5f, 0.6f}, {0, 0.7f}}, 14).Paint(Palette::cherry, 0.4f);
    mesh.Lathe({{1.45f, 0.6f}, {0.7f, 1.9f}, {0.5f, 2.1f}, {0, 2.2f}}, 14).Paint(Palette::white, 0.4f);
    mesh.Lathe({{1.1f, 1.15f}, {0.9f, 1.5f}}, 14).Paint(Palette::cherry, 0.4f);
    mesh.Cylinder(0.09f, 2.6f, 6).Move(0, 2.1f, 0).Paint(Palette::white);
    mesh.Box({1.5f, 0.9f, 0.08f}, 0.03f).Move(0.78f, 4.1f, 0).Paint(Palette::orange);
    return buoy;
}

/// A tall striped mast on the island with a target on its flag: the range, from anywhere in the sky.
Model RangeFlag() {
    Model flag{.footprint = 2.5f};
    MeshBuilder& mesh = flag.body;
    mesh.Lathe({{2.2f, 0}, {2.2f, 1}, {1.4f, 1.6f}, {0, 1.6f}}, 16).Paint(Palette::stone);
    constexpr int bands = 6;
    constexpr float bandHeight = 4.5f;
    for (int band = 0; band < bands; ++band)
        mesh.Lathe({{0.75f - band * 0.07f, 1.6f + band * bandHeight},
                    {0.68f - band * 0.07f, 1.6f + (band + 1) * bandHeight}},
                   10)
            .Paint(band % 2 ? Palette::white : Palette::cherry);
    constexpr float top = 1.6f + bands * bandHeight;
    mesh.Sphere(0.8f).Move(0, top + 0.4f, 0).Paint(Palette::butter, 1);
    // The flag, and a target on each face of it.
    mesh.Box({9, 6, 0.25f}, 0.1f).Move(4.8f, top - 3.4f, 0).Paint(Palette::cherry);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Cylinder(2.3f, 0.1f, 24).Turn(90, 0, 0).Move(4.8f, top - 3.4f, side * 0.17f).Paint(Palette::white);
        mesh.Cylinder(1.4f, 0.1f, 20).Turn(90, 0, 0).Move(4.8f, top - 3.4f, side * 0.24f).Paint(Palette::cherry);
        mesh.Cylinder(0.6f, 0.1f, 16).Turn(90, 0, 0).Move(4.8f, top - 3.4f, side * 0.31f).Paint(Palette::white);
    }
    flag.AddPost({}, 0.8f, top);
    return flag;
}

/// Rides the swell.
class Bobs : public Component {
public:
    float phase = 0;  // degrees

private:
    void OnCreate() override {
        rest = GetObject().LocalPosition();
        heading = GetObject().Angles().y;
    }
    void OnFrame() override {
        const float t = static_cast<float>(Time().Now()) * 80 + phase;
        GetObject().SetLocalPosition(rest + Axis::up * (0.3f * Sin(t)));
        GetObject().SetLocalRotation(Euler(4 * Sin(t * 0.7f), heading, 5 * Sin(t + 50)));
    }

    Vec3 rest{};
    float heading = 0;  // degrees
};

}  // namespace

void PopulateWayToTheRange(World& world) {
    Object& way = world.scene.Add("WayToTheRange");
    const Vec3 start = TownPlan::wayToTheRange;
    const Vec3 end = TownPlan::range + glm::normalize(start - TownPlan::range) * islandShore;
    for (int i = 0; i < buoyCount; ++i) {
        const Vec3 at = Lerp(start, end, static_cast<float>(i) / (buoyCount - 1));
        Object& buoy = AddModelObject(way, "Buoy", Buoy, At({at.x, TownPlan::seaLevel, at.z}, 37.0f * i));
        buoy.Add<Bobs>().phase = 61.0f * i;
        DrawWithin(buoy, buoySeen);
        buoy.Add<RadarItem>().TargetType = RadarTargetType::Rock;
    }
    // On the island's side towards the town, clear of the turrets and their rounds, its face to the airfield.
    const Vec3 towardsTown = glm::normalize(start - TownPlan::range);
    const float facing = glm::degrees(std::atan2(towardsTown.x, towardsTown.z));
    DrawWithin(AddModelObject(way, "RangeFlag", RangeFlag, At(TownPlan::range + Vec3(-48, 0, 2), facing)), flagSeen);
}
