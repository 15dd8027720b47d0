/*
 * Sends navigation agents about a small walled yard and checks where they end up. The fixture
 * builds the yard anew for each test, AddAgent puts an agent into it, and Arrives runs the engine
 * until that agent's path is over. The expected resting places follow from the edges of the boxes.
 */
#include "support/engine_test.h"

namespace {

/// A yard with a wall across it at z = 0, a doorway at x = 10, a pavement and a closed pen.
class NavigationTest : public EngineTest {
protected:
    // The floor's top lies at y = 0. The two wall parts span x = -30 to 9 and 11 to 30, which
    // leaves a doorway 2 m wide. The pen fills x and z from -23 to -17.
    NavigationTest() {
        Build([&] {
            scene.Add("area").Add<NavArea>("yard", Bounds{{-30, -2, -30}, {30, 6, 30}});
            AddBox({0, -0.5f, 0}, {60, 1, 60});
            AddBox({-10.5f, 1.5f, 0}, {39, 3, 0.3f});
            AddBox({20.5f, 1.5f, 0}, {19, 3, 0.3f});
            AddBox({0, 0.06f, 10}, {8, 0.12f, 8});
            AddBox({-20, 2, -20}, {6, 4, 6});
        });
    }
    void AddBox(Vec3 position, Vec3 size) { scene.Add("box", position).Add<Collider>(Shape::Box(size)); }
    NavAgent& AddAgent(Vec3 position) { return scene.Add("agent", position).Add<NavAgent>(); }
    // A pending path counts as not yet arrived; with HasPath alone the wait could end before the
    // agent had set off.
    bool Arrives(const NavAgent& agent) {
        return RunUntil([&] { return !agent.PathPending() && !agent.HasPath(); }, 15);
    }
};

TEST_F(NavigationTest, WalksThroughTheDoorwayAndStopsDeadOnTheRealGround) {
    NavAgent& agent = AddAgent({0, 0, -10});
    agent.SetDestination({0, 0, 10});
    EXPECT_TRUE(agent.PathPending());
    RunFrames();
    // Two legs of 14.14 m, from (0, -10) to the doorway at (10, 0) and on to (0, 10).
    EXPECT_NEAR(agent.RemainingDistance(), 28, 1);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_TRUE(Near(agent.GetObject().Position(), {0, 0.12f, 10}, 0.11f));
    EXPECT_NEAR(agent.GetObject().Position().y, 0.12f, 1e-3f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_NEAR(Heading(agent.GetObject().Forward()), -45, 15);
}

TEST_F(NavigationTest, ChasesADestinationSetEveryFrameWhichAlsoClearsTheStopFlag) {
    NavAgent& agent = AddAgent({0, 0, -10});
    agent.SetDestination({20, 0, -10});
    RunFor(0.5f);
    agent.stopped = true;
    const Vec3 stoppedAt = agent.GetObject().Position();
    RunFor(0.5f);
    EXPECT_TRUE(Near(agent.GetObject().Position(), stoppedAt));
    EXPECT_TRUE(agent.HasPath());
    // The goal recedes at 0.1 m a frame. Nothing here resets `stopped`, so the agent moves again
    // only if SetDestination clears it.
    for (int i = 0; i < 120; ++i, RunFrames()) agent.SetDestination({10 + i * 0.1f, 0, -10});
    EXPECT_GT(agent.GetObject().Position().x, stoppedAt.x + 5.5f);
}

TEST_F(NavigationTest, JoinsAndAimsAtTheNearestPointsOfTheMesh) {
    NavAgent& agent = AddAgent({45, 5, -20});
    RunFrames();
    EXPECT_TRUE(Near(agent.GetObject().Position(), {29.5f, 0, -20}, 0.6f));
    agent.SetDestination({-18, 0, -20});
    RunFor(1);
    // Moved in mid-path, the agent must carry on from its new place to the pen's face at x = -17,
    // as the goal itself lies inside the pen.
    agent.GetObject().SetPosition({-10, 0, -20});
    RunFor(4);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(Near(agent.GetObject().Position(), {-16.4f, 0, -20}, 0.6f));
}

TEST_F(NavigationTest, StopsBelowADestinationOnARoofAndNeverJoinsInsideASolid) {
    NavAgent& agent = AddAgent({-18, 0, -20});
    RunFrames();
    EXPECT_TRUE(Near(agent.GetObject().Position(), {-16.4f, 0, -20}, 0.6f));
    agent.SetDestination({-20, 4, -18});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_TRUE(Near(agent.GetObject().Position(), {-20, 0, -16.4f}, 0.6f));
}

TEST_F(NavigationTest, AgentsPassEachOtherWithOrWithoutABody) {
    NavAgent &east = AddAgent({-5, 0, -10}), &west = AddAgent({5, 0, -10});
    west.GetObject().Add<Collider>(Shape::Capsule(0.3f, 1), Vec3(0, 0.5f, 0));
    west.GetObject().Add<RigidBody>().frozenRotation = RigidBody::allAxes;
    east.SetDestination({5, 0, -10});
    west.SetDestination({-5, 0, -10});
    ASSERT_TRUE(Arrives(east) && Arrives(west));
    EXPECT_TRUE(Near(east.GetObject().Position(), {5, 0, -10}, 0.15f));
    EXPECT_TRUE(Near(west.GetObject().Position(), {-5, 0, -10}, 0.15f));
}

}  // namespace
