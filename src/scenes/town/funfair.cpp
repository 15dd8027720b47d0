/*
 * Lays out the funfair's grounds and the standing parts of its rides, then fills them with riders,
 * moving parts and ways in. Scenery and moving parts are added by separate calls and meet only
 * because both start from the same FunfairPlan points. The helpers between them are shared with
 * the ride code: AddRideMotion drives a moving part, AddActivityCamera adds a view of it, and
 * AddActivityOffer ties a button to a place on the ground.
 */
#include "scenes/town/funfair.h"

#include "art/town/funfair.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "gameplay/rides/dummy_player_setting.h"
#include "gameplay/world/systemmanager.h"
#include "platform/graphics/camera.h"
#include "scenes/town/town.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/wiring/funfair_wiring.h"
#include "scenes/wiring/wiring.h"

using namespace Palette;
using namespace FunfairPlan;
using TownPlan::funfair;

namespace {

// Each rider's figure is this size inside the dummy, and the dummy rests at the size of the second number, so that
// the drinks and ice-cream stalls, which set the dummies' own sizes, and every ride show them a little larger than
// life. The rides scale their moving parts to suit.
constexpr float dollFigure = 0.25f, bearFigure = 0.45f;
// The two scales multiply: the doll rests at 0.25 * 3 = 0.75 of her figure's own size and the bear
// at 0.45 * 1 = 0.45. On the wheel, which sets 4 and 1.8, they come to 1 and 0.81.
constexpr float dollAtRest = 3, bearAtRest = 1;

// Keeps two scales apart: rides and stalls may change the outer object's, while the child's stays
// fixed. The child must be called "Figure", as AddRiders looks it up by that name.
Object& AddRider(World& world, const std::string& name, Figure figure, float figureScale, float restScale) {
    Object& dummy = world.scene.Add(name).SetActive(false);
    dummy.SetLocalScale(restScale);
    Object& body = dummy.AddChild("Figure", At({}, 0, figureScale));
    AddFigure(body, figure).SetController(RiderController(world.assets));
    return dummy;
}

void LayOutGrounds(Scenery& scenery) {
    const Vec3 centre = funfair.Centre();
    scenery.Pave(Outline::RoundedRectangle(funfair.Size() - Vec2(1), 3), centre, sand, 1);
    scenery.Tile({{35.5f, -49.6f}, {51.5f, -38.4f}}, 1.4f, blush, cream, 0.02f);
    scenery.AddPath({{28, 0, -21}, {35, 0, -24}, {44, 0, -27}, {50, 0, -33}, {46, 0, -38}, {38, 0, -38}, {30, 0, -41}},
                    3.2f);
    // A picket fence all round, open at the gate, and stepping round the lay-by in its north-east corner.
    const auto [min, max] = funfair;
    const TownPlan::Plot& parking = TownPlan::parking;
    // A plot's y is the town's z, so the notch lies 0.6 outside the parking plot on its west and
    // south sides.
    const float notchX = parking.min.x - 0.6f, notchZ = parking.min.y - 0.6f;
    // Each run starts where the last one ended, which keeps the fence closed. The first and last
    // stop 6 short of the north-west corner, leaving a diagonal opening; that is why the arch
    // stands at 45 degrees.
    scenery.Run(Street::PicketFence, {min.x + 6, 0, max.y}, {notchX, 0, max.y});
    scenery.Run(Street::PicketFence, {notchX, 0, max.y}, {notchX, 0, notchZ});
    scenery.Run(Street::PicketFence, {notchX, 0, notchZ}, {max.x, 0, notchZ});
    scenery.Run(Street::PicketFence, {max.x, 0, notchZ}, {max.x, 0, min.y});
    scenery.Run(Street::PicketFence, {max.x, 0, min.y}, {min.x, 0, min.y});
    scenery.Run(Street::PicketFence, {min.x, 0, min.y}, {min.x, 0, max.y - 6});
    scenery.Place(Street::GardenArch(), At(gate, 45, 1.3f));
    scenery.AddSign("Funfair", At(gate + Vec3(0, 5.7f, 0), 225), {3.2f, 1}, pink, true);
    for (const Vec3 at : {Vec3(38, 0, -22), Vec3(48, 0, -30), Vec3(40, 0, -37), Vec3(31, 0, -36)})
        scenery.Place(Street::Lamp(), at);
    // Both strings here end at the x and z of the lamps above, so a lamp that moves needs its
    // bunting moved too.
    scenery.Place(Street::Bunting({38, 3.4f, -22}, {48, 3.4f, -30}), Transform{});
    scenery.Place(Street::Bunting({40, 3.4f, -37}, {31, 3.4f, -36}), Transform{});
    for (const Vec3 at : {Vec3(59, 0, -28), Vec3(25.5f, 0, -30), Vec3(61, 0, -49), Vec3(32, 0, -49.2f)})
        scenery.Place(Plants::RoundTree(at.x > 50 ? leaf : Lerp(blush, pink, 0.3f)), at, at.z * 13);
    for (int i = 0; i < 4; ++i)
        scenery.Place(Plants::FlowerBed(1, i % 2 ? coral : violet, white), Vec3(26.5f, 0, -23.5f - i * 3.2f));
    // Somewhere to sit and something to look at between the rides.
    scenery.Place(Street::Bench(teal), {41, 0, -35.2f}, 180);
    scenery.Place(Street::Bench(violet), {47.5f, 0, -27}, -60);
    scenery.Place(Street::Bench(orange), {34.5f, 0, -26.6f}, 200);
    for (const Vec3 at : {Vec3(44, 0, -36.5f), Vec3(33.5f, 0, -37.5f), Vec3(50, 0, -29), Vec3(39.5f, 0, -26.5f)})
        scenery.Place(Plants::FlowerBed(0.9f, at.x > 42 ? gold : pink, white), at);
    scenery.Place(Street::Bunting({44, 3.4f, -36.5f}, {50, 3.4f, -29}), Transform{});
}

void LayOutRides(Scenery& scenery) {
    scenery.Place(Funfair::SkySwingMast(), skySwing);
    scenery.Place(Funfair::WheelStand(), wheel);
    scenery.Place(Funfair::BoatFrame(), boat);
    scenery.Place(Funfair::Slide(), slide);
    scenery.Place(Funfair::DanceFloor(), danceFloor, 180);
    scenery.Place(Funfair::DrinkStand(), drinks);
    scenery.Place(Funfair::IceCreamCart(), iceCream, 180);
    scenery.Place(Street::Bench(pink), iceCream + Vec3(0, 0, -2.4f));
    scenery.Place(Funfair::DrumKit(), drums, 180);
    for (int i = 0; i < 3; ++i) scenery.Place(Funfair::JumpPad(), pads + Vec3(0, 0, i * -3.2f));
    scenery.AddSignpost({29.5f, 0, -23}, {{"Swings", 100}, {"Slide", 190}, {"Ice cream", 130}});
}

}  // namespace

void LayOutFunfair(Scenery& scenery) {
    LayOutGrounds(scenery);
    LayOutRides(scenery);
    LayOutRollerCoaster(scenery);
}

Riders AddRiders(World& world) {
    Object& doll = AddRider(world, "DollSwing", Figure::Doll, dollFigure, dollAtRest);
    // She rides the course bike too, and shows the chosen doll wherever she sits.
    Object& figure = *doll.FindChild("Figure");
    figure.Add<HandsOnBike>();
    P_DummyPlayerSetting& shown = figure.Add<P_DummyPlayerSetting>();
    shown.DummPlayertype = DummyType::bikeRider;
    shown.anim = figure.Get<Animator>();
    // Takes the figure's last child, so anything appended to the figure before this line would be
    // picked instead.
    shown.playersDummy = {figure.Children().back()};
    shown.avatar = {FigureAvatar(world.assets, Figure::Doll)};
    Object& bear = AddRider(world, "BearSwing", Figure::Bear, bearFigure, bearAtRest);
    world.system.DollSwing = doll;
    world.system.BearSwing = bear;
    return {doll, bear};
}

// Each call makes its own controller, since the clip holds that ride's `drive`. The drives treat
// the phase as running from 0 to 1 over `seconds`: the chair swing, at 14 seconds a turn, has
// turned 180 degrees at phase 0.5. A drive should give the same pose at both ends, or the ride
// jumps as it starts over. The animator starts disabled, so the ride stands still until something
// enables it.
Animator& AddRideMotion(Object& object, float seconds, std::function<void(Object&, float)> drive) {
    auto controller = std::make_shared<AnimatorController>();
    controller->body.Add("run", Clip{.length = seconds, .drive = std::move(drive)});
    Animator& animator = object.Add<Animator>(controller);
    animator.SetEnabled(false);
    return animator;
}

Object& AddActivityCamera(Object& parent, const std::string& name, const Transform& pose, float fieldOfView) {
    Object& camera = parent.AddChild(name, pose).SetActive(false);
    camera.Add<Camera>().fieldOfView = fieldOfView;
    return camera;
}

Button& AddActivityOffer(World& world, Vec3 centre, float radius, const std::string& name, IconArt icon,
                         const std::string& caption) {
    Button& offer = AddRideOffer(world, name, icon, caption);
    // The centre is relative to the town. A sphere of radius 1.8 centred 0.8 up, as the swings
    // use, reaches about 1.6 across the ground.
    Object& zone = world.town.AddChild(name + "Zone", centre).SetLayer(Layer::Zone);
    zone.Add<Collider>(Shape::Sphere(radius)).SetTrigger();
    zone.Add<OfferZone>().offer = offer.GetObject();
    return offer;
}

void PopulateFunfair(World& world) {
    // The riders come first because the swings and stalls take them. The wheel's camera hook keeps
    // references to the doll and bear themselves, not to this local struct, so it still works
    // after this function returns.
    const Riders riders = AddRiders(world);
    AddSwings(world, riders);
    AddStalls(world, riders);
    AddSlideAndDrums(world);
    AddRollerCoaster(world);
    // The rides stand out over the town, but from its far side at low quality they are left to the haze.
    for (const char* ride : {"SkySwing", "RoundSwingRide", "GollSwing"})
        if (const Ref<Object> found = world.town.FindChild(ride)) DrawWithin(*found, 130);
}
