#include "platform/physics/physics_world.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"
#include "scenes/taskmode/walker.h"
#include "support/engine_test.h"
#include "taskmode/game_manager.h"

namespace {

/// The task mode's levels as they ship.
class TaskLevels : public EngineTest {
protected:
    TaskLevels() : EngineTest(GameScenes()) {}
    void Play(int level) {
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

}  // namespace
