/*
 * Runs the park's activities: swings, a bike course, a dancing spot, treats, a slide and drums. An
 * enter method shows the activity's objects and controls, and the matching exit method hides them
 * and gives the player back. Swings, bike course and treats share the same two dummies, DollSwing
 * and BearSwing, which SeatDummies places and PutDummiesAway detaches and hides, so one of these
 * has to end before another begins. The dancing spot uses the player itself. Slide and drums each
 * keep a flag that tells their later calls whether the activity is still on.
 */
#include "frontend/panel_manager.h"
#include "gameplay/rides/bike_course.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/path_follower.h"
#include "services/firebase_handler.h"
#include "vehicles/motorbike/bike_control.h"

namespace {

/// The dummies carry their animators on the figure inside them.
Animator& AnimatorOf(const Object& dummy) { return *dummy.GetBelow<Animator>(); }

/// What one swing is made of.
struct Swing {
    // Its object becomes the dummies' parent, and its speed is what the speed buttons change.
    Ref<Animator> ride;
    Ref<Object> camera, dollSeat, bearSeat, controls;
    int music;
    std::optional<Vec2> scales;  // the doll's and the bear's; none keeps the sizes they have
};

// Gathers one swing's references from the world's separate fields, so that enter and exit work on
// the same set. It throws for a number outside 0 to 2, which is why both callers turn such numbers
// away first.
Swing SwingOf(Systemmanager& world, int swingno) {
    switch (swingno) {
        case 0:
            return {.ride = world.SkySwing,
                    .camera = world.SkySwingCam,
                    .dollSeat = world.SkySwingPos0,
                    .bearSeat = world.SkySwingPos1,
                    .controls = world.SkyUI,
                    .music = 1,
                    .scales = Vec2(300, 100)};
        case 1:
            return {.ride = world.RoundSwing,
                    .camera = world.RoundSwingCam,
                    .dollSeat = world.RoundSwingPos0,
                    .bearSeat = world.RoundSwingPos1,
                    .controls = world.RoundUI,
                    .music = 2,
                    .scales = std::nullopt};
        case 2:
            return {.ride = world.GollSwing,
                    .camera = world.GollSwingCam,
                    .dollSeat = world.GollSwingPos0,
                    .bearSeat = world.GollSwingPos1,
                    .controls = world.GollUI,
                    .music = 3,
                    .scales = Vec2(500, 300)};
        default: throw std::out_of_range("there are three swings");
    }
}

// Adds one step while the speed is below 5: from 1, four presses reach 5 and a fifth changes
// nothing.
void SpeedUp(Animator& ride) {
    if (ride.speed < 5) ride.speed += 1;
}

// Counted in whole steps from the animator's default speed of 1, this never gets below 1, so the
// buttons can neither halt a ride nor run it backwards.
void SlowDown(Animator& ride) {
    if (ride.speed > 1) ride.speed -= 1;
}

// `next` holds the point the coming press will choose, not the one in use. At 0 the camera goes to
// point0 and `next` becomes 1; the press after that goes to point1 and sets it back to 0.
void ToggleCamera(Object& camera, const Object& point0, const Object& point1, int& next) {
    camera.MoveTo(next == 0 ? point0 : point1);
    next = next == 0 ? 1 : 0;
}

}  // namespace

void Systemmanager::CloseMobile() {
    mblno = 1;
    Mobile();
}

// Without a parent the dummies stay under the one they have, and without scales they keep their
// size. The x of `scales` is the doll's and the y the bear's, so Vec2(300, 100) gives the doll 300
// and the bear 100.
void Systemmanager::SeatDummies(Ref<Object> parent, const Object& dollSeat, const Object& bearSeat,
                                std::optional<Vec2> scales, std::string_view mood) {
    for (const auto& [dummy, seat, scale] :
         {std::tuple(DollSwing, &dollSeat, scales ? std::optional(scales->x) : std::nullopt),
          std::tuple(BearSwing, &bearSeat, scales ? std::optional(scales->y) : std::nullopt)}) {
        if (parent) dummy->SetParent(parent);
        dummy->MoveTo(*seat);
        // Set after the parent, because a local scale counts relative to it.
        if (scale) dummy->SetLocalScale(*scale);
        dummy->SetActive(true);
    }
    for (const Ref<Object>& dummy : {DollSwing, BearSwing}) AnimatorOf(*dummy).SetBool(mood, true);
}

void Systemmanager::PutDummiesAway(float dollScale, float bearScale) {
    for (const auto& [dummy, scale] : {std::pair(DollSwing, dollScale), std::pair(BearSwing, bearScale)}) {
        // Detached before rescaling, so that the dummies neither move with the ride or bike any
        // longer nor take their size from it.
        dummy->SetParent({});
        dummy->SetLocalScale(scale);
        // Switching off also returns the figure's animator to its default parameters, so the mood
        // from SeatDummies needs no clearing.
        dummy->SetActive(false);
    }
}

void Systemmanager::BackOnFoot() {
    PlayerOn();
    panelManager->AdsCalling();
}

// Swings

void Systemmanager::SwingGameEnter(int swingno) {
    // Keeps SwingOf from throwing and the index into `events` within its three entries.
    if (swingno < 0 || swingno > 2) return;
    const Swing swing = SwingOf(*this, swingno);
    PlayerOff();
    soundManager->GamePlayClip(swing.music);
    swing.ride->SetEnabled(true);
    swing.camera->SetActive(true);
    SeatDummies(&swing.ride->GetObject(), *swing.dollSeat, *swing.bearSeat, swing.scales, "dance");
    swing.controls->SetActive(true);
    static constexpr const char* events[] = {"Doll_swing0_", "Doll_swing1_", "Doll_swing2_"};
    SendEvent(events[swingno]);
    CloseMobile();
}

// Nothing here looks up which swing is running, so the caller must pass the number it entered
// with; another number would leave the first swing's camera and controls on.
void Systemmanager::SwingGameExit(int swingno) {
    if (swingno < 0 || swingno > 2) return;
    const Swing swing = SwingOf(*this, swingno);
    PutDummiesAway(3, 1);
    PlayerOn();
    swing.ride->SetEnabled(false);
    swing.camera->SetActive(false);
    swing.controls->SetActive(false);
    panelManager->AdsCalling();
}

void Systemmanager::SkySwingSpeedIncrease() { SpeedUp(*SkySwing); }
void Systemmanager::SkySwingSpeedDecrease() { SlowDown(*SkySwing); }
void Systemmanager::RoundSwingSpeedIncrease() { SpeedUp(*RoundSwing); }
void Systemmanager::RoundSwingSpeedDecrease() { SlowDown(*RoundSwing); }
void Systemmanager::GollSwingSpeedIncrease() { SpeedUp(*GollSwing); }
void Systemmanager::GollSwingSpeedDecrease() { SlowDown(*GollSwing); }

// Each swing has its own counter, so moving one camera does not change where the others go next.
void Systemmanager::SkySwingCamPos() { ToggleCamera(*SkySwingCam, *SkyCamPos0, *SkyCamPos1, skypos); }
void Systemmanager::RoundSwingCamPos() { ToggleCamera(*RoundSwingCam, *RoundCamPos0, *RoundCamPos1, roundpos); }
void Systemmanager::GollSwingCamPos() { ToggleCamera(*GollSwingCam, *GollCamPos0, *GollCamPos1, gollpos); }

// The bike course

void Systemmanager::BikeGameStart() {
    // This only sets the scene; the bike's controllers are switched on later, by BikeGamenter.
    DollBike->MoveTo(*BikeStartPos);
    DollBike->SetActive(true);
    SeatDummies(DollBike, *DollBikePos, *BearBikePos, Vec2(5, 1.5f), "dance");
    DollBike->Get<::BikeControl>()->player = DollSwing;  // she rides it; the bike makes no rider of its own
    BikeUI->SetActive(true);
    BikeHurdle->SetActive(true);
    // Whatever the last run collected or knocked over is back in its place.
    const auto& items = BikeHurdle->Children();
    // Covers at most the first six children: with four it stops after four, and a seventh would
    // keep the state it has. The explicit type is needed because std::min wants both arguments
    // alike and a plain 6 is an int.
    for (std::size_t i = 0; i < std::min<std::size_t>(6, items.size()); ++i) items[i]->SetActive(true);
    soundManager->GamePlayClip(3);
    CloseMobile();
    PlayerOff();
    SendEvent("Doll_bike_");
}

// The start button sets the bike going as well as handing it over to its controller: the course pushes it along for
// as long as its own component is on, and that also carries it down the run-out after the end.
void Systemmanager::BikeGamenter() {
    DollBike->Get<::BikeControl>()->SetEnabled(true);
    // A bike may lack this component, whereas BikeControl has to be there.
    if (const Ref<MyBikeControl> rider = DollBike->Get<MyBikeControl>()) rider->SetEnabled(true);
}

void Systemmanager::BikeGameExit() {
    DollBike->Get<::BikeControl>()->SetEnabled(false);
    if (const Ref<MyBikeControl> rider = DollBike->Get<MyBikeControl>()) {
        rider->SetEnabled(false);
        rider->CallOffRun();
    }
    // The dummies are still the bike's children here. Their own switch-off in PutDummiesAway keeps
    // them hidden once they have no parent.
    for (const Ref<Object>& part : {DollBike, BikeUI, BikeHurdle}) part->SetActive(false);
    PutDummiesAway(3, 1);
    BackOnFoot();
}

// The jumping and dancing spot

void Systemmanager::JumpEnter() {
    Player->SetActive(false);
    Player->SetLocalPosition(DollJumpPos->Position());
    Player->SetRotation(DollJumpPos->Rotation());
    Player->SetActive(true);
    // Set after the player is back on, because switching an object off resets its animator's
    // parameters.
    PlayerAnimator->SetBool("dance", true);
    PlayerUI->SetActive(false);
    JumpUI->SetActive(true);
    soundManager->GamePlayClip(2);
    CloseMobile();
    SendEvent("Doll_jump_");
}

void Systemmanager::JumpExit() {
    JumpUI->SetActive(false);
    // Cleared by hand: the player is not switched off here, so its animator would go on dancing.
    PlayerAnimator->SetBool("dance", false);
    BackOnFoot();
}

// Treats

void Systemmanager::EnterTreat(int clip, const Object& dollSeat, const Object& bearSeat, std::string_view mood,
                               std::initializer_list<Ref<Object>> shown, const std::string& event) {
    soundManager->GamePlayClip(clip);
    // The empty parent leaves the dummies where they are in the hierarchy, as a treat carries them
    // nowhere.
    SeatDummies({}, dollSeat, bearSeat, Vec2(5, 2), mood);
    for (const Ref<Object>& part : shown) part->SetActive(true);
    CloseMobile();
    PlayerOff();
    SendEvent(event);
}

// Hides only what it is handed, so the caller has to name the objects that its EnterTreat call
// showed.
void Systemmanager::ExitTreat(std::initializer_list<Ref<Object>> hidden) {
    PutDummiesAway(1, 1);
    for (const Ref<Object>& part : hidden) part->SetActive(false);
    BackOnFoot();
}

void Systemmanager::DrinkingEnter() {
    EnterTreat(3, *DollDrinkPos, *BearDrinkPos, "drink", {DrinkCamera, DrinkUI, DrinkModel0, DrinkModel1},
               "Doll_drink_");
}

void Systemmanager::DrinkingExit() { ExitTreat({DrinkModel0, DrinkModel1, DrinkCamera, DrinkUI}); }

void Systemmanager::IceCreamEnter() {
    EnterTreat(1, *DollIcecreamPos, *BearIceCreamPos, "icecream",
               {IcecreamCamera, IceCreamUI, IceModel0, IceModel1, IceCreamMan}, "Doll_ice_");
}

void Systemmanager::IceCreamExit() {
    ExitTreat({IceModel0, IceModel1, IcecreamCamera, IceCreamUI});
    // Shown on entry but not in the list above, so it needs its own line.
    IceCreamMan->SetActive(false);
}

// The slide

void Systemmanager::SlideEnter() {
    SlideModel->MoveTo(*DollSlidePos);
    soundManager->GamePlayClip(2);
    DollSlideModel->MoveTo(*DollSlidePos);
    SlideModel->SetActive(true);
    DollSlideModel->SetActive(true);
    AnimatorOf(*DollSlideModel).SetBool("dance", true);
    DollSlideCamere->SetActive(true);
    DollSlideUi->SetActive(true);
    CloseMobile();
    PlayerOff();
    SendEvent("Doll_slide_");
    // From here on SlidingEnd and SlideExit do their work; while this is false, both return at
    // once.
    sliding = true;
}

// Gives the reward at the bottom and leaves the way back to SlideExit, four seconds later or
// sooner by the button. `sliding` stays true meanwhile, or SlideExit would do nothing.
void Systemmanager::SlidingEnd() {
    if (!sliding) return;  // she got off before the bottom
    CompleteParticle->SetActive(true);
    CoinParticle->SetActive(true);
    DollEconomy(10);
    slideOver = After(4, &Systemmanager::SlideExit);
}

void Systemmanager::SlideExit() {
    if (!sliding) return;  // left already, by the button before the reward's timer ran out
    sliding = false;
    // Got off by the button: the reward's timer would end the next slide before its bottom.
    Cancel(std::exchange(slideOver, Ticket::None));
    SlideModel->Get<PathFollower>()->Stop();
    for (const Ref<Object>& part : {SlideModel, DollSlideModel, DollSlideCamere, DollSlideUi}) part->SetActive(false);
    BackOnFoot();
    CompleteParticle->SetActive(false);
    CoinParticle->SetActive(false);
}

// The drums

void Systemmanager::EnterDrum() {
    for (const Ref<Object>& part : {Player, PlayerCamera, CompleteUi}) part->SetActive(false);
    for (const Ref<Object>& part : {drumPlayer, drumCamera, drumUI}) part->SetActive(true);
    drumAudioSource->GetObject().SetActive(true);
    GameMusic->GetObject().SetActive(false);
    // Must come before the first sound, since PlayDrumSound ignores calls outside drum mode.
    isInDrumMode = true;
    if (!drumClips.empty()) PlayDrumSound(0);
}

// With four clips, 3 plays and 4 is ignored. The chosen clip loops until another replaces it or
// the drums are stopped.
void Systemmanager::PlayDrumSound(int clipIndex) {
    if (!isInDrumMode || clipIndex < 0 || clipIndex >= std::ssize(drumClips)) return;
    AudioSource& drums = *drumAudioSource;
    if (drums.IsPlaying()) drums.Stop();
    drums.clip = drumClips[clipIndex];
    drums.loop = true;
    drums.Play();
}

// Drum mode stays on, so the next PlayDrumSound sets a clip and plays again.
void Systemmanager::StopDrumSound() {
    drumAudioSource->Stop();
    drumAudioSource->clip = nullptr;
}

void Systemmanager::ExitDrum() {
    Fade->SetActive(true);
    for (const Ref<Object>& part : {Player, PlayerCamera, CompleteUi}) part->SetActive(true);
    for (const Ref<Object>& part : {drumPlayer, drumCamera, drumUI}) part->SetActive(false);
    drumAudioSource->GetObject().SetActive(false);
    GameMusic->GetObject().SetActive(true);
    if (drumAudioSource->IsPlaying()) drumAudioSource->Stop();
    isInDrumMode = false;
}
