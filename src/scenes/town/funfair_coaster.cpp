#include "art/town/funfair.h"
#include "art/town/street_furniture.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/path_follower.h"
#include "scenes/town/funfair.h"
#include "scenes/town/scenery.h"
#include "scenes/wiring/funfair_wiring.h"
#include "scenes/wiring/puppet.h"
#include "scenes/wiring/wiring.h"

using namespace Palette;
using FunfairPlan::coaster;

namespace {

constexpr float carGap = 1.3f;  // metres from one car's middle to the next one's

/// The doll in the front car, cheering all the way round.
void SeatDoll(Object& car) {
    SeatPuppet(car.AddChild("CoasterRider", At(Funfair::coasterSeat)), DummyType::Rollercoaster);
}

/// Her bear behind her, waving both paws.
void SeatBear(World& world, Object& car) {
    Object& seat = car.AddChild("CoasterBear", At(Funfair::coasterSeat + Vec3(0, 0.1f, 0)));
    Animator& animator = AddFigure(seat, Figure::Bear);
    animator.SetController(RiderController(world.assets));
    animator.SetBool("dance", true);
}

}  // namespace

void LayOutRollerCoaster(Scenery& scenery) {
    scenery.Place(Funfair::CoasterTrack(), coaster);
    // A fence keeps walkers from under the low parts of the track; the funfair's own closes it at the back.
    const Vec3 west = coaster + Vec3(-8, 0, 1.8f), east = coaster + Vec3(8, 0, 1.8f);
    scenery.Run(Street::PicketFence, west + Vec3(0, 0, -3.5f), west);
    scenery.Run(Street::PicketFence, west, east);
    scenery.Run(Street::PicketFence, east, east + Vec3(0, 0, -3.5f));
    scenery.AddSign("Coaster", At(coaster + Vec3(-4.5f, 3.5f, 0.8f), 180), {2.6f, 0.8f}, violet);
}

void AddRollerCoaster(World& world) {
    Object& ride = world.town.AddChild("RollerCoaster", coaster);
    Object& lead = AddModelObject(ride, "CoasterCar", Funfair::CoasterCar, {});
    Object& second = AddModelObject(ride, "CoasterCar", Funfair::CoasterCar, {});
    SeatDoll(lead);
    SeatBear(world, second);

    PathFollower& way = lead.Add<PathFollower>();
    for (const Vec3 point : Funfair::CoasterCircuit()) way.points.push_back(coaster + point);
    way.loop = true;
    CoasterTrain& train = lead.Add<CoasterTrain>();
    train.lead = way;
    train.trailing = {second};
    train.gap = carGap;
    for (const Vec3 point : way.points) train.crest = std::max(train.crest, point.y);
    AudioSource& rattle = lead.Add<AudioSource>();
    rattle.clip = SoundClip(world.assets, Sound::Freewheel);
    rattle.loop = rattle.playOnEnable = rattle.positional = true;
    rattle.volume = 0.5f;
    rattle.nearDistance = 4;
    rattle.farDistance = 30;
    train.rattle = rattle;
    DrawWithin(ride, 130);
    // Riders are small, and every figure is dear to draw.
    DrawWithin(*lead.FindChild("CoasterRider"), 70);
    DrawWithin(*second.FindChild("CoasterBear"), 70);
}
