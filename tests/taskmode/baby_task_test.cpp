/*
 * Plays the level in which a baby gathers toys in its hand and brings them to a drop zone, and
 * checks how it can end: won by enough deliveries, lost to an attacker, or out of time.
 * BuildBabyLevel sets up the toys, zone and baby, Visit puts the baby on an object, and
 * AddAttacker adds a trigger that can catch it. Several tests bring two endings together, to check
 * that the first one shuts out the other.
 */
#include "level_fixture.h"
#include "platform/animation/animator.h"
#include "taskmode/baby_character.h"
#include "taskmode/baby_detector.h"
#include "taskmode/drop_zone.h"
#include "taskmode/player_inventory.h"

namespace {

/// A baby, four toys and a drop zone on a line; attackers come from the enemy layer.
class BabyTaskTest : public LevelTest {
protected:
    void BuildBabyLevel(int required, int capacity, float time = 60) {
        // The drop zone and the baby's queue share this one task object, so both work from the
        // same required count.
        const auto task = std::make_shared<BabyTask>(BabyTask{"Tidy up", required, time});
        Build([&] {
            for (int i = 0; i < 4; ++i) {
                // The toys stand at x = 3, 5, 7 and 9, two metres apart, so that a visit to one
                // does not touch the next.
                Object& toy = AddThing("Toy", "Toy", {3.0f + 2 * i, 0, 0});
                toy.AddChild("Sparkle");
                toys.push_back(&toy.Add<Collectible>());
            }
            Object& zone = scene.Add("DropZone", Vec3(-5, 0, 0));
            zone.Add<Collider>(Shape::Sphere(1)).SetTrigger();
            dropZone = &zone.Add<DropZone>();
            dropZone->currentTask = task;
            // Starts switched off, so that finding it on later shows that the inventory activated
            // it.
            Object& goal = scene.Add("Goal").SetActive(false);
            goals = {goal};
        });
        BuildLevel([&]() -> Object& {
            Object& baby = scene.Add("Baby").SetActive(false).SetTag("Player").SetLayer(Layer::Player);
            baby.Add<Collider>(Shape::Sphere(0.3f));
            // Without gravity the baby stays where Visit puts it instead of falling between
            // checks.
            baby.Add<RigidBody>().useGravity = false;
            baby.Add<Animator>();
            baby.Add<BabyCharacter>().taskQueue = {task};
            inventory = &baby.Add<PlayerInventory>();
            inventory->handPosition = baby.AddChild("Hand", Vec3(0, 0.5f, 0.2f));
            inventory->maxItems = capacity;
            inventory->objectsToActivate = goals;
            inventory->objectDescriptions = {"Bring the toys to the basket"};
            inventory->Zone = dropZone->GetObject();
            detector = &baby.Add<BabyDetector>();
            detector->enemyLayer = Layer::Enemy;
            return baby;
        });
        // A frame of zero seconds lets the level start without taking anything off the countdown.
        RunFrames(1, 0);
    }
    void Visit(const Object& place) {
        // Jumps there instead of walking; the 0.1 s afterwards, six frames, gives physics time to
        // report the overlap.
        character->SetPosition(place.Position());
        RunFor(0.1f);
    }
    Object& AddAttacker(Vec3 at, Layer layer = Layer::Enemy) {
        Object* attacker = nullptr;
        Build([&] {
            attacker = &scene.Add("Attacker", at).SetLayer(layer);
            // The trigger is wide enough to reach a baby standing 3 m away, a distance the tests
            // below rely on.
            attacker->Add<Collider>(Shape::Sphere(3.2f)).SetTrigger();
            attacker->Add<RigidBody>().SetKinematic();
        });
        return *attacker;
    }

    std::vector<Collectible*> toys;
    std::vector<Ref<Object>> goals;
    DropZone* dropZone = nullptr;
    PlayerInventory* inventory = nullptr;
    BabyDetector* detector = nullptr;
};

TEST_F(BabyTaskTest, ThePickedUpToysStackInTheHandUntilItIsFull) {
    // Five are required but only four toys exist, so the level cannot be won while the hand is
    // being checked.
    BuildBabyLevel(5, 3);
    EXPECT_EQ(manager->progressText->text, "0/5");
    EXPECT_EQ(manager->taskText->text, "Bring the toys to the basket") << "the goal's words come last";
    EXPECT_TRUE(goals[0]->IsOn());
    for (Collectible* toy : toys) Visit(toy->GetObject());
    ASSERT_EQ(inventory->collectedItems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Each toy lies 0.03 above the one before: 0.03, 0.06 and 0.09 over the hand.
        EXPECT_TRUE(Near(toys[i]->GetObject().LocalPosition(), {0, 0.03f * (i + 1), 0}));
        EXPECT_TRUE(toys[i]->GetObject().Children().empty()) << "its marker goes";
    }
    EXPECT_FALSE(toys[3]->isCollected);
    EXPECT_TRUE(character->Get<Animator>()->GetBool("IsPickingUp"));
}

TEST_F(BabyTaskTest, EnoughDeliveriesWinTheLevelOnceAndDeliveredToysStayPut) {
    // Four toys with room for three force a second trip, so the win has to add up deliveries.
    BuildBabyLevel(4, 3);
    for (int i = 0; i < 3; ++i) Visit(toys[i]->GetObject());
    Visit(dropZone->GetObject());
    EXPECT_EQ(dropZone->droppedItems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Object& toy = toys[i]->GetObject();
        EXPECT_TRUE(toy.HasTag("Things"));
        EXPECT_FALSE(toy.Get<Collider>()->IsTrigger());
    }
    // The position is random, so many draws are checked: at most 0.5 from the centre on the ground
    // plane, and 0.005 above it.
    for (int i = 0; i < 50; ++i) {
        const Vec3 offset = dropZone->GetRandomDropPosition() - dropZone->GetObject().Position();
        EXPECT_LE(glm::length(Flat(offset)), 0.5f);
        EXPECT_NEAR(offset.y, 0.005f, 1e-5f);
    }
    Visit(toys[3]->GetObject());
    Visit(dropZone->GetObject());
    EXPECT_EQ(dropZone->droppedItems.size(), 4u);
    EXPECT_TRUE(manager->timerPaused);
    // The win stops the clock at once, but the panel follows only after more than 3.2 s and within
    // another 0.5 s.
    RunFor(3.2f);
    EXPECT_FALSE(On(manager->levelCompletePanel));
    EXPECT_TRUE(RunUntil([&] { return On(manager->levelCompletePanel); }, 0.5f));
    // The wallet starts at 1000, so the win pays 1000.
    EXPECT_TRUE(RunUntil([&] { return Wallet() == 2000; }, 2));
    EXPECT_FALSE(On(manager->TimeUpPanel));
}

TEST_F(BabyTaskTest, TheTimeRunningOutOnTheTaskShowsTheTimeUpPanel) {
    BuildBabyLevel(4, 3, 1);
    RunFor(1.1f);
    EXPECT_FALSE(manager->controlCanvas->GetObject().IsOn());
    EXPECT_TRUE(RunUntil([&] { return On(manager->TimeUpPanel); }, 4));
    EXPECT_FALSE(On(manager->levelCompletePanel));
}

TEST_F(BabyTaskTest, AnAttackerEndsTheLevelAndStopsTheClock) {
    // A single toy would win this level, which gives the delivery after the death something to
    // prove.
    BuildBabyLevel(1, 3);
    Object& attacker = AddAttacker({3.2f, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(detector->isAttacking);
    RunFor(0.3f);
    // Within 0.4 s the attacker has moved more than 0.8 m; after 0.6 s the baby is dead.
    EXPECT_LT(attacker.Position().x, 3.2f - 0.8f) << "drawn in towards the baby";
    RunFor(0.2f);
    EXPECT_TRUE(detector->isDead);
    EXPECT_TRUE(manager->timerPaused);

    // A delivery after the death wins nothing.
    Visit(toys[0]->GetObject());
    Visit(dropZone->GetObject());
    RunFor(3);
    EXPECT_TRUE(On(manager->levelFailPanel));
    EXPECT_FALSE(manager->controlCanvas->GetObject().IsOn());
    // With the 3 s before, this is longer than the delay of the win panel, so a late win would
    // have shown by now.
    RunFor(4);
    EXPECT_FALSE(On(manager->levelCompletePanel));
    EXPECT_FALSE(On(manager->TimeUpPanel));
}

TEST_F(BabyTaskTest, AWonLevelCannotBeLostAfterwards) {
    BuildBabyLevel(1, 3);
    Visit(toys[0]->GetObject());
    Visit(dropZone->GetObject());
    ASSERT_TRUE(manager->timerPaused);
    // At 3 m the baby is inside the 3.2 m trigger, so only the finished level keeps the attack
    // from starting.
    AddAttacker(character->Position() + Vec3(3, 0, 0));
    RunFor(5);
    EXPECT_FALSE(detector->isAttacking);
    EXPECT_FALSE(detector->isDead);
    EXPECT_TRUE(On(manager->levelCompletePanel));
    EXPECT_FALSE(On(manager->levelFailPanel));
}

TEST_F(BabyTaskTest, ALevelWhoseTimeRanOutCannotBeLostAsWell) {
    BuildBabyLevel(4, 3, 1);
    // The 1 s of the task has passed before the attacker appears.
    RunFor(1.1f);
    AddAttacker(character->Position() + Vec3(3, 0, 0));
    RunFor(5);
    EXPECT_FALSE(detector->isDead);
    EXPECT_TRUE(On(manager->TimeUpPanel));
    EXPECT_FALSE(On(manager->levelFailPanel));
}

TEST_F(BabyTaskTest, SomethingOffTheEnemyLayersIsNoAttacker) {
    BuildBabyLevel(1, 3);
    // Same place and size as the attacker that kills in the other test, so the layer alone makes
    // the difference. One second is also longer than the 0.6 s that attack took.
    AddAttacker({3.2f, 0, 0}, Layer::Character);
    RunFor(1);
    EXPECT_FALSE(detector->isAttacking);
}

}  // namespace
