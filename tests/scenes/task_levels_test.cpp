#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"
#include "scenes/scene_list.h"
#include "scenes/taskmode/walker.h"
#include "support/engine_test.h"
#include "taskmode/player_task.h"

namespace {

/// The task mode's levels as the game has them.
class TaskLevels : public EngineTest {
protected:
    TaskLevels() : EngineTest(GameScenes()) {}

    void Play(int level) {
        LevelChoice::chosen = level;
        scene.Load("GamePlay");
        RunFrames(2);
    }
};

TEST_F(TaskLevels, EachTouchStopsHerForASecondEvenWithTheStickHeld) {
    Play(0);
    PlayerTask& task = *scene.Find<PlayerTask>();
    Object& doll = task.GetObject();
    RunFor(0.5f);
    // Straight ahead of her as the camera looks, one and a half metres off.
    const Object& apple = *scene.FindTagged("apple").front();
    Vec3 ahead = doll.Get<TaskWalker>()->view->Forward();
    ahead.y = 0;
    doll.SetPosition(apple.Position() - Normalized(ahead) * 1.5f);
    engine.Input().SetStick("Vertical", 1);
    ASSERT_TRUE(RunUntil([&] { return task.currentCount == 1; }, 2));

    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    const Vec2 touched = flat(doll.Position());
    RunFor(0.9f);
    EXPECT_LT(glm::distance(flat(doll.Position()), touched), 0.1f);
    RunFor(0.6f);
    EXPECT_GT(glm::distance(flat(doll.Position()), touched), 0.5f) << "she walks on after the second";
}

}  // namespace
