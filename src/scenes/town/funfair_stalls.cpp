/*
 * Sets up five funfair activities: drinks, ice cream, dancing, the slide and the drums. Each one
 * makes places or models, a camera where it needs one, a screen with an exit button, and an offer
 * whose click calls the matching enter method of Systemmanager. What is made here is stored in
 * that object's fields, and its methods work from those. AddStalls needs the riders, because cups
 * and cones are hung on their hands, while AddSlideAndDrums makes doll figures of its own. The
 * sound manager and its GameSource must exist before the drums are added.
 */
#include "art/town/funfair.h"
#include "frontend/panel_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/props/ik_handlers.h"
#include "gameplay/rides/stall_zones.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/motion/path_follower.h"
#include "scenes/town/funfair.h"
#include "scenes/town/scenery.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/wiring/funfair_wiring.h"
#include "scenes/wiring/wiring.h"

using namespace Palette;
using namespace FunfairPlan;

namespace {

// The rider must already have a child called Figure that carries an Animator, as both lookups are
// dereferenced at once.
Animator& FigureOf(Object& dummy) { return *dummy.FindChild("Figure")->Get<Animator>(); }

/// Something held in a rider's right hand; it starts off. Held things are made for a doll of this size.
Object& AddHeld(World& world, Object& rider, const std::string& name, Model (*make)(), float scale) {
    Object& thing = AddModelObject(world.town, name, make, At({}, 0, scale)).SetActive(false);
    thing.Get<MeshRenderer>()->blobRadius = 0;
    // One offset and tilt serve all four held things, so a change here moves the cups and the
    // cones of both riders.
    FigureOf(rider).Attach(thing, Bone::RightHand, {{0, -0.1f, 0.08f}, Euler(-20, 0, 0)});
    return thing;
}

/// The ice-cream man waves as his customers sit down, then rests his right hand on his cart.
class WavesThenLeans : public Component {
public:
    // Must be set before the component is first enabled, because OnEnable uses it straight away.
    Ref<IKHandlers> hand;
    float waving = 2.2f;  // seconds

private:
    // Runs each time the man is switched on. Lean leaves the hand control on, so it has to be
    // turned off again here, or on a second visit the arm would be held to the cart during the
    // wave.
    void OnEnable() override {
        hand->ikActive = false;
        GetObject().Get<Animator>()->Play("wave");
        After(waving, &WavesThenLeans::Lean);
    }
    void Lean() { hand->ikActive = true; }
};

// AddHeld takes a plain function without arguments, so each colour needs a small function of its
// own.
Model OrangeCup() { return Funfair::Cup(orange); }
Model PinkCup() { return Funfair::Cup(pink); }
Model MintCone() { return Funfair::Cone(mint); }
Model StrawberryCone() { return Funfair::Cone(blush); }

// The dance and the slide use this too. The screen is returned so that the caller can add more
// buttons, as the dance does.
Screen AddTreatControls(World& world, const std::string& name, const std::string& exit,
                        void (Systemmanager::*leave)()) {
    const Screen controls = AddVehicleHud(world, name);
    AddExitButton(controls, exit).OnClick(world.system, leave);
    return controls;
}

void AddDrinks(World& world, const Riders& riders) {
    Systemmanager& system = world.system;
    // On the stools in front of the stand, looking out over the fair.
    system.DollDrinkPos = world.town.AddChild("DollDrinkPos", {drinks + Vec3(-0.6f, 0.66f, -0.5f), Yaw(180)});
    system.BearDrinkPos = world.town.AddChild("BearDrinkPos", {drinks + Vec3(0.6f, 0.66f, -0.5f), Yaw(180)});
    system.DrinkModel0 = AddHeld(world, riders.doll, "DrinkModel0", OrangeCup, 1.25f);
    system.DrinkModel1 = AddHeld(world, riders.bear, "DrinkModel1", PinkCup, 0.9f);
    // Both guests are turned 180 degrees, towards -z, and the camera stands on that side, 3.6 in
    // front of the stand, so it sees their faces.
    system.DrinkCamera = AddActivityCamera(world.town, "DrinkCamera",
                                           Looking(drinks + Vec3(1.6f, 1.7f, -3.6f), drinks + Vec3(0, 1.05f, -0.4f)));
    system.DrinkUI = AddTreatControls(world, "DrinkUI", "DrinkingExit", &Systemmanager::DrinkingExit);
    AddActivityOffer(world, drinks + Vec3(0, 0.8f, -1.8f), 1.6f, "DrinkingEnter", Icon::Drink, "Drinks")
        .OnClick(system, &Systemmanager::DrinkingEnter);
}

void AddIceCream(World& world, const Riders& riders) {
    Systemmanager& system = world.system;
    // The seats, the camera and the offer are measured from the bench, but the man and his hand's
    // resting place from the cart. Moving the bench leaves those two where they are.
    const Vec3 bench = iceCream + Vec3(0, 0, -2.4f);
    system.DollIcecreamPos = world.town.AddChild("DollIcecreamPos", {bench + Vec3(-0.42f, 0.47f, 0.05f), Yaw(180)});
    system.BearIceCreamPos = world.town.AddChild("BearIceCreamPos", {bench + Vec3(0.45f, 0.47f, 0.05f), Yaw(180)});
    system.IceModel0 = AddHeld(world, riders.doll, "IceModel0", StrawberryCone, 1.25f);
    system.IceModel1 = AddHeld(world, riders.bear, "IceModel1", MintCone, 0.9f);
    Object& vendor = world.town.AddChild("IceCreamMan", At(iceCream + Vec3(-0.95f, 0, 0.95f), 190)).SetActive(false);
    IKHandlers& hand = vendor.Add<IKHandlers>();
    // The figure goes on the man himself and not on a child, because WavesThenLeans looks for the
    // Animator on its own object.
    hand.animator = AddFigure(vendor, Figure::Vendor);
    // The resting place hangs on the town and not on the man, so it will not follow him: whoever
    // moves him must move this point too.
    hand.rightHand =
        world.town.AddChild("IceCreamManHand", {iceCream + Vec3(-1.15f, 1.27f, 0.62f), Euler(0, 190, -80)});
    vendor.Add<WavesThenLeans>().hand = hand;
    system.IceCreamMan = vendor;
    system.IcecreamCamera = AddActivityCamera(
        world.town, "IcecreamCamera", Looking(bench + Vec3(-1.4f, 1.6f, -3.4f), bench + Vec3(0.1f, 0.95f, 0.8f)));
    system.IceCreamUI = AddTreatControls(world, "IceCreamUI", "IceCreamExit", &Systemmanager::IceCreamExit);
    AddActivityOffer(world, bench + Vec3(0, 0.8f, -1.4f), 1.6f, "IceCreamEnter", Icon::IceCream, "Ice cream")
        .OnClick(system, &Systemmanager::IceCreamEnter);
}

/// The dance floor: she dances in the middle and may jump about; and beside it the springy pads.
void AddDanceSpot(World& world) {
    Systemmanager& system = world.system;
    system.DollJumpPos = world.town.AddChild("DollJumpPos", At(danceFloor + Vec3(0, 0.12f, 0), 180));
    const Screen controls = AddTreatControls(world, "JumpUI", "JumpExit", &Systemmanager::JumpExit);
    // This button has no click handler; it is tied to the key named Jump instead.
    controls.AddButton("Jump", Icon::Jump, Slot::Action, Palette::blue).HoldsKey("Jump");
    system.JumpUI = controls;
    AddActivityOffer(world, danceFloor + Vec3(0, 0.8f, 3.6f), 1.6f, "JumpEnter", Icon::Dance, "Dance")
        .OnClick(system, &Systemmanager::JumpEnter);

    // The pads lie in a row towards -z, at offsets 0, -3.2 and -6.4. Their handler looks up
    // PlayerAnimator only when a pad is entered, so that field may be filled after this has run.
    for (int i = 0; i < 3; ++i) {
        Object& pad = world.town.AddChild("JumpingPad", pads + Vec3(0, 0.35f, i * -3.2f)).SetLayer(Layer::Zone);
        pad.Add<Collider>(Shape::Box({1.7f, 0.5f, 1.7f})).SetTrigger();
        pad.Add<JumpingPad>();
        // The walker would take the upward speed away from anybody not jumping.
        pad.Add<PlayerZone>().entered.Add([&system] { system.PlayerAnimator->SetBool("Jump", true); });
    }
}

}  // namespace

void AddStalls(World& world, const Riders& riders) {
    AddDrinks(world, riders);
    AddIceCream(world, riders);
    AddDanceSpot(world);
}

namespace {

/// The chute's middle line, as the slide's model curves it, from the top to the sand.
std::vector<Vec3> ChuteLine() {
    // Thirteen points follow the curve. At t = 0 the height is 3 + 0.04 = 3.04, halfway it is 1.5
    // + 0.15 + 0.04 = 1.69, and at t = 1 it is 0.34, while z goes from 0.2 to 5.2.
    std::vector<Vec3> line;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        line.push_back(slide + Vec3(0, 3 * (1 - SmoothStep(0, 1, t)) + 0.3f * t + 0.04f, 0.2f + 5 * t));
    }
    // One more point takes the mat off the chute's lip, from 0.34 down to 0.06 within the last
    // 0.6.
    line.push_back(slide + Vec3(0, 0.06f, 5.8f));
    return line;
}

void AddSlide(World& world) {
    Systemmanager& system = world.system;
    // The doll's place is the first point of the mat's path, so a change to the curve moves both.
    system.DollSlidePos = world.town.AddChild("DollSlidePos", ChuteLine().front());
    Object& mat = AddModelObject(world.town, "SlideModel", Funfair::SlideMat, {}).SetActive(false);
    PathFollower& path = mat.Add<PathFollower>();
    path.points = ChuteLine();
    path.speed = 3.4f;
    // The ride can end in two ways: here, when the mat reaches the last point, or through the exit
    // button and SlideExit.
    path.reachedEnd.Add(system, &Systemmanager::SlidingEnd);
    system.SlideModel = mat;

    // She is a child of the mat and rides along with it, but has a switch of her own: both must be
    // on before she is seen.
    Object& rider = mat.AddChild("DollSlideModel").SetActive(false);
    AddFigure(rider.AddChild("Figure", Vec3(0, 0.08f, -0.1f)), Figure::Doll)
        .SetController(RiderController(world.assets));
    system.DollSlideModel = rider;
    // It follows her down without tipping with the chute.
    Object& camera = AddActivityCamera(world.town, "DollSlideCamere", {});
    // Only the mat's position is copied; the rotation is fixed. From 1.3 above the mat the view
    // drops 0.75 over the same sideways distance, so it is centred 0.55 above the mat. The hook
    // holds references, so camera and mat must live as long as it does.
    camera.Add<Hooks>().afterFrame.Add([&camera, &mat] {
        camera.SetPose(mat.Position() + Vec3(1.7f, 1.3f, 2.9f), LookRotation(Vec3(-1.7f, -0.75f, -2.9f)));
    });
    system.DollSlideCamere = camera;
    const Screen controls = AddTreatControls(world, "DollSlideUi", "SlideExit", &Systemmanager::SlideExit);
    system.DollSlideUi = controls;
    AddActivityOffer(world, slide + Vec3(1.6f, 0.8f, -2.2f), 1.6f, "SlideEnter", Icon::Slide, "Slide")
        .OnClick(system, &Systemmanager::SlideEnter);
}

void AddDrums(World& world) {
    Systemmanager& system = world.system;
    // The kit faces south; the drummer sits behind it.
    Object& drummer = world.town.AddChild("drumPlayer", {drums + Vec3(0, 0.7f, 0.55f), Yaw(180)}).SetActive(false);
    AddFigure(drummer, Figure::Doll).SetController(RiderController(world.assets));
    // The flag is set at every switching on, so the drumming does not depend on what the Animator
    // kept while it was off.
    drummer.Add<Hooks>().enabled.Add([&drummer] { drummer.Get<Animator>()->SetBool("drum", true); });
    system.drumPlayer = drummer;
    system.drumCamera =
        AddActivityCamera(world.town, "drumCamera", Looking(drums + Vec3(1.2f, 1.8f, -3.4f), drums + Vec3(0, 1, 0.3f)));

    AudioSource& drumSource = world.town.AddChild("drumAudioSource").SetActive(false).Add<AudioSource>();
    drumSource.bus = AudioBus::Direct;
    system.drumAudioSource = drumSource;
    // The order must match the names and colours of the buttons below, since button i hands i to
    // PlayDrumSound.
    for (const Sound loop : {Sound::DrumMarch, Sound::DrumRock, Sound::DrumBongo, Sound::DrumSamba})
        system.drumClips.push_back(SoundClip(world.assets, loop));
    // The music source starts again when it comes back.
    system.GameMusic = world.system.soundManager->GameSource;
    system.GameMusic->GetObject().Add<Hooks>().enabled.Add(*system.GameMusic, &AudioSource::Play);

    const Screen controls = AddVehicleHud(world, "drumUI");
    AddExitButton(controls, "ExitDrum").OnClick(system, &Systemmanager::ExitDrum);
    const char* beats[] = {"March", "Rock", "Bongo", "Samba"};
    const Color colors[] = {Palette::orange, Palette::cherry, Palette::lime, Palette::violet};
    // The pills sit at 640, 490, 340 and 190; being 130 high, they leave gaps of 20. The count of
    // four is tied to both arrays above.
    for (int i = 0; i < 4; ++i)
        controls
            .AddPill(fmt::format("PlayDrumSound_{}", i), Icon::Drum, beats[i],
                     Placement::At(Anchor::bottomRight, {-250, 640 - i * 150.0f}, {400, 130}), colors[i])
            .OnClick(system, &Systemmanager::PlayDrumSound, i);
    controls.AddButton("StopDrumSound", Icon::Pause, Slot::Action5, Palette::sky)
        .OnClick(system, &Systemmanager::StopDrumSound);
    system.drumUI = controls;

    // AddRideOffer is given no place, unlike the other activities' offers. The spot is set by the
    // trigger zone and its marker below, which share the same x and z behind the kit.
    world.ui.drumButton =
        AddRideOffer(world, "EnterDrum", Icon::Drum, "Drums").OnClick(system, &Systemmanager::EnterDrum).GetObject();
    Object& zone = world.town.AddChild("DrumTrigger", drums + Vec3(0, 0.8f, 2.3f)).SetLayer(Layer::Zone);
    zone.Add<Collider>(Shape::Sphere(1.6f)).SetTrigger();
    Object& marker = world.town.AddChild("DrumMarker", drums + Vec3(0, 0.05f, 2.3f));
    AddEffect(marker, Effect::SparkleMarker);
    zone.Add<DrumTrigger>().Particle = marker;
}

}  // namespace

void AddSlideAndDrums(World& world) {
    AddSlide(world);
    AddDrums(world);
}
