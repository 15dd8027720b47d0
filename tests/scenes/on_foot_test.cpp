/*
 * Drives the whole town scene through simulated keys, sticks and direct calls, then checks what
 * the doll, the camera, the props, the characters and the task list have become after a given
 * stretch of game time. The fixture's helpers put the doll in place, feed input, bring a prop into
 * a character's reach or reload at a chosen task, and the tests run frames between an action and
 * its check. Outcomes are read from live objects, from the stored values and from counts of logged
 * messages. Stored values outlast a reload while scene objects are looked up again after one, so a
 * test writes the store first and reloads second.
 */
#include "gameplay/characters/enemy_ai.h"
#include "gameplay/characters/trigger_enemy.h"
#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "gameplay/props/detect_manager.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/player_interaction.h"
#include "gameplay/props/throw_hurdle.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/ui/off_screen_indicator.h"
#include "platform/ui/text.h"
#include "scenes/town_fixture.h"

namespace {

// Held keys and stick values stay as they were last fed, and Stand resets neither, so a test that
// moves her several times has to release them itself.
class OnFoot : public TownTest {
protected:
    // Feeds a single key event and runs no frame, so the game sees the change only when the test
    // next runs some. A key fed as down stays held until the matching call with false.
    void Hold(const char* key, bool down = true) {
        engine.Input().Feed({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = key});
    }
    /// Stands the doll somewhere, with the camera behind her.
    void Stand(Vec3 position, float heading) {
        // The pose and the camera's horizontal angle are set together because forward input
        // follows the view: with both at 0, holding W takes her towards positive z. The half
        // second afterwards lets body and camera settle before anything is measured.
        Doll().SetPose(position, Yaw(heading));
        World().PlayerCamera->Get<ThirdPersonOrbitCamBasic>()->angleH = heading;
        RunFor(0.5f);
    }
    float Speed() { return glm::length(Flat(Doll().Get<RigidBody>()->Velocity())); }
    void Stick(float vertical) { engine.Input().SetStick("Vertical", vertical); }
    /// Her slowest pace over any tenth of a second until `done`, in metres a second.
    float SlowestUntil(const std::function<bool()>& done, float seconds) {
        float slowest = infinity;
        // Six frames make one sample of a tenth of a second. A condition that already holds on
        // entry gives infinity, since no sample is taken.
        for (float spent = 0; !done() && spent < seconds; spent += 0.1f) {
            const Vec3 from = Doll().Position();
            RunFrames(6);
            slowest = std::min(slowest, glm::length(Flat(Doll().Position() - from)) / 0.1f);
        }
        // Running out of time gives 0, so a caller that expects more than some pace fails when she
        // gets stuck instead of passing on the samples before that.
        return done() ? slowest : 0;
    }

    static PlayerInteraction& Hands() { return *PlayerInteraction::Instance; }
    // Sets the current interactable by hand before the press, so the prop can be taken from
    // anywhere in the town without walking up to it.
    static void Take(Object& prop) {
        Hands().currentInteractable = prop.Get<Interactable>();
        Hands().OnPickupPressed();
    }
    // The flag is true for a prop lying at its place and false for one in flight or in her hand;
    // Hit sets the same flag to choose between a dead and a live prop.
    static bool Rests(const Object& prop) { return prop.Get<ThrowHurdle>()->hurdlestatic; }

    /// Brings a prop into a character's reach for a moment.
    void Hit(const Object& character, bool live = true) {
        // Placed 2.1 m above the character's origin and kinematic, so it neither falls nor gets
        // pushed during the two frames it exists. Destroying it afterwards lets the next call
        // count as a new contact.
        Object& prop = scene.Add("pebble", character.Position() + Axis::up * 2.1f).SetTag("props");
        prop.Add<Collider>(Shape::Sphere(0.1f));
        prop.Add<RigidBody>().SetKinematic();
        prop.Add<ThrowHurdle>().hurdlestatic = !live;
        RunFrames(2);
        prop.Destroy();
    }
    // Needs a loaded scene, because the position is looked up in the current handler's list. An id
    // that is not in the list would store the list's size, which stands for all tasks done.
    void StartAtTask(int taskId) {
        const auto& list = MissionHandler::ins->missions;
        engine.Store().SetInt("MissionIndex", std::ranges::find(list, taskId, &Task::TaskID) - list.begin());
        // The index is taken up when the scene loads, so storing it without this reload would
        // leave the old task current.
        Reload();
    }
};

TEST_F(OnFoot, SheRunsAtOnceSprintsFasterTakesTheDoorstepAndStops) {
    Stand({0, 0, 26}, 0);
    Hold("w");
    RunFor(0.3f);
    EXPECT_GT(Speed(), 3.5f);
    Hold("o");
    RunFor(1.5f);
    EXPECT_GT(Speed(), 7.5f);
    // Starting at z 26, she must have covered more than 11 m in 1.8 seconds, which also takes her
    // over the doorstep.
    EXPECT_GT(Doll().Position().z, 37);
    Hold("w", false);
    RunFor(0.5f);
    EXPECT_LT(Speed(), 0.1f);
}

TEST_F(OnFoot, StandingAndRunningJumpsRiseAndEnd) {
    for (const bool running : {false, true}) {
        Stand({0, 0, 15}, 0);
        // On the first pass this releases W and she jumps from a standstill; on the second it
        // holds W for a running jump.
        Hold("w", running);
        RunFor(0.4f);
        const Vec3 start = Doll().Position();
        // Press and release both arrive before the next frame, the shortest tap possible, and the
        // jump must still start.
        Hold("space"), Hold("space", false);
        // The wait below ends when the Jump flag is clear, so the jump gets four frames to begin;
        // checked sooner, the flag could still be clear from before.
        RunFrames(4);
        float top = 0;
        // The comma makes the predicate record her height on each check before it answers, so the
        // highest point is found while waiting for the end.
        EXPECT_TRUE(RunUntil(
            [&] { return top = std::max(top, Doll().Position().y), !World().PlayerAnimator->GetBool("Jump"); }, 1.5f));
        EXPECT_GT(top, 0.4f) << running;
        // The push in the air carries her on, a hop's length from a standstill.
        EXPECT_LT(glm::length(Flat(Doll().Position() - start)), running ? 9 : 4);
    }
}

TEST_F(OnFoot, SheIsUpToPaceWithinAFifthOfASecondAtAnyDepthOfTheStick) {
    // Carries the settled speed of the previous stick depth into the next pass, so 0.15, 0.5 and 1
    // must give three paces at least half a metre a second apart.
    float slower = 0;
    for (const float stick : {0.15f, 0.5f, 1.0f}) {
        Stand({0, 0, 26}, 0);
        Stick(stick);
        RunFor(0.2f);
        const float early = Speed();
        RunFor(0.4f);
        // Speed is read again here, 0.6 seconds after the stick moved, and serves as the settled
        // pace that the reading at 0.2 seconds must be within a tenth of.
        EXPECT_GT(early, 0.9f * Speed()) << stick;
        EXPECT_GT(Speed(), slower + 0.5f) << stick;
        slower = Speed();
        Stick(0);
    }
}

TEST_F(OnFoot, SprintingNeedsHerToMoveAndWidensTheViewUntilSheStops) {
    const Camera& camera = *World().PlayerCamera->Get<Camera>();
    // Copied before any input, while the camera is held by reference, so later checks compare the
    // live view with the resting one.
    const float normal = camera.fieldOfView;
    const Animator& animator = *World().PlayerAnimator;
    Stand({0, 0, 20}, 0);
    // The sprint key alone must change neither the animator's speed nor the view.
    Hold("o");
    RunFor(1);
    EXPECT_LT(animator.GetFloat("Speed"), 0.01f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, normal);

    Hold("w");
    RunFor(3);
    EXPECT_NEAR(animator.GetFloat("Speed"), 2, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, Doll().Get<BasicBehaviour>()->sprintFOV, 1);
    // W stays down, so she drops from the sprint value 2 to the running value 1 and not to 0, and
    // the view narrows while she is still moving.
    Hold("o", false);
    RunFor(4);
    EXPECT_NEAR(animator.GetFloat("Speed"), 1, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, normal, 0.5f);
}

TEST_F(OnFoot, TheCameraTurnsOnceRoundASecondAtMostAndStopsAboveAndBelow) {
    ThirdPersonOrbitCamBasic& orbit = *World().PlayerCamera->Get<ThirdPersonOrbitCamBasic>();
    const float start = orbit.angleH;
    engine.Input().SetStick("Analog X", 1);
    RunFor(0.5f);
    // Half a second at full stick is half a turn, 180 degrees; the allowance of 7 covers the start
    // of the movement. The angles are subtracted directly, so this relies on angleH not being
    // wrapped.
    EXPECT_NEAR(orbit.angleH - start, 180, 7);
    engine.Input().SetStick("Analog X", 0);
    // One and a half seconds is enough to reach the limit from the opposite one, and the exact
    // comparison shows that the angle is clamped there and does not hover near it.
    for (const float way : {1, -1}) {
        engine.Input().SetStick("Analog Y", way);
        RunFor(1.5f);
        EXPECT_FLOAT_EQ(orbit.angleV, way > 0 ? orbit.maxVerticalAngle : orbit.minVerticalAngle);
    }
}

TEST_F(OnFoot, SheTakesAKerbTheDoorstepAndAFlowerBedInHerStride) {
    // A starting point short of the obstacle, the direction to walk in, and a test for having
    // passed it. The height in the test tells a kerb she comes down from again, below 0.01, from
    // the doorstep, where she stays above 0.09.
    struct Obstacle {
        const char* name;
        Vec3 before;
        float heading;
        std::function<bool(Vec3)> over;
    };
    const Obstacle obstacles[] = {
        {"the ring road's kerb", {20, 0, -56.4f}, 180, [](Vec3 at) { return at.z < -58.2f && at.y < 0.01f; }},
        {"the doorstep", {0.5f, 0, 29.3f}, 0, [](Vec3 at) { return at.z > 31.6f && at.y > 0.09f; }},
        // Over the middle of one of the square's beds, onto its kerb and down again.
        {"a flower bed", {4.6f, 0, 8.6f}, 0, [](Vec3 at) { return at.z > 12.6f && at.y < 0.01f; }},
    };
    for (const Obstacle& obstacle : obstacles)
        for (const float stick : {0.15f, 1.0f}) {
            Stand(obstacle.before, obstacle.heading);
            Stick(stick);
            RunFor(0.3f);
            // Her pace on the flat just before the obstacle is the yardstick. At 4 m a second, for
            // instance, no tenth of a second on the way over may average 3 or less.
            const float pace = Speed();
            EXPECT_GT(SlowestUntil([&] { return obstacle.over(Doll().Position()); }, 8), 0.75f * pace)
                << obstacle.name << " at stick " << stick;
            Stick(0);
        }
}

TEST_F(OnFoot, TheCameraNeverEndsInsideAWall) {
    // Backs to walls and corners of the house, in the hall, and at the café and the clinic.
    const Vec3 spots[] = {{6, 0.1f, 31.6f}, {6, 0, 30.4f},   {0, 0.1f, 35}, {11.4f, 0.1f, 31.6f},
                          {3, 0.1f, 46.4f}, {-11, 0.1f, 45}, {28.2f, 0, 0}, {-28, 0, 2}};
    ThirdPersonOrbitCamBasic& orbit = *World().PlayerCamera->Get<ThirdPersonOrbitCamBasic>();
    // A ball of 0.1 m around the camera stands for its near surroundings, so brushing against a
    // wall counts as well as being inside it.
    const auto inWall = [&] {
        return !engine.Physics().OverlapSphere(World().PlayerCamera->Position(), 0.1f, Layer::Default).empty();
    };
    // The stick stays over for all spots. Stand resets the angle and the camera then turns on, so
    // the 60 frames counted below cover a full circle whatever angle they start from.
    engine.Input().SetStick("Analog X", 1);  // once round a second
    for (const Vec3 spot : spots)
        for (const float pitch : {-40.0f, -9.0f, 18.0f}) {
            Stand(spot, 0);
            // Set after Stand, so the first counted frame begins with a sudden change of pitch,
            // which must not put the camera into a wall even for one frame.
            orbit.angleV = pitch;
            int framesInWall = 0;
            for (int frame = 0; frame < 60; ++frame) {
                RunFrames(1);
                framesInWall += inWall();
            }
            EXPECT_EQ(framesInWall, 0) << "at " << spot.x << " " << spot.z << ", looking " << pitch;
        }
}

TEST_F(OnFoot, TheCameraLeavesAPropBehindAWallAlone) {
    // Outside the house's front wall, with a vase on the far side of it, she walks into the wall and stops there.
    ThirdPersonOrbitCamBasic& orbit = *World().PlayerCamera->Get<ThirdPersonOrbitCamBasic>();
    Stand({4.4f, 0, 29.5f}, 0);
    // Taken before she walks. If the camera reacted to the vase behind the wall, the angles would
    // have drifted by the end, as nothing touches the camera stick here.
    const float heading = orbit.angleH, pitch = orbit.angleV;
    Stick(1);
    RunFor(1);
    Stick(0);
    RunFor(1.5f);
    EXPECT_NEAR(DeltaAngle(orbit.angleH, heading), 0, 0.5f);
    EXPECT_NEAR(orbit.angleV, pitch, 0.5f);
}

TEST_F(OnFoot, TheCameraKeepsOutOfTreeCrownsAndInSightOfHer) {
    // With her back to a park tree and a step aside of its trunk, the camera would stand in the leaves.
    const Vec3 tree{-9, 0, -24.5f}, crown = tree + Axis::up * 3.9f;
    const auto inLeaves = [&](Vec3 at) {
        // Dividing by the half axes turns the flattened crown into a unit ball. A point 1.2 m
        // above its centre gives 1.2 / 1.4 = 0.86, squared 0.73, and is inside; 1.6 m to the side
        // gives 1.03 and is outside.
        const Vec3 reach = (at - crown) / Vec3(1.55f, 1.4f, 1.55f);  // the crown's main ball
        return glm::dot(reach, reach) < 1;
    };
    ThirdPersonOrbitCamBasic& orbit = *World().PlayerCamera->Get<ThirdPersonOrbitCamBasic>();
    const Object& camera = *World().PlayerCamera;
    for (const float pitch : {-20.0f, -35.0f}) {
        Stand(tree + Vec3(0.9f, 0, 3.2f), 0);
        orbit.angleV = pitch;
        // Where the camera would stand with nothing in its way: the pivot above her plus the
        // camera offset turned by the current angles.
        const Vec3 natural = Doll().Position() + orbit.pivotOffset + Euler(-pitch, orbit.angleH, 0) * orbit.camOffset;
        // Guards the test's own set-up. If the tree or the offsets change so that this spot is
        // clear of the leaves, the checks below would prove nothing, so the test stops here.
        ASSERT_TRUE(inLeaves(natural)) << "looking " << pitch;
        RunFor(0.5f);
        const Vec3 head = Doll().Position() + Axis::up * 1.1f;
        EXPECT_FALSE(inLeaves(camera.Position())) << "looking " << pitch;
        // The ray runs from the camera to her head and no further, so things behind her do not
        // count, while both walls and leaves do.
        EXPECT_FALSE(engine.Physics().Raycast({camera.Position(), head - camera.Position()},
                                              glm::distance(camera.Position(), head), {Layer::Default, Layer::Foliage}))
            << "looking " << pitch;
    }
}

TEST_F(OnFoot, ThePickZoneSurvivesPickingNothingAndPickingWhatVanishes) {
    // Nothing is in reach yet, so the pick must leave the flag down.
    World().PickFunction();
    EXPECT_FALSE(World().boolpick);

    Stand(Named("BeachBall").Position() - Axis::forward, 0);
    World().PickFunction();
    // The ball goes right after the pick has begun, the present further down only once 1.1 seconds
    // have passed: the two moments at which a picked object can be lost.
    World().detectManager->detectobject->Destroy();
    RunFor(1.1f);
    EXPECT_FALSE(World().boolpick);

    Stand(Named("Present").Position() - Axis::forward, 0);
    World().PickFunction();
    RunFor(1.1f);
    World().detectManager->detectobject->Destroy();
    RunFrames();
    // Throwing when the held object is gone must still clear the picking state and the throw
    // button, or she could not pick anything again.
    World().ThrowObject();
    EXPECT_FALSE(World().boolpick);
    EXPECT_FALSE(World().detectManager->ThrowBtn->IsOn());

    Object& block = Named("ToyBlock");
    const Vec3 home = block.Position();
    Stand(home - Axis::forward, 0);
    ASSERT_TRUE(World().detectManager->PickBtn->IsActive());
    World().PickFunction();
    RunFor(1.1f);
    World().ThrowObject();
    RunFor(0.3f);
    // The ordinary course, after the losses above: 0.3 seconds into the throw the block is over 2
    // m away and live, and by 2.1 seconds it is back home and at rest.
    EXPECT_GT(block.Position().z, home.z + 2);
    EXPECT_FALSE(Rests(block));
    RunFor(1.8f);
    EXPECT_TRUE(Near(block.Position(), home) && Rests(block));
}

TEST_F(OnFoot, AThrownPropGoesHomeUnlessItIsPickedUpAgainEvenWhenSheIsSwitchedOff) {
    Object& vase = Named("Vase");
    const Vec3 home = vase.Position();
    Take(vase);
    Hands().OnThrowPressed();
    RunFor(1);
    Take(vase);
    // By now three seconds have passed since the first throw, longer than a thrown prop takes to
    // go home, so a return left over from that throw would have pulled the vase out of her hand.
    RunFor(2);
    EXPECT_TRUE(Near(vase.Position(), World().PickPos->Position()));
    EXPECT_FALSE(Rests(vase));

    Hands().OnThrowPressed();
    RunFor(0.2f);
    // Switching her off 0.2 seconds after the throw must not cancel the vase's way home, so the
    // return cannot depend on her being active.
    World().PlayerOff();
    RunFor(2);
    EXPECT_TRUE(Near(vase.Position(), home) && Rests(vase));
    EXPECT_FALSE(Hands().isHoldingObject);
}

TEST_F(OnFoot, PickingUpFoodHidesItsMarkerAndOtherPropsKeepTheirs) {
    for (const auto& [name, food] : {std::pair{"banana", true}, std::pair{"Vase", false}}) {
        Object& prop = Named(name);
        // Both props get a marker here, so the difference in the outcome comes from the prop being
        // food and not from how the scene was set up.
        const Target& marker = prop.Add<Target>();
        RunFrames();
        Take(prop);
        EXPECT_EQ(marker.IsEnabled(), !food) << name;
        EXPECT_EQ(Hands().isHoldingFood, food) << name;
        Hands().OnThrowPressed();
        // Gives the thrown prop time to get home before the next one is taken.
        RunFor(2.1f);
    }
}

TEST_F(OnFoot, OnlyALivePropHurtsAndAChaseEndsWhenSheIsFarAway) {
    EnemyAI& chef = *Named("Chef").Get<EnemyAI>();
    Hit(chef.GetObject(), false);
    EXPECT_EQ(chef.Health, 100);
    Hit(chef.GetObject());
    // A resting prop took nothing; the live one takes 10.
    EXPECT_EQ(chef.Health, 90);
    RunFor(0.5f);
    EXPECT_EQ(TimesLogged("Chase Start"), 1);
    // She is far off, so the chase that was logged as started has already been dropped half a
    // second later.
    EXPECT_FALSE(chef.isChasing);
    EXPECT_TRUE(RunUntil([&] { return TimesLogged("Chase End") == 1; }, 10));
}

TEST_F(OnFoot, ASprintWithAHeadStartLeavesTheChaserBehind) {
    EnemyAI& cat = *Named("Cat").Get<EnemyAI>();
    // Five metres ahead of the cat and facing away from it, so holding W lengthens the lead.
    Stand(cat.GetObject().Position() + Axis::forward * 5.0f, 0);  // up the path to the square
    Hit(cat.GetObject());
    Hold("w"), Hold("o");
    EXPECT_TRUE(RunUntil([&] { return TimesLogged("Walking Called") == 1; }, 4));
    EXPECT_FALSE(cat.isChasing);
    EXPECT_EQ(TimesLogged("Attack"), 0);
    // A chase that is outrun ends with the walking message and not with the one logged when she
    // was too far away from the start.
    EXPECT_EQ(TimesLogged("Chase End"), 0);
}

TEST_F(OnFoot, ChasersWalkTheirRoundsAndWaitAtEachStop) {
    const auto chasers = scene.FindAll<EnemyAI>();
    // For each chaser, the indices of its stops in the order it reached them.
    std::vector<std::vector<std::size_t>> visits(chasers.size());
    for (float spent = 0; spent < 25; spent += 0.1f) {
        RunFrames(6);
        for (std::size_t i = 0; i < chasers.size(); ++i) {
            const std::vector<Ref<Object>>& stops = chasers[i]->patrolPoints;
            for (std::size_t stop = 0; stop < stops.size(); ++stop)
                if (glm::distance(Flat(stops[stop]->Position()), Flat(chasers[i]->GetObject().Position())) < 0.6f &&
                    (visits[i].empty() || visits[i].back() != stop))
                    visits[i].push_back(stop);
        }
    }
    const std::vector<std::size_t> oneRound{0, 1, 2, 0};
    // The size is checked first because std::equal reads as many entries of the visits as the
    // expected round has.
    for (std::size_t i = 0; i < chasers.size(); ++i)
        EXPECT_TRUE(visits[i].size() >= oneRound.size() &&
                    std::equal(oneRound.begin(), oneRound.end(), visits[i].begin()))
            << chasers[i]->GetObject().name;
    EXPECT_GE(TimesLogged("Waiting"), 3 * 3);
}

TEST_F(OnFoot, PatrolsKeepAwayFromWhereSheAppears) {
    for (const Ref<EnemyAI>& character : scene.FindAll<EnemyAI>())
        for (const Ref<Object>& point : character->patrolPoints)
            for (const Ref<Object>& spawn : World().PlayerPos)
                EXPECT_GT(glm::distance(point->Position(), spawn->Position()), character->chaseRange)
                    << character->GetObject().name;
}

TEST_F(OnFoot, ABeatenCharacterStartsNoChaseAndPaysForEveryFurtherHit) {
    EnemyAI& cat = *Named("Cat").Get<EnemyAI>();
    // At 10 a hit, the first two bring the cat to 0 and the third finds it already beaten. All
    // three land within six frames, and the second that follows would let a chase show in the log.
    cat.Health = 20;
    for (int hit = 0; hit < 3; ++hit) Hit(cat.GetObject());
    RunFor(1);
    EXPECT_EQ(TimesLogged("Chase Start"), 0);
    EXPECT_EQ(Balance(), 200);

    // Any reward above 5 would overflow from here, so the sum must stop at INT_MAX.
    engine.Store().SetInt("DollCoin", INT_MAX - 5);
    Hit(cat.GetObject());
    EXPECT_EQ(World().CoinText->text, std::to_string(INT_MAX));
}

TEST_F(OnFoot, TheBalanceTakesAnySumAndStopsAtTheEndsOfItsRange) {
    struct Case {
        int before, added, after;
    };
    // Covers no change, going below zero, a stop at either end, and two extremes of opposite sign,
    // whose sum of -1 fits and must not be clamped.
    for (const Case& sum : {Case{5, 0, 5}, Case{5, -20, -15}, Case{INT_MAX - 5, 100, INT_MAX},
                            Case{INT_MIN + 5, -100, INT_MIN}, Case{INT_MIN, INT_MAX, -1}}) {
        engine.Store().SetInt("DollCoin", sum.before);
        World().DollEconomy(sum.added);
        EXPECT_EQ(Balance(), sum.after) << sum.before << " + " << sum.added;
        EXPECT_EQ(World().CoinText->text, std::to_string(sum.after));
    }
}

TEST_F(OnFoot, ACompletedTaskPaysWhenItsPanelOpensTwoSecondsLaterAndCountsUpFromNothing) {
    engine.Store().SetInt("DollCoin", 120);
    StartAtTask(Task::HitDoctor);
    EXPECT_EQ(World().CoinText->text, "120");
    Hit(Named("StandingDoctor"));
    // Progress is stored at the hit itself, while the money follows two seconds later. This task
    // is the last one, so the index now equals the list's size.
    EXPECT_EQ(engine.Store().GetInt("MissionIndex"), std::ssize(MissionHandler::ins->missions));
    // With the two frames inside Hit this makes about 1.93 seconds, just short of the two; the
    // next 0.2 takes it just past.
    RunFor(1.9f);
    EXPECT_FALSE(Named("MissionCompletePanel").IsActive());
    EXPECT_EQ(Balance(), 120);
    RunFor(0.2f);
    EXPECT_TRUE(Named("MissionCompletePanel").IsActive());
    EXPECT_EQ(Balance(), 170);
    const Text& countUp = *MissionHandler::ins->CoinText;
    // Just after opening, the figure is still under 20, so it counts up from 0 and not from the
    // old balance of 120.
    EXPECT_LT(std::stoi(countUp.text), 20);
    EXPECT_TRUE(RunUntil([&] { return countUp.text == "170"; }, 5));
    // The figure must stay at the total once it is reached and not run past it.
    RunFor(0.5f);
    EXPECT_EQ(countUp.text, "170");
}

TEST_F(OnFoot, AStandingCharacterFlinchesAtAnyPropButOnlyALiveOneCounts) {
    StartAtTask(Task::HitCat);
    Object& cat = Named("StandingCat");
    const TriggerEnemy& reactions = *cat.Get<TriggerEnemy>();
    Hit(cat, false);
    EXPECT_TRUE(reactions.once && cat.Get<Animator>()->IsPlaying("getHit"));
    RunFor(0.3f);
    Hit(cat);  // during the flinch, which it does not start again
    RunFor(0.25f);
    // The flinch began about 0.6 seconds ago and is over. Had the second prop restarted it, it
    // would be under 0.3 seconds old and the flag still set.
    EXPECT_FALSE(reactions.once);
    EXPECT_TRUE(cat.Get<Animator>()->IsPlaying("hitReaction"));
    RunFor(2.5f);
    EXPECT_EQ(Balance(), 30);
    EXPECT_EQ(TimesLogged("Props object"), 0);  // nobody was hurt
}

TEST_F(OnFoot, ThingsJumpAwayFromAProp) {
    Object& skittle = Named("Skittle");
    const Vec3 stood = skittle.Position();
    Object& ball = Named("BeachBall");
    // The ball is simply set down 0.9 m beside the skittle; being near is enough, without a throw.
    ball.SetPosition(stood - Axis::right * 0.9f);
    RunFor(0.4f);
    EXPECT_GT(skittle.Position().y, stood.y + 0.3f);
}

TEST_F(OnFoot, EachTaskPaysItsOwnRewardOnceEvenWhenTheSceneIsLeftEarly) {
    StartAtTask(Task::HitCat);
    Hit(Named("StandingChef"));  // not yet her task
    Hit(Named("StandingCat"));
    // The cat and chef hits are two frames apart, so both two-second waits run at once, and each
    // has to pay its own sum: 30 and 40.
    Hit(Named("StandingChef"));
    RunFor(2.5f);
    EXPECT_EQ(Balance(), 30 + 40);

    Reload();
    Hit(Named("StandingDoctor"));
    // Leaves the scene before the doctor's two seconds are up. The 50 must be neither lost nor
    // paid twice, which gives 120 in all.
    Reload();
    RunFor(3);
    EXPECT_EQ(Balance(), 30 + 40 + 50);
}

TEST_F(OnFoot, AStoredTaskNumberOutsideTheListIsTheFirstOrTheEnd) {
    engine.Store().SetInt("MissionIndex", -3);
    Reload();
    EXPECT_EQ(MissionHandler::ins->missionnumber->text, "TASK: 1");
    // The largest int must be taken as the end of the list without adding to it or indexing with
    // it; the hit that follows finds no task to complete.
    engine.Store().SetInt("MissionIndex", INT_MAX);
    Reload();
    Hit(Named("StandingCat"));
    EXPECT_EQ(MissionHandler::ins->missionText->text, "All Tasks Completed!");
}

TEST_F(OnFoot, ATwoStepTaskCountsOnlyItsStepsInTheirOrder) {
    struct Case {
        int taskId;
        std::vector<std::string_view> steps;  // "other" reports the step about something else
        bool done;
    };
    // A step that comes too early is ignored and does not spoil the task: feed, pickup, feed still
    // completes it. A pickup of something else does not open the way for the feed.
    for (const Case& told :
         {Case{Task::FeedBaby, {"feed"}, false}, Case{Task::FeedBaby, {"pickup", "pickup"}, false},
          Case{Task::FeedBaby, {"other", "feed"}, false}, Case{Task::FeedBaby, {"feed", "pickup", "feed"}, true},
          Case{Task::PutBabyToBed, {"sleep", "pickup"}, false},
          Case{Task::PutBabyToBed, {"sleep", "pickup", "sleep"}, true},
          Case{Task::PutBabyToBed, {"pickup", "feed", "other"}, false}}) {
        StartAtTask(told.taskId);
        MissionHandler& missions = *MissionHandler::ins;
        // A copy of the index before the steps, since completing the task moves the handler on by
        // one.
        const int task = missions.currentMissionIndex;
        Object& target = *missions.missions[task].MissionObject.at(0);
        std::string story;
        for (const std::string_view step : told.steps) {
            story += fmt::format("{} ", step);
            Object& about = step == "other" ? Named("Vase") : target;
            const std::string_view action = step == "other" ? "pickup" : step;
            if (told.taskId == Task::FeedBaby)
                missions.CheeseMissionCheck(about, action);
            else
                missions.BabyPickupSleepCheck(about, action);
        }
        EXPECT_EQ(missions.currentMissionIndex, told.done ? task + 1 : task) << told.taskId << " after " << story;
        // Lets the delayed reward and panel of a completed case pass before the next case reloads.
        RunFor(2.1f);
    }
}

TEST_F(OnFoot, BeingCaughtJustAfterATaskLeavesItsPanelUncovered) {
    StartAtTask(Task::HitDoctor);
    // Within the doctor's reach, so the hit that completes the task also sets him on her and he
    // catches her while the task's panel is due.
    Stand(Named("Doctor").Position() + Axis::right * 1.5f, -90);
    Hit(Named("Doctor"));
    RunFor(4);
    EXPECT_EQ(TimesLogged("Attack"), 1);
    EXPECT_TRUE(Named("MissionCompletePanel").IsActive());
    EXPECT_FALSE(Named("FailPanel").IsActive());
}

}  // namespace

namespace {

TEST_F(OnFoot, BumpingIntoTheRightCharacterCountsAsAHit) {
    StartAtTask(Task::HitChef);
    const int task = MissionHandler::ins->currentMissionIndex;
    const Object& cat = Named("StandingCat");
    // No prop is involved: she is placed 0.3 m behind the character so that their bodies touch.
    Doll().SetPosition(cat.Position() - cat.Forward() * 0.3f);
    RunFor(0.3f);
    // The contact is logged whichever task is current, but the index moves only when the character
    // belongs to the task.
    EXPECT_GE(TimesLogged("Object hit the cat!"), 1);
    EXPECT_EQ(MissionHandler::ins->currentMissionIndex, task) << "the Chef's task is not the Cat's";

    const Object& chef = Named("StandingChef");
    Doll().SetPosition(chef.Position() - chef.Forward() * 0.3f);
    RunFor(0.3f);
    EXPECT_GE(TimesLogged("Object hit the Chef!"), 1);
    EXPECT_EQ(MissionHandler::ins->currentMissionIndex, task + 1);
}

}  // namespace

TEST_F(OnFoot, TheBearKeepsUpWithHerAtTheAirfield) {
    Object& bear = *World().BearAi;
    Stand({-100, 0, -40}, 0);  // the apron, far from where he was
    RunFor(1.5f);
    // Two seconds after her jump across the map, counting the half second in Stand, the bear must
    // be within 3 m, with no faults reported on the way.
    EXPECT_LT(glm::distance(Flat(bear.Position()), Flat(Doll().Position())), 3);
    EXPECT_TRUE(TakeFaults().empty());
}
