/*
 * Plays the task mode's first level as shipped and checks its apples: that the ground round them
 * is open, that a bump counts, and that a touch holds the doll still for a moment. Play() sets the
 * level before it loads the scene, and the tests then move the doll or the stick and read the
 * count.
 */
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"
#include "scenes/taskmode/walker.h"
#include "support/engine_test.h"
#include "taskmode/game_manager.h"
#include "taskmode/player_task.h"

namespace {

/// The task mode's levels as they ship.
class TaskLevels : public EngineTest {
protected:
    TaskLevels() : EngineTest(GameScenes()) {}

    void Play(int level) {
        // Set before the load, so that the scene finds the choice already made when it starts.
        LevelChoice::chosen = level;
        scene.Load("GamePlay");
        RunFrames(2);
    }
    std::vector<Ref<Object>> Apples() const { return scene.FindTagged("apple"); }
};

TEST_F(TaskLevels, EveryAppleLiesInTheOpenWhereSheCanWalkRightUpToIt) {
    Play(0);
    ASSERT_EQ(Apples().size(), 6);
    constexpr float room = 1.6f;  // metres of open ground round each apple at her height
    for (const Ref<Object>& apple : Apples()) {
        const Vec3 at{apple->Position().x, 1, apple->Position().z};
        for (int i = 0; i < 16; ++i) {
            // Sixteen rays 22.5 degrees apart make the full circle, cast one metre above the
            // ground.
            const auto hit = engine.Physics().Raycast({at, Yaw(22.5f * i) * Axis::forward}, room);
            EXPECT_FALSE(hit) << "something stands " << (hit ? hit->distance : 0) << " m from the apple at " << at.x
                              << ", " << at.z;
        }
    }
}

TEST_F(TaskLevels, AnAppleCountsAsSoonAsSheBumpsIntoIt) {
    Play(0);
    GameManager& manager = *GameManager::Instance(scene);
    Object& doll = *manager.players.at(0);
    RunFor(1);
    const Vec3 apple = Apples().front()->Position();
    // Her side against the apple's, as when something stands between her middle and it.
    doll.SetPosition({apple.x + 1.2f, 0, apple.z});
    RunFor(0.3f);
    EXPECT_EQ(manager.progressText->text, "1/6");
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(TaskLevels, EachTouchStopsHerForASecondEvenWithTheStickHeld) {
    Play(0);
    PlayerTask& task = *scene.Find<PlayerTask>();
    Object& doll = task.GetObject();
    RunFor(0.5f);
    // Straight ahead of her as the camera looks, a couple of metres off.
    const Object& apple = *Apples().front();
    Vec3 ahead = doll.Get<TaskWalker>()->view->Forward();
    ahead.y = 0;
    // Sets her 2.5 m short of the apple on the camera's line, so pushing the stick forward walks
    // her into it.
    doll.SetPosition(apple.Position() - Normalized(ahead) * 2.5f);
    engine.Input().SetStick("Vertical", 1);
    ASSERT_TRUE(RunUntil([&] { return task.currentCount == 1; }, 2));

    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    const Vec2 touched = flat(doll.Position());
    RunFor(0.9f);
    EXPECT_LT(glm::distance(flat(doll.Position()), touched), 0.1f);
    // 0.9 s lies inside the one-second stop; another 0.6 s makes 1.5 s, which leaves her half a
    // second to walk.
    RunFor(0.6f);
    EXPECT_GT(glm::distance(flat(doll.Position()), touched), 0.5f) << "she walks on after the second";
}

}  // namespace
