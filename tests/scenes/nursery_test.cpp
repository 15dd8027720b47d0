/*
 * Plays through the care of the baby and the catch game at the stall. The doll is set down in a
 * zone, time passes so that the zone notices her, and a button's click is raised or a manager is
 * called. PlayerInteraction, UIManager and MissionManager are shared through static instances, and
 * what one step leaves in them, such as the food held or the baby in reach, decides what the next
 * may do. Offers are made on entering a zone, so the order of picking up, leaving and walking in
 * matters throughout.
 */
#include "art/characters/skeleton.h"
#include "gameplay/baby/baby_controller.h"
#include "gameplay/baby/mission_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/minigame/mini_game_controller.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/player_interaction.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/town_fixture.h"
#include "taskmode/movers.h"

namespace {

/// The nursery as the town has it: the baby, its zones, its buttons and its chain.
class Nursery : public TownTest {
protected:
    Nursery() {
        engine.Store().SetInt("MissionIndex", 99);  // no mission in the way
        // The base class has set up the town before this body runs, so it is loaded again to start
        // with the mission index just stored.
        Reload();
    }
    // Sets the doll down without walking her there. The pause gives the zones time to notice that
    // she has come, and without it the buttons would not have changed yet.
    void StandAt(const std::string& place) {
        Doll().SetPosition(Named(place).Position());
        RunFor(0.2f);
    }
    // A spot outside the baby zones. A test goes here between two visits, because only a fresh
    // entry makes a zone offer its button.
    void StandAway() {
        Doll().SetPosition({0, 0, 26});
        RunFor(0.2f);
    }
    // Puts the food within reach directly, so the doll need not stand at the table or look at it.
    // The named object must have an Interactable.
    void TakeFood(const std::string& name) {
        Hands().currentInteractable = Named(name).Get<Interactable>();
        Hands().OnPickupPressed();
    }
    static PlayerInteraction& Hands() { return *PlayerInteraction::Instance; }
    static UIManager& Ui() { return *UIManager::Instance; }
    static MissionManager& Chain() { return *MissionManager::Instance; }
    BabyController& Baby() { return *Named("Baby").Get<BabyController>(); }
    static bool Shown(const Ref<Object>& button) { return button->IsActive(); }
    // Goes through the button as a player would, so the doll must already be in the pickup zone. A
    // failed assertion leaves only this helper.
    void PickUpBaby() {
        ASSERT_TRUE(Shown(Ui().pickupBabyButton));
        Ui().pickupBabyButton->Get<Button>()->onClick.Raise();
        ASSERT_TRUE(Baby().isBeingHeld);
    }
    /// Where the baby's head and hands are, in its own frame.
    struct Posture {
        Vec3 head, hands;
    };
    // Taken in the baby's own frame, so postures can be compared wherever the doll stands and
    // whichever way she faces. The 0.3 seconds let the carried pose settle first, and the hands
    // are reduced to the point midway between them.
    Posture CarriedPosture() {
        RunFor(0.3f);
        Animator& animator = *Baby().Get<Animator>();
        const Transform& body = Baby().GetObject().World();
        const auto local = [&](int bone) { return body.InversePoint(animator.BoneInWorld(bone).position); };
        return {local(Bone::Head), (local(Bone::LeftHand) + local(Bone::RightHand)) * 0.5f};
    }
};

TEST_F(Nursery, TheFeedButtonIsOfferedOnlyToADollWhoCameWithFood) {
    StandAt("FeedZone");
    EXPECT_FALSE(Shown(Ui().feedButton));
    // Taken while she already stands in the zone, so no entry follows and the button must stay
    // hidden until she leaves and comes back.
    TakeFood("cheese");
    RunFor(0.2f);
    EXPECT_FALSE(Shown(Ui().feedButton)) << "only walking in offers it";
    StandAway();
    StandAt("FeedZone");
    EXPECT_TRUE(Shown(Ui().feedButton));
}

TEST_F(Nursery, FedFoodIsPutDownAndCannotBeTakenAgainBeforeItGoes) {
    TakeFood("cheese");
    StandAt("FeedZone");
    Ui().feedButton->Get<Button>()->onClick.Raise();
    Object& cheese = Named("cheese");
    EXPECT_TRUE(Baby().isFed);
    EXPECT_FALSE(Hands().isHoldingFood);
    EXPECT_FALSE(Shown(Ui().feedButton));
    EXPECT_TRUE(Near(cheese.Position(), Named("foodDropPoint").Position()));
    EXPECT_FALSE(cheese.HasTag("props")) << "a prop taken from the table would vanish from her hands";
    EXPECT_EQ(Chain().currentMission, 1);

    // The baby is hungry again a while later, so a meal of the wrong thing spoils no mission.
    const Ref<Object> eaten = cheese;
    // A Ref turns false once its object is destroyed. The food is gone 7.2 seconds after the meal,
    // and the baby is hungry again by 8.2.
    RunFor(7.2f);
    EXPECT_FALSE(eaten);
    RunFor(1);
    EXPECT_FALSE(Baby().isFed);
}

TEST_F(Nursery, TheFedBabyHasItsMealInItsHighChairAndStaysThereSleepy) {
    TakeFood("cheese");
    StandAt("FeedZone");
    Ui().feedButton->Get<Button>()->onClick.Raise();
    RunFor(0.5f);
    const Animator& animator = *Baby().Get<Animator>();
    EXPECT_LT(glm::distance(Baby().GetObject().Position(), Named("HighChairSeat").Position()), 0.01f);
    EXPECT_TRUE(animator.IsPlaying("Eat"));
    EXPECT_FALSE(Baby().Get<WaypointPatrol>()->IsEnabled());
    // Five seconds after feeding, the meal has given way to sleepiness, and the seat is checked
    // again because the change of animation must not set the baby walking.
    RunFor(4.5f);
    EXPECT_TRUE(animator.IsPlaying("Sleepy"));
    EXPECT_LT(glm::distance(Baby().GetObject().Position(), Named("HighChairSeat").Position()), 0.01f);
    EXPECT_FALSE(Shown(Ui().pickupBabyButton)) << "the table keeps the zones apart";
}

TEST_F(Nursery, CarryingTheBabyToBedStopsItsWalkAndLaysItInTheCrib) {
    StandAt("Baby");
    ASSERT_TRUE(Shown(Ui().pickupBabyButton));
    EXPECT_TRUE(Baby().Get<Animator>()->IsPlaying("ReachUp")) << "it stops and holds its arms out to her";
    Ui().pickupBabyButton->Get<Button>()->onClick.Raise();
    EXPECT_TRUE(Baby().isBeingHeld);
    // The patrol and the agent both move the baby, so both have to be off or it would be drawn out
    // of her arms.
    EXPECT_FALSE(Baby().Get<WaypointPatrol>()->IsEnabled());
    EXPECT_FALSE(Baby().Get<NavAgent>()->IsEnabled());
    EXPECT_FALSE(Baby().Get<Collider>()->IsEnabled()) << "in her arms it is no obstacle";
    EXPECT_FALSE(Shown(Ui().pickupBabyButton));

    StandAt("CribZone");
    ASSERT_TRUE(Shown(Ui().putBabyToSleepButton));
    Ui().putBabyToSleepButton->Get<Button>()->onClick.Raise();
    EXPECT_FALSE(Baby().isBeingHeld);
    EXPECT_LT(glm::distance(Baby().GetObject().Position(), Named("cribPoint").Position()), 0.01f);
    // Exactly one line in the log, so a single click did not run the handler twice.
    EXPECT_EQ(TimesLogged("Baby put to sleep"), 1);
}

// However the baby was picked up, the doll carries it sitting up and holding on to her: never lying as it was in its
// crib, nor caught half-way through a step when she took it the moment she came.
TEST_F(Nursery, TheBabyIsCarriedSittingUpHoweverItWasPickedUp) {
    // Puts the doll about 0.42 metres from the baby, inside its pickup zone. The wait decides how
    // far the baby has got from its step into reaching up when it is taken.
    const auto reachDoll = [&](float after) {
        Doll().SetPosition(Baby().GetObject().Position() + Vec3(0.3f, 0, 0.3f));
        RunFor(after);
    };
    std::vector<std::pair<std::string, Posture>> postures;
    for (const float after : {0.05f, 0.12f, 0.2f, 1.0f}) {
        // Each case starts from a baby still on its walk and never carried, so no posture is
        // inherited from the case before.
        Reload();
        reachDoll(after);
        PickUpBaby();
        postures.emplace_back(fmt::format("{} s after she came", after), CarriedPosture());
    }
    Reload();
    reachDoll(1);
    PickUpBaby();
    StandAt("CribZone");
    Ui().putBabyToSleepButton->Get<Button>()->onClick.Raise();
    RunFor(2);
    // She has to leave and come back, because she is still in the crib's zone and the pickup
    // button is offered only on entering.
    StandAway();
    reachDoll(0.5f);
    PickUpBaby();
    postures.emplace_back("from its crib", CarriedPosture());

    const Posture& settled = postures[3].second;  // held out to her before she took it
    EXPECT_GT(settled.head.y, 0.3f) << "it sits up";
    EXPECT_GT(settled.hands.z, settled.head.z + 0.05f) << "its arms reach round her, in front of it";
    // All five are compared with the settled one, which is trivially equal to itself. Two
    // centimetres leave no room for a half-finished step.
    for (const auto& [how, posture] : postures) {
        EXPECT_LT(glm::distance(posture.head, settled.head), 0.02f) << how;
        EXPECT_LT(glm::distance(posture.hands, settled.hands), 0.02f) << how;
    }
}

// Leaving any baby zone forgets the baby, so the doll must never stand in two that only overlap: the button that the
// second offered would do nothing.
TEST_F(Nursery, TheDollIsNeverInTwoBabyZonesThatOnlyOverlap) {
    // The doll's full width, not half of it: she touches two zones at once whenever the gap
    // between them is narrower than she is. With zones of 1 and 1.5 and a doll 0.6 wide, the
    // centres must be more than 3.1 apart, or 3.35 with the margin.
    const float doll = 2 * Doll().Get<Collider>()->WorldShape().radius;
    const auto zone = [&](const std::string& name) {
        const Collider& sphere = *Named(name).Get<Collider>();
        return std::pair(Flat(sphere.WorldPose().position), sphere.WorldShape().radius);
    };
    const auto [pickupAt, pickup] = zone("BabyPickupZone");
    const auto [feedAt, feed] = zone("FeedZone");
    const auto [cribAt, crib] = zone("CribZone");

    // All along the baby's walk.
    const WaypointPatrol& walk = *Baby().Get<WaypointPatrol>();
    ASSERT_FALSE(walk.waypoints.empty());
    // The zone's centre need not be the baby's own position, so the difference is kept and added
    // to each waypoint.
    const Vec3 offset = pickupAt - Flat(Baby().GetObject().Position());
    for (std::size_t i = 0; i < walk.waypoints.size(); ++i) {
        const Vec3 from = Flat(walk.waypoints[i]->Position()) + offset;
        const Vec3 to = Flat(walk.waypoints[(i + 1) % walk.waypoints.size()]->Position()) + offset;
        // Tests each leg at steps of a twentieth. Rounding may make the loop miss t = 1, but the
        // next leg starts at that same point, and the last leg leads back to the first waypoint.
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vec3 at = glm::mix(from, to, t);
            EXPECT_GT(glm::distance(at, feedAt), pickup + feed + doll + 0.25f) << "leg " << i << " at " << t;
            EXPECT_GT(glm::distance(at, cribAt), pickup + crib + doll + 0.25f) << "leg " << i << " at " << t;
        }
    }
    // Asleep in its crib, its zone lies inside the crib's.
    const Vec3 bed = Flat(Named("cribPoint").Position());
    // One circle lies wholly inside another when the distance between centres plus the smaller
    // radius is no more than the larger. She then cannot leave the crib's zone while still in the
    // baby's.
    EXPECT_LE(glm::distance(bed, cribAt) + pickup, crib);
}

TEST_F(Nursery, LeavingAZoneForgetsTheBaby) {
    StandAt("FeedZone");
    EXPECT_TRUE(Hands().currentBaby);
    StandAway();
    EXPECT_FALSE(Hands().currentBaby);
    // With no baby remembered, the press must do nothing, even though the baby is still in the
    // scene.
    Hands().OnPickupBabyPressed();
    EXPECT_FALSE(Baby().isBeingHeld);
}

TEST_F(Nursery, TheChainClimbsToBedtimeAndPaysForEachMeal) {
    Chain().FeedBaby();
    Chain().FeedBaby();
    // Each meal is paid for after a delay, and a second meal begun during it must not cancel the
    // first payment.
    RunFor(4.1f);
    EXPECT_EQ(Balance(), 20);
    // Each meal has already moved the chain on by one, so the four steps go 1, 2, 3 and 3: the
    // last is held at 3 but still logged, which makes two lines.
    Chain().AdvanceMission();
    Chain().AdvanceMission();
    EXPECT_EQ(Chain().currentMission, 3);
    EXPECT_EQ(TimesLogged("Mission advanced to: 3"), 2);

    const Ref<Object> food = Chain().currentFood;
    Chain().SpawnFood();
    EXPECT_EQ(Chain().currentFood, food) << "one food at a time";
    EXPECT_TRUE(food->name == "banana" || food->name == "biscut" || food->name == "bread");
    EXPECT_TRUE(food->Get<Interactable>()->isFood);

    // Set directly in place of carrying the baby over, since only the last step of the chain is
    // being tried here. It swaps the baby for a separate sleeping one.
    Baby().isBeingHeld = true;
    Chain().TryPutBabyToSleep(Baby());
    EXPECT_FALSE(Named("Baby").IsActive());
    EXPECT_TRUE(Named("SleepingBaby").IsActive());
}

TEST_F(Nursery, TheChainsRewardStopsAtTheTopOfTheBalance) {
    // Leaves room for five more coins, so a larger reward would overflow the int unless it is cut
    // off at INT_MAX.
    engine.Store().SetInt("DollCoin", INT_MAX - 5);
    Chain().CompleteMission();
    EXPECT_EQ(Balance(), INT_MAX);
}

TEST_F(Nursery, AMealPaidToAFullPurseLeavesItFull) {
    // The largest 32-bit int, so even one more coin would overflow. The wait that follows matters,
    // since the payment comes only after its delay.
    engine.Store().SetInt("DollCoin", 2147483647);
    Chain().FeedBaby();
    RunFor(4.1f);
    EXPECT_EQ(Balance(), 2147483647);
}

TEST_F(Nursery, ThePickedChainFoodIsItsFirstStepAndMoreComesLater) {
    Object& food = *Chain().currentFood;
    Hands().currentInteractable = food.Get<Interactable>();
    World().PlayerCamera->SetActive(true);
    Hands().pickupButton->SetActive(true);
    // Raised on the button and not called on the chain, so this also checks that picking up the
    // food reports to the chain.
    Hands().pickupButton->Get<Button>()->onClick.Raise();
    EXPECT_EQ(Chain().currentMission, 1);
    EXPECT_FALSE(Chain().currentFood);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Chain().currentFood); }, 10.1f));
}

TEST_F(Nursery, TheCatchGameScoresOnlyNearTheTargetAndEndsAfterTenSeconds) {
    MiniGameController& game = *MiniGameController::Instance;
    // Before StartGame a tap must count for nothing.
    game.TryCatch();
    EXPECT_EQ(game.score, 0);
    game.StartGame();
    EXPECT_EQ(game.timerText->text, "Time: 10s");
    UiRect& marker = *game.movingObject->Get<UiRect>();
    const Vec2 target = game.targetArea->Get<UiRect>()->AnchoredPosition();
    // The edge itself is a miss and a tenth inside it is a catch, so the comparison has to be
    // strictly less than catchRange.
    for (const auto& [offset, scores] : {std::pair(game.catchRange, false), std::pair(game.catchRange - 0.1f, true)}) {
        game.StopRoutines();  // hold the marker still
        marker.SetAnchoredPosition(target + Vec2(offset, 0));
        const int before = game.score;
        game.TryCatch();
        EXPECT_EQ(game.score - before, scores ? 1 : 0) << offset;
    }
    // The marker still lies within reach from the last pass, so four more taps make 5. Reaching
    // the goal of 3 neither caps the score nor ends the game.
    for (int i = 0; i < 4; ++i) game.TryCatch();
    EXPECT_EQ(game.scoreText->text, "Catches: 5/3");
    // No frame has run since StartGame, so time counts from there: still going at 9.9 seconds,
    // over by 10.1.
    RunFor(9.9f);
    EXPECT_TRUE(game.gameActive);
    RunFor(0.2f);
    EXPECT_FALSE(game.gameActive);
    EXPECT_FALSE(game.miniGamePanel->IsOn());
}

TEST_F(Nursery, TheMarkerWandersButStaysOnTheBoard) {
    MiniGameController& game = *MiniGameController::Instance;
    game.StartGame();
    const Rect board = game.miniGamePanel->Get<UiRect>()->Rectangle();
    const auto markerAt = [&] { return game.movingObject->Get<UiRect>()->AnchoredPosition(); };
    Vec2 last = markerAt(), lastStep{0};
    int framesMoved = 0, turns = 0;
    for (int frame = 0; frame < 500; ++frame) {
        RunFrames();
        const Vec2 at = markerAt();
        ASSERT_TRUE(at.x >= board.min.x && at.x <= board.max.x && at.y >= board.min.y && at.y <= board.max.y);
        const Vec2 step = at - last;
        // Frames in which the marker rests are skipped, so lastStep keeps its last real heading. A
        // turn is counted when the dot product of two headings falls below 0.98, which is an angle
        // of about 11 degrees.
        if (glm::length(step) > 1e-3f) {
            ++framesMoved;
            // A new heading, not one cut short by the edge of the board.
            if (glm::length(lastStep) > 1e-3f && glm::dot(Normalized(step), Normalized(lastStep)) < 0.98f) ++turns;
            lastStep = step;
        }
        last = at;
        if (!game.gameActive) game.StartGame();
    }
    // In the stall's narrow lane it rests against an end now and then, until it next changes its mind.
    EXPECT_GT(framesMoved, 500 / 3);
    EXPECT_GE(turns, 3);
}

// The instance is shared by everything that shows a button, so a duplicate must remove itself
// without clearing it on the way out.
TEST_F(Nursery, ASecondManagerOfTheButtonsGoesAtOnce) {
    Ref<Object> second;
    Build([&] {
        second = scene.Add("UIManager2");
        second->Add<UIManager>();
    });
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(UIManager::Instance);
}

/// The catch game as it stands at the stall, played by someone who watches the star.
class CatchStall : public Nursery {
protected:
    struct Round {
        int visits = 0;  // times the star came within reach of the heart
        int catches = 0;
    };

    /// A player who taps a moment after seeing the star come over the heart, and again while it stays there.
    Round PlayAttentively(std::uint64_t seed) {
        constexpr float reaction = 0.25f, again = 0.6f;  // seconds
        MiniGameController& game = *MiniGameController::Instance;
        // A fixed seed makes the star's path, and so the whole round, the same on every run.
        engine.Chance() = Random(seed);
        game.StartGame();
        Round round;
        bool over = false;
        // Starting at `again` lets the first tap come as soon as the reaction time is over.
        float seenFor = 0, sinceTap = again;
        while (game.gameActive) {
            RunFrames();
            const Vec2 star = game.movingObject->Get<UiRect>()->AnchoredPosition();
            const Vec2 heart = game.targetArea->Get<UiRect>()->AnchoredPosition();
            const bool nowOver = glm::distance(star, heart) < game.catchRange;
            // Counts arrivals only, when the star was out of reach on the frame before, and starts
            // the reaction time afresh. If it then stays for one second, the taps fall at about
            // 0.25 and 0.85 seconds and make two catches.
            if (nowOver && !over) ++round.visits, seenFor = 0;
            over = nowOver;
            seenFor += frameTime;
            sinceTap += frameTime;
            // gameActive is asked again because the frame just run may have ended the round.
            if (over && seenFor >= reaction && sinceTap >= again && game.gameActive) {
                game.TryCatch();
                sinceTap = 0;
            }
        }
        // Read before the next StartGame, while the score still belongs to this round.
        round.catches = game.score;
        return round;
    }
};

TEST_F(CatchStall, AnAttentivePlayerWinsMostRounds) {
    constexpr int rounds = 100, win = 3;
    int won = 0, visits = 0;
    // Seeds 1 to 100 give the same rounds each time, so the result does not vary between runs.
    for (int seed = 1; seed <= rounds; ++seed) {
        const Round round = PlayAttentively(seed);
        won += round.catches >= win;
        visits += round.visits;
    }
    // More than 60 of the 100 rounds must be won. The visits serve only the message, to tell a
    // star that seldom comes near from taps that miss.
    EXPECT_GT(won, rounds * 0.6f) << "the star came over the heart " << static_cast<float>(visits) / rounds
                                  << " times a round";
    EXPECT_LT(won, rounds) << "a round can still be lost";
    EXPECT_TRUE(TakeFaults().empty());
}

}  // namespace
