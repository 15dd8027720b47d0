/*
 * Checks the level in which a doll collects or kicks tagged things by touching them, from the
 * first count to the win, the payment or the time-up panel. BuildWithTask gives the doll one task
 * and Touch moves it onto a thing for a few frames. References to the things turn false once their
 * objects are destroyed, which is how the tests see them go.
 */
#include "level_fixture.h"
#include "platform/animation/animator.h"
#include "taskmode/player_task.h"

namespace {

/// The doll walks along x through a row of things, one metre apart.
class CharacterTaskTest : public LevelTest {
protected:
    void BuildWithTask(const std::string& tag, int count, float time = 60) {
        BuildLevel([&]() -> Object& {
            Object& doll = scene.Add("Doll").SetActive(false).SetTag("Player").SetLayer(Layer::Player);
            doll.Add<Collider>(Shape::Sphere(0.3f));
            doll.Add<RigidBody>().useGravity = false;
            doll.Add<Character>().taskQueue = {std::make_shared<CharacterTask>(CharacterTask{"Go", tag, count, time})};
            task = &doll.Add<PlayerTask>();
            return doll;
        });
        // Starts the level with no time passing, so the full task time is still left.
        RunFrames(1, 0);
    }
    void Touch(Object& thing) {
        character->SetPosition(thing.Position());
        // Only three frames, short enough for a test to look while the pause after a touch is
        // still on.
        RunFor(0.05f);
    }

    PlayerTask* task = nullptr;
};

TEST_F(CharacterTaskTest, EachTouchCountsOnceAndTheLastWinsTheLevelOnce) {
    std::vector<Ref<Object>> apples;
    Build([&] {
        for (int i = 0; i < 4; ++i) apples.push_back(AddThing("apple", "apple", {3.0f + i, 0, 0}));
    });
    BuildWithTask("apple", 3);
    EXPECT_EQ(manager->progressText->text, "0/3");
    for (int i = 0; i < 3; ++i) {
        Touch(*apples[i]);
        // Lets that pause run out, or the next touch would not be counted.
        RunFor(0.3f);
        EXPECT_FALSE(apples[i]);
        EXPECT_EQ(manager->progressText->text, fmt::format("{}/3", i + 1));
    }
    const float stoppedAt = manager->remainingTime;
    EXPECT_TRUE(manager->timerPaused);
    EXPECT_FALSE(manager->controlCanvas->GetObject().IsOn());
    // Touches still count after the win and the text goes past its goal to 4/3, but this must not
    // win or pay a second time.
    Touch(*apples[3]);
    EXPECT_EQ(manager->progressText->text, "4/3");

    RunFor(3);
    EXPECT_FALSE(On(manager->levelCompletePanel));
    EXPECT_TRUE(RunUntil([&] { return On(manager->levelCompletePanel); }, 1));
    EXPECT_TRUE(RunUntil([&] { return Wallet() == 2000; }, 2));
    // Long enough for a second payment to show up, had the fourth apple started one.
    RunFor(5);
    EXPECT_EQ(Wallet(), 2000) << "a level pays once";
    EXPECT_EQ(adder->coins->text, "2000");
    EXPECT_EQ(manager->remainingTime, stoppedAt);
    EXPECT_FALSE(On(manager->TimeUpPanel));
    EXPECT_EQ(engine.Store().GetInt("CharacterTask_0"), 1);
}

TEST_F(CharacterTaskTest, TwoTouchesWithinTheCooldownCountAsOne) {
    Ref<Object> first, second;
    Build([&] {
        first = AddThing("apple", "apple", {3, 0, 0});
        // Only 0.2 m from the first, so the doll's sphere of radius 0.3 reaches both at once.
        second = AddThing("apple", "apple", {3.2f, 0, 0});
    });
    BuildWithTask("apple", 3);
    Touch(*first);
    EXPECT_EQ(manager->progressText->text, "1/3");
    EXPECT_TRUE(second);
    // The touch that did not count leaves the second apple whole, with its collider on, so it can
    // still be collected later.
    EXPECT_TRUE(second->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(task->isStopped);
    RunFor(1);
    EXPECT_FALSE(task->isStopped);
}

TEST_F(CharacterTaskTest, AKickedChildTumblesAwayAndGoesTwoSecondsLater) {
    Ref<Object> child;
    Object* puff = nullptr;
    Build([&] {
        child = AddThing("Child", "HideChildren", {3, 0, 0});
        child->Get<RigidBody>()->useGravity = false;
        child->Add<Collider>(Shape::Sphere(0.1f));  // what it tumbles on once it is out of the game
        puff = &scene.Add("Puff").SetActive(false);
    });
    // Two are required, so this one kick does not finish the level.
    BuildWithTask("HideChildren", 2);
    task->particleEffect = *puff;
    character->Add<Animator>();
    // Stands short of the child at x = 3 instead of on top of it, so that "away from the doll"
    // clearly means along positive x.
    character->SetPosition({2.6f, 0, 0});
    RunFor(0.05f);
    EXPECT_TRUE(puff->IsOn());
    EXPECT_FALSE(child->Get<RigidBody>()->IsKinematic());
    EXPECT_GT(child->Get<RigidBody>()->Velocity().x, 1) << "pushed away from the doll";
    // About 1.85 s after the kick the child is still there; the next 0.3 s take it past the two
    // seconds.
    RunFor(1.8f);
    EXPECT_TRUE(child);
    RunFor(0.3f);
    EXPECT_FALSE(child);
    EXPECT_FALSE(puff->IsOn());
}

TEST_F(CharacterTaskTest, WhenTimeRunsOutTheTimeUpPanelFollowsAndNothingCanBeWonAfter) {
    Ref<Object> apple;
    Build([&] { apple = AddThing("apple", "apple", {3, 0, 0}); });
    BuildWithTask("apple", 1, 2);
    const float facing = character->Angles().y;
    RunFor(2.1f);
    EXPECT_TRUE(task->isFailed);
    RunFor(0.6f);
    // DeltaAngle handles the wrap at 360, and the absolute value accepts a half turn either way
    // round.
    EXPECT_NEAR(std::abs(DeltaAngle(character->Angles().y, facing)), 180, 0.1f) << "she turns to the camera";
    // That makes about 3.4 s since the time ran out, and the panel must follow within another 0.5
    // s.
    RunFor(2.7f);
    EXPECT_FALSE(On(manager->TimeUpPanel));
    EXPECT_TRUE(RunUntil([&] { return On(manager->TimeUpPanel); }, 0.5f));

    Touch(*apple);
    // Longer than the win panel takes to appear, so a win after the end could not go unnoticed.
    // The wallet keeps its starting 1000.
    RunFor(6);
    EXPECT_FALSE(On(manager->levelCompletePanel));
    EXPECT_EQ(Wallet(), 1000);
}

}  // namespace
