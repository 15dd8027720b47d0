/*
 * Checks how two walkers choose where to go: a patrol that takes its waypoints in order, and a
 * chaser that moves between random points until its target comes near. The fixture lays the lawn
 * and ground first, and each test then builds its walker on them. The tests judge by the agent's
 * destination and the movers' own indices and flags, so they seldom need to wait for a walk to
 * end.
 */
#include "taskmode/movers.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "support/engine_test.h"

namespace {

/// An open lawn to walk about on.
class MoversTest : public EngineTest {
protected:
    // The ground box is 1 m thick and centred half a metre down, so its top lies at height 0,
    // where the waypoints are.
    MoversTest() {
        Build([&] {
            scene.Add("area").Add<NavArea>("lawn", Bounds{{-40, -2, -40}, {40, 6, 40}});
            scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({80, 1, 80}));
        });
    }
    // Keeps the order of `places`, so an index into the result is also an index into the list
    // given.
    std::vector<Ref<Object>> AddPoints(const std::vector<Vec3>& places) {
        std::vector<Ref<Object>> points;
        points.reserve(places.size());
        for (const Vec3& place : places) points.push_back(scene.Add("Point", place));
        return points;
    }
    // Compares the ground plan and leaves height out; spots less than 0.2 m apart count as the
    // same.
    static bool SameSpot(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)) < 0.2f; }
};

TEST_F(MoversTest, APatrolGoesRoundItsLoopInOrderAndStopsAtItsWaypointWhenSwitchedOff) {
    WaypointPatrol* patrol = nullptr;
    NavAgent* agent = nullptr;
    Build([&] {
        Object& walker = scene.Add("Walker");
        agent = &walker.Add<NavAgent>();
        patrol = &walker.Add<WaypointPatrol>();
        patrol->waypoints = AddPoints({{0, 0, 5}, {5, 0, 0}, {0, 0, -5}});
    });
    // Starting with the current index keeps `visited` from being empty when the condition below
    // reads its last entry.
    std::vector<int> visited{patrol->currentWaypointIndex};
    RunUntil(
        [&] {
            // Frames with an unchanged index add nothing, so the list holds the turns of the loop:
            // after 2 it wraps to 0, and the fifth entry is 1.
            if (patrol->currentWaypointIndex != visited.back()) visited.push_back(patrol->currentWaypointIndex);
            return visited.size() == 5;
        },
        40);
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));

    // The index has only just become 1, so the walker is still about 7 m short of that waypoint.
    // Six seconds let it arrive and would also show it setting off for the next one.
    patrol->SetEnabled(false);
    const Vec3 last = patrol->waypoints[1]->Position();
    RunFor(6);
    EXPECT_TRUE(SameSpot(agent->GetObject().Position(), last));
    EXPECT_TRUE(SameSpot(agent->Destination(), last));
    EXPECT_EQ(patrol->currentWaypointIndex, 1);
}

TEST_F(MoversTest, AChaserStartsAtARandomPointAndThenFollowsTheOrder) {
    PlayerNavmesh* chaser = nullptr;
    std::vector<Ref<Object>> points;
    Build([&] {
        Object& walker = scene.Add("Chaser");
        walker.Add<NavAgent>();
        chaser = &walker.Add<PlayerNavmesh>();
        points = AddPoints({{-20, 0, 0}, {-20, 0, 10}, {-10, 0, 10}, {-10, 0, 0}});
        chaser->ChildPositions = points;
        chaser->player = scene.Add("Target", Vec3(30, 0, 30));
    });
    const Vec3 first = chaser->Get<NavAgent>()->Destination();
    // The first point is random, so the test looks up which one was chosen. The points lie 10 m or
    // more apart, so at most one can match.
    const auto start =
        std::ranges::find_if(points, [&](const Ref<Object>& p) { return SameSpot(p->Position(), first); });
    ASSERT_NE(start, points.end());
    // The index already names the point after the one being walked to: from point 3 of 4 it is (3
    // + 1) % 4 = 0.
    EXPECT_EQ(chaser->assignedIndex, (start - points.begin() + 1) % 4);
}

TEST_F(MoversTest, AChaseStartsWithinTenKeepsItsLastSightingUpToFifteenAndEndsBeyond) {
    PlayerNavmesh* chaser = nullptr;
    Object* target = nullptr;
    Build([&] {
        Object& walker = scene.Add("Chaser");
        walker.Add<NavAgent>().speed = 0;  // it stays put, so that only the target's distance changes
        chaser = &walker.Add<PlayerNavmesh>();
        chaser->ChildPositions = AddPoints({{-20, 0, 0}, {-20, 0, 10}});
        target = &scene.Add("Target", Vec3(0, 0, 30));
        chaser->player = *target;
    });
    NavAgent& agent = *chaser->Get<NavAgent>();
    RunFrames();
    // The chaser stands at the origin, so the target's x is its distance.
    const auto moveTarget = [&](float distance) {
        target->SetPosition({distance, 0, 0});
        RunFrames();
    };

    // 12 lies between the two limits, where the outcome depends on what the chaser was doing
    // before; the same distance is tried again below during a chase.
    moveTarget(12);  // a patrolling chaser keeps patrolling
    EXPECT_FALSE(chaser->isChasing);
    moveTarget(9.9f);
    EXPECT_TRUE(chaser->isChasing);
    EXPECT_TRUE(SameSpot(agent.Destination(), {9.9f, 0, 0}));
    moveTarget(12);  // goes on to where it saw the target last
    EXPECT_TRUE(chaser->isChasing);
    EXPECT_TRUE(SameSpot(agent.Destination(), {9.9f, 0, 0}));
    moveTarget(15.1f);
    EXPECT_FALSE(chaser->isChasing);
    EXPECT_TRUE(SameSpot(agent.Destination(), {-20, 0, 0}) || SameSpot(agent.Destination(), {-20, 0, 10}));
}

}  // namespace
