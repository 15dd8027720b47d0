/*
 * Checks the town's swings, treats, slide, drums, jumping pads, coaster and bike course by calling
 * the world object's enter and exit methods, letting frames pass, and then reading what is shown,
 * where things stand and how many coins were paid. Most tests need those frames between a call and
 * its check, because triggers, animations and delayed rewards act only as the game runs. A bike
 * run has two stages: BikeGameStart puts the doll on the waiting bike, and BikeGamenter sets it
 * off. Progress along the course is measured by position and not by time, so jumps can be placed a
 * given distance before a bar.
 */
#include "art/characters/skeleton.h"
#include "frontend/panel_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/rides/bike_course.h"
#include "gameplay/rides/stall_zones.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/light.h"
#include "platform/motion/path_follower.h"
#include "platform/physics/rigid_body.h"
#include "scenes/town_fixture.h"
#include "vehicles/motorbike/bike_control.h"

namespace {

// The accessors below dereference what they find, so a test may use them only while the town has a
// DollBike that carries both control components.
class Funfair : public TownTest {
protected:
    // Accepts whichever spawn point the exit chose, so no test depends on the choice. The distance
    // includes height, and an empty PlayerPos gives false.
    bool NearASpawnPoint() {
        return std::ranges::any_of(World().PlayerPos, [](const Ref<Object>& spawn) {
            return glm::distance(Doll().Position(), spawn->Position()) < 0.5f;
        });
    }
    // Looked up again on each call and never kept, because a test may Reload the town between two
    // uses.
    static Object& Bike() { return *World().DollBike; }
    static MyBikeControl& Rider() { return *Bike().Get<MyBikeControl>(); }
    static BikeControl& Controls() { return *Bike().Get<BikeControl>(); }
    /// The course bike's place along its lane, which runs towards -x.
    static float Along() { return -Bike().Position().x; }
    // The two frames between the calls let the course settle before the start button's call. No
    // frame runs after it, so the bike still stands at its start when this returns.
    void StartRun() {
        World().BikeGameStart();
        RunFrames(2);
        World().BikeGamenter();
    }
    /// Rides on until the bike is `before` metres short of the next bar, then jumps.
    void JumpBefore(const Object& hurdle, float before) {
        // Both sides are negated x, so they grow as the bike advances: with a bar at x = -40 and
        // `before` = 3, the wait ends once Along() reaches 37. ASSERT_TRUE returns from this
        // helper only, so after a timeout no jump is made and the calling test runs on to its own
        // checks.
        ASSERT_TRUE(RunUntil([&] { return Along() >= -hurdle.Position().x - before; }, 20));
        Rider().Jump();
    }
    // Looks at direct children only and keeps their order, which the jumping test relies on to
    // meet the bars one after another. Hidden items are found too, so a collected coin still
    // counts.
    std::vector<Ref<Object>> Tagged(std::string_view tag) {
        std::vector<Ref<Object>> found;
        for (Object* item : World().BikeHurdle->Children())
            if (item->HasTag(tag)) found.push_back(item);
        return found;
    }
};

TEST_F(Funfair, SwingsRunAtOneToFiveAndTheirCamerasTakeTurns) {
    Systemmanager& world = World();
    world.SwingGameEnter(0);
    RunFrames(2);
    EXPECT_TRUE(world.SkySwing->IsEnabled());
    EXPECT_FALSE(Doll().IsOn());
    // From 1 to 5 is four steps, so six presses in each direction are sure to run into the limit
    // and show that the speed stops there.
    for (int i = 0; i < 6; ++i) world.SkySwingSpeedIncrease();
    EXPECT_EQ(world.SkySwing->speed, 5);
    for (int i = 0; i < 6; ++i) world.SkySwingSpeedDecrease();
    EXPECT_EQ(world.SkySwing->speed, 1);
    // Leaves the speed at 2, neither limit, so that the check after leaving and entering again can
    // tell a kept speed from a reset one.
    world.SkySwingSpeedIncrease();

    world.SkySwingCamPos();
    EXPECT_TRUE(Near(world.SkySwingCam->Position(), world.SkyCamPos0->Position()));
    world.SkySwingCamPos();
    EXPECT_TRUE(Near(world.SkySwingCam->Position(), world.SkyCamPos1->Position()));

    // The doll and the bear ride along in their seats.
    const Vec3 seated = world.DollSwing->Position();
    RunFor(1);
    EXPECT_GT(glm::distance(world.DollSwing->Position(), seated), 0.5f);
    // The check before this one shows that the seat moved. This one shows that the doll moved with
    // it, since drifting away from the seat would also have passed the first.
    EXPECT_TRUE(Near(world.DollSwing->Position(), world.SkySwingPos0->Position(), 0.01f));

    world.SwingGameExit(0);
    RunFrames(2);
    EXPECT_FALSE(world.SkySwing->IsEnabled());
    EXPECT_FALSE(world.DollSwing->IsOn());
    EXPECT_TRUE(Doll().IsOn());
    EXPECT_TRUE(NearASpawnPoint());
    world.SwingGameEnter(0);
    EXPECT_EQ(world.SkySwing->speed, 2) << "a swing keeps its speed";
}

TEST_F(Funfair, TheDollAndTheBearKeepTheirSizesOnEveryRideInAnyOrder) {
    Systemmanager& world = World();
    // Reads the world scale, which takes in every parent, because a dummy seated under a scaled
    // ride would change size without its own scale changing.
    const auto size = [](const Ref<Object>& dummy) { return dummy->FindChild("Figure")->World().scale.x; };
    // Swing 1 comes up three times, each time after a different ride, so a scale left over from
    // the ride before would show. The lambdas capture `world`, which is why the table needs
    // std::function and not plain function pointers.
    const std::pair<std::function<void()>, std::function<void()>> visits[] = {
        {[&] { world.DrinkingEnter(); }, [&] { world.DrinkingExit(); }},
        {[&] { world.SwingGameEnter(1); }, [&] { world.SwingGameExit(1); }},
        {[&] { world.SwingGameEnter(0); }, [&] { world.SwingGameExit(0); }},
        {[&] { world.SwingGameEnter(1); }, [&] { world.SwingGameExit(1); }},
        {[&] { world.SwingGameEnter(2); }, [&] { world.SwingGameExit(2); }},
        {[&] { world.IceCreamEnter(); }, [&] { world.IceCreamExit(); }},
        {[&] { world.SwingGameEnter(1); }, [&] { world.SwingGameExit(1); }},
        {[&] { world.BikeGameStart(); }, [&] { world.BikeGameExit(); }},
    };
    for (std::size_t i = 0; i < std::size(visits); ++i) {
        visits[i].first();
        RunFrames(2);
        // The ranges leave room for differences between rides but not for a size that builds up:
        // growing by a tenth on each visit, 1.0 would be 1.33 after three visits and break the
        // upper limit of 1.3.
        EXPECT_GE(size(world.DollSwing), 0.95f) << "visit " << i;
        EXPECT_LE(size(world.DollSwing), 1.3f) << "visit " << i;
        EXPECT_GE(size(world.BearSwing), 0.55f) << "visit " << i;
        EXPECT_LE(size(world.BearSwing), 1.1f) << "visit " << i;
        visits[i].second();
        RunFrames(2);
    }
}

TEST_F(Funfair, EveryEntryButTheDrumsClosesThePhone) {
    Systemmanager& world = World();
    using Enter = void (*)(Systemmanager&);
    using Leave = void (*)(Systemmanager&);
    // These lambdas capture nothing and take the world as an argument, so they convert to plain
    // function pointers.
    const std::pair<Enter, Leave> activities[] = {
        {[](Systemmanager& w) { w.SwingGameEnter(1); }, [](Systemmanager& w) { w.SwingGameExit(1); }},
        {[](Systemmanager& w) { w.SwingGameEnter(2); }, [](Systemmanager& w) { w.SwingGameExit(2); }},
        {[](Systemmanager& w) { w.DrinkingEnter(); }, [](Systemmanager& w) { w.DrinkingExit(); }},
        {[](Systemmanager& w) { w.IceCreamEnter(); }, [](Systemmanager& w) { w.IceCreamExit(); }},
        {[](Systemmanager& w) { w.JumpEnter(); }, [](Systemmanager& w) { w.JumpExit(); }},
        {[](Systemmanager& w) { w.SlideEnter(); }, [](Systemmanager& w) { w.SlideExit(); }},
        {[](Systemmanager& w) { w.BikeGameStart(); }, [](Systemmanager& w) { w.BikeGameExit(); }},
    };
    for (const auto& [enter, leave] : activities) {
        world.Mobile();
        // Without an open phone here, finding mblno at 0 after entering would prove nothing, so
        // the test stops if the phone did not open.
        ASSERT_EQ(world.mblno, 1);
        enter(world);
        RunFor(0.5f);
        EXPECT_EQ(world.mblno, 0);
        EXPECT_TRUE(world.MobileAnimator->IsPlaying("mbloff"));
        EXPECT_FALSE(world.PlayerUI->IsActive()) << "nothing else can be started meanwhile";
        leave(world);
        RunFrames(2);
        // Leaving has to undo the whole entry: the doll is back, she stands at a spawn point, and
        // the buttons that start other activities are offered again.
        EXPECT_TRUE(Doll().IsOn());
        EXPECT_TRUE(NearASpawnPoint());
        EXPECT_TRUE(world.PlayerUI->IsActive());
    }

    world.Mobile();
    // Drumming leaves mblno at 1, so the phone still counts as open although it is hidden along
    // with everything under CompleteUi.
    world.EnterDrum();
    EXPECT_EQ(world.mblno, 1);
    EXPECT_FALSE(world.CompleteUi->IsActive()) << "the phone goes with the rest of the HUD";
}

TEST_F(Funfair, TreatsAreHeldAndEatenSitting) {
    Systemmanager& world = World();
    world.IceCreamEnter();
    RunFor(0.5f);
    Animator& doll = *world.DollSwing->GetBelow<Animator>();
    EXPECT_TRUE(doll.IsPlaying("icecream"));
    EXPECT_TRUE(world.IceCreamMan->IsActive());
    const Vec3 hand = doll.BoneInWorld(Bone::RightHand).position;
    EXPECT_LT(glm::distance(world.IceModel0->Position(), hand), 0.4f);

    // The ice-cream man waves first, then rests his hand on his cart.
    Animator& vendor = *world.IceCreamMan->Get<Animator>();
    const Vec3 cart = Named("IceCreamManHand").Position();
    // Half a second in, the hand must still be away from the cart. Otherwise the check made at
    // three seconds could pass with a vendor who had never waved.
    EXPECT_GT(glm::distance(vendor.BoneInWorld(Bone::RightHand).position, cart), 0.1f);
    RunFor(2.5f);
    EXPECT_LT(glm::distance(vendor.BoneInWorld(Bone::RightHand).position, cart), 0.06f);
    world.IceCreamExit();
    RunFrames(2);
    EXPECT_FALSE(world.IceCreamMan->IsActive());
    EXPECT_FALSE(world.IceModel0->IsActive());
}

TEST_F(Funfair, TheSlidePaysOnceAtTheBottomAndEndsOnceWhenLeftEarly) {
    Systemmanager& world = World();
    world.SlideEnter();
    // Waits for the reward to appear and not for a fixed time, so the test does not depend on how
    // long the slide takes.
    ASSERT_TRUE(RunUntil([] { return World().CompleteParticle->IsActive(); }, 10));
    EXPECT_EQ(Balance(), 10);
    EXPECT_LT(world.SlideModel->Position().y, 0.5f) << "at the bottom";

    world.SlideExit();  // before the reward's own timer
    RunFrames(2);
    EXPECT_TRUE(Doll().IsOn());
    // A place chosen by the test, so that if the reward's timer ended the slide a second time, the
    // doll would be seen to leave it.
    const Vec3 standing{30, 0, -20};
    Doll().SetPosition(standing);
    RunFor(5);
    EXPECT_LT(glm::distance(Flat(Doll().Position()), Flat(standing)), 1) << "not sent off to a spawn point again";
    // The same 10 coins as at the bottom: neither leaving early nor the time that followed paid
    // again.
    EXPECT_EQ(Balance(), 10);
    EXPECT_FALSE(world.DollSlideUi->IsActive());
}

TEST_F(Funfair, TheDrumsPlayTheirLoopsAndTheMusicComesBack) {
    Systemmanager& world = World();
    world.EnterDrum();
    RunFrames(2);
    AudioSource& drums = *world.drumAudioSource;
    EXPECT_TRUE(drums.IsPlaying());
    EXPECT_TRUE(drums.loop);
    EXPECT_EQ(drums.clip, world.drumClips[0]);
    EXPECT_FALSE(world.GameMusic->IsPlaying());

    world.PlayDrumSound(2);
    EXPECT_EQ(drums.clip, world.drumClips[2]);
    // Indexes past the end and below zero must both be turned away before the clip is touched, so
    // clip 2 stays chosen.
    world.PlayDrumSound(4);
    world.PlayDrumSound(-1);
    EXPECT_EQ(drums.clip, world.drumClips[2]) << "a loop that is not there changes nothing";
    world.StopDrumSound();
    EXPECT_FALSE(drums.IsPlaying());

    // Noted while she is still drumming, because leaving the drums must not move her, unlike the
    // activities that end at a spawn point.
    const Vec3 stood = Doll().Position();
    world.ExitDrum();
    RunFrames(2);
    EXPECT_FALSE(world.isInDrumMode);
    EXPECT_TRUE(world.GameMusic->IsPlaying());
    EXPECT_TRUE(Near(Doll().Position(), stood, 0.05f)) << "she stands where she was";
    // Index 1 is a loop that exists, so the silence can come only from having left drum mode and
    // not from the index check.
    world.PlayDrumSound(1);
    EXPECT_FALSE(drums.IsPlaying()) << "only while drumming";
}

TEST_F(Funfair, TheDrumButtonShowsOnlyByTheKit) {
    Object& zone = Named("DrumTrigger");
    Object& button = *UIManager::Instance->drumButton;
    EXPECT_FALSE(button.IsOn());
    // The zone's centre hangs above the ground, so the doll is set 0.8 below it to stand inside.
    // The button and the marker are opposites: one shows while the other is hidden.
    Doll().SetPosition(zone.Position() - Axis::up * 0.8f);
    RunFor(0.2f);
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(Named("DrumMarker").IsOn());
    // The test relies on the town's origin lying outside the drum zone.
    Doll().SetPosition({0, 0, 0});
    RunFor(0.2f);
    EXPECT_FALSE(button.IsOn());
    EXPECT_TRUE(Named("DrumMarker").IsOn());
}

TEST_F(Funfair, PadsThrowTheDollHighAndHigherAndPay) {
    Object& pad = Named("JumpingPad");
    JumpingPad& spring = *pad.Get<JumpingPad>();
    float highest = 0;
    for (int launch = 0; launch < 3; ++launch) {
        // Standing three metres to the side ends the contact with the pad, so that going back onto
        // it counts as a new launch. The pause also lets her settle before the ground height is
        // read.
        Doll().SetPosition(pad.Position() + Vec3(3, -0.35f, 0));
        RunFor(0.3f);
        const float ground = Doll().Position().y;
        Doll().SetPosition(pad.Position() - Vec3(0, 0.35f, 0));
        // Cleared for each launch, so the height checked after the loop is that of the third
        // launch alone.
        highest = 0;
        for (int i = 0; i < 70; ++i) {
            RunFrames(1);
            highest = std::max(highest, Doll().Position().y - ground);
        }
    }
    // The force is raised after a launch has used it, so the field already holds the value for a
    // fourth one.
    EXPECT_EQ(spring.jumpforce, 2650) << "the third launch used 2600";
    EXPECT_GT(highest, 4) << "the walker leaves the launch alone";
    // Three launches paid 15 coins together, which is 5 for each on average.
    EXPECT_EQ(Balance(), 15);
}

TEST_F(Funfair, OutfitsAndWeatherChangeAtOnceAndIgnoreWhatIsNotThere) {
    Systemmanager& world = World();
    world.OutFit(2);
    EXPECT_EQ(world.DollMat->mainTexture, world.DollTexture[2]);
    EXPECT_TRUE(world.HighLight[2]->IsOn());
    world.OutFit(7);
    world.OutFit(-1);
    EXPECT_EQ(world.DollMat->mainTexture, world.DollTexture[2]);

    // Another weather is chosen first, so that choosing 1 has to replace it and does not merely
    // find the scene as it was loaded.
    world.Weather(2);
    world.Weather(1);
    EXPECT_TRUE(world.RainTick->IsOn());
    EXPECT_TRUE(world.RainParticle->IsOn());
    EXPECT_FALSE(world.SnowTick->IsOn());
    EXPECT_FALSE(world.SnowParticle->IsOn());
    // Compares addresses: the sky in use must be the world's own Rain object and not an equal
    // copy.
    EXPECT_EQ(&engine.GetGraphics().GetSky(), world.Rain.get());
    world.Weather(5);
    EXPECT_TRUE(world.RainTick->IsOn());
}

TEST_F(Funfair, AnObstacleEndsTheRunAndNothingAfterItCounts) {
    StartRun();
    RunFor(2);
    EXPECT_FALSE(World().HitImage->IsOn()) << "the first bar comes a good two seconds after Go";
    ASSERT_TRUE(RunUntil([] { return World().HitImage->IsOn(); }, 10));
    // Noted at the moment of the hit and not assumed to be zero, because a coin lies before the
    // first bar and has been paid for by then.
    const int paid = Balance();
    EXPECT_FALSE(World().BikeUI->IsOn());
    EXPECT_FALSE(Rider().IsRunning());
    EXPECT_FALSE(Controls().IsEnabled());
    // The hit image gives way to the fail panel after a delay, which has run out by 2.1 seconds.
    RunFor(2.1f);
    EXPECT_TRUE(World().panelManager->FailPanel->IsOn());
    EXPECT_FALSE(World().HitImage->IsOn());

    // The bike rolls on through the rest of the course, which neither pays nor fails again.
    const float at = Along();
    RunFor(6);
    // Proves that the bike really passed the items further on. If it had stopped at the bar, an
    // unchanged balance would mean nothing.
    EXPECT_GT(Along(), at + 50);
    EXPECT_EQ(Balance(), paid);
    EXPECT_FALSE(World().CompleteParticle->IsOn());
    EXPECT_FALSE(World().HitImage->IsOn());
}

TEST_F(Funfair, AJumpClearsEachBarWithRoomToSpareAndTheFinishPays) {
    // A late, a middling and an early jump. All three must clear every bar, so the player has at
    // least five metres in which to press the button.
    for (const float before : {3.0f, 5.5f, 8.0f}) {
        Reload();
        StartRun();
        for (const Ref<Object>& hurdle : Tagged("hurdle")) JumpBefore(*hurdle, before);
        ASSERT_TRUE(RunUntil([] { return World().CompleteParticle->IsOn(); }, 15))
            << "jumping " << before << " m early";
        EXPECT_FALSE(World().HitImage->IsOn());
        EXPECT_FALSE(Controls().IsEnabled());
        // Six coins at 10 and 20 for the finish make 80, so a missed coin or one paid twice would
        // show.
        EXPECT_EQ(Balance(), 6 * 10 + 20) << "every coin and the finish";
        RunFor(6);
        EXPECT_FALSE(World().panelManager->FailPanel->IsOn());
        EXPECT_LT(Bike().Position().x, -100) << "stopped at the end of the run-out";
        EXPECT_GT(Bike().Position().x, -110);
        // The balance lives in the store, which outlasts Reload. Without this, the second round
        // would end at 160 and not at 80.
        engine.Store().SetInt("DollCoin", 0);
    }
}

TEST_F(Funfair, TheDollRidesTheCourseBikeAndItsJumpHopsAboutOneAndAHalfMetres) {
    World().BikeGameStart();
    RunFrames(2);
    EXPECT_FALSE(Controls().IsEnabled()) << "it waits for the start button";
    EXPECT_EQ(Controls().player, World().DollSwing);
    World().BikeGamenter();
    EXPECT_TRUE(Controls().IsEnabled());
    // Gives the bike time to settle on the lane, since the height read next is what the hop is
    // measured from.
    RunFor(0.5f);
    const float ground = Bike().Position().y;
    Rider().Jump();
    float highest = ground;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        highest = std::max(highest, Bike().Position().y);
    }
    // Accepts peaks from 1.35 to 1.85 metres.
    EXPECT_NEAR(highest - ground, 1.6f, 0.25f);

    Animator& figure = *World().DollSwing->GetBelow<Animator>();
    // Checked after the hop, when the bike has moved well away from its start, so hands left
    // behind by the moving grips would be found out.
    for (const auto& [bone, grip] : {std::pair(Bone::RightHand, Controls().rightHandIKPoint),
                                     std::pair(Bone::LeftHand, Controls().leftHandIKPoint)})
        EXPECT_LT(glm::distance(figure.BoneInWorld(bone).position, grip->Position()), 0.12f);
}

TEST_F(Funfair, TheCoasterRunsRoundForEverSlowOverTheTopAndItsCarsKeepTogether) {
    Object& ride = Named("RollerCoaster");
    // Children 0 and 1 must be neighbours on the track, since the spacing checked below holds for
    // adjacent cars only.
    Object &lead = *ride.Children()[0], &second = *ride.Children()[1];
    const PathFollower& way = *lead.Get<PathFollower>();
    // The starting values make the final comparison fail if the car never came above 4 metres or
    // never below 1.5: it would then need 200 to be less than the fastest speed, or some speed to
    // be less than 0.
    float slowestHigh = 100, fastestLow = 0, travelled = 0, last = way.Travelled();
    // Two and a half lengths take the car over the join between the end and the start of the way
    // at least twice.
    while (travelled < 2.5f * way.Length()) {
        RunFrames(1);
        // Repeat keeps the step positive where the count starts again: on a way 100 long, going
        // from 99.8 to 0.1 gives -99.7, which becomes 0.3.
        const float step = Repeat(way.Travelled() - last, way.Length());
        travelled += step, last = way.Travelled();
        // Metres per frame become metres per second at 60 frames a second.
        const float height = lead.Position().y, speed = step * 60;
        if (height > 4) slowestHigh = std::min(slowestHigh, speed);
        if (height < 1.5f) fastestLow = std::max(fastestLow, speed);
        const float apart = glm::distance(lead.Position(), second.Position());
        // Checked on every frame, so the cars must neither run into each other nor pull apart
        // anywhere on the way, slopes included.
        ASSERT_GT(apart, 0.9f);
        ASSERT_LT(apart, 1.35f);
    }
    EXPECT_LT(slowestHigh * 2, fastestLow);
    EXPECT_TRUE(lead.FindChild("CoasterRider")->GetBelow<Animator>()->IsPlaying("DanceRoller"));
}

TEST_F(Funfair, TheCourseBikesLightsEngineAndCameraFollowTheRunThatCarriesIt) {
    StartRun();
    RunFor(1);
    ASSERT_TRUE(Rider().IsRunning());
    // MyBikeControl carries the bike, while BikeControl holds the readings for lights, gear and
    // engine. These checks make sure that the second keeps up with the first.
    EXPECT_NEAR(Controls().speed, Rider().forwardSpeed * 2.7f, 1);
    EXPECT_LT(Controls().bikeLights.brakeLights.at(0)->intensity, 0.5f) << "no brake light while it rolls on";
    EXPECT_EQ(Controls().currentGear, 1);
    EXPECT_GT(Controls().motorRPM, 1500);
    EXPECT_GT(Controls().bikeSounds.LowEngine->pitch, 1.3f) << "the engine hums with the pace, above its idle";
    EXPECT_GT(Named("BikeCourseCamera").Get<Camera>()->fieldOfView, 62);

    World().BikeGameExit();
    RunFrames(2);
    EXPECT_EQ(Controls().carriedVelocity, Vec3(0)) << "nothing carries the bike once the course is left";
}

TEST_F(Funfair, ANewRunShowsEveryCoinAgain) {
    StartRun();
    ASSERT_TRUE(RunUntil([] { return World().HitImage->IsOn(); }, 10));
    // Taken before leaving and used again after the restart, so the very same coin objects must
    // come back.
    const auto coins = Tagged("coin");
    ASSERT_EQ(coins.size(), 6u);
    EXPECT_FALSE(coins[0]->IsOn()) << "collected before the first bar";
    World().BikeGameExit();
    StartRun();
    for (const Ref<Object>& coin : coins) EXPECT_TRUE(coin->IsOn());
    EXPECT_TRUE(Rider().IsRunning());
    // StartRun runs no frame after setting the bike off, so it must still be at its start. A bike
    // left where the last run ended would fail here.
    EXPECT_TRUE(Near(Bike().Position(), World().BikeStartPos->Position(), 0.5f));
}

TEST_F(Funfair, ACourseWithFewItemsStartsAll) {
    // The loop below removes the last child and runs a frame each time, so that the child is gone
    // before the list is measured again.
    Object& holder = *World().BikeHurdle;
    while (holder.Children().size() > 3) holder.Children().back()->Destroy(), RunFrames(1);
    World().BikeGameStart();
    RunFrames(2);
    EXPECT_TRUE(holder.IsOn());
}

}  // namespace
