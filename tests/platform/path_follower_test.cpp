/*
 * Rides a seat along a path of four corners and checks its pace, its facing and its end event. The
 * fixture sets up the follower inside Build and counts reachedEnd in `ends`, which the tests
 * compare after running for longer than the ride takes.
 */
#include "platform/motion/path_follower.h"
#include "support/engine_test.h"

namespace {

class PathFollowerTest : public EngineTest {
protected:
    PathFollowerTest() {
        Build([this] {
            seat = &scene.Add("seat", Vec3(50, 0, 0));
            follower = &seat->Add<PathFollower>();
            follower->points = corners;
            follower->speed = 5;
            follower->reachedEnd.Add([this] { ++ends; });
        });
    }

    const std::vector<Vec3> corners{{0, 4, 0}, {0, 3, 10}, {10, 1, 10}, {10, 0, 20}};
    Object* seat;
    PathFollower* follower;
    int ends = 0;
};

TEST_F(PathFollowerTest, GlidesThroughEveryPointAtItsPaceAndEndsOnce) {
    const float length = follower->Length();
    // The straight legs add up to 10.05 + 10.2 + 10.05 = 30.3 m; the path through the corners may
    // bend and be somewhat longer.
    EXPECT_GT(length, 30);
    EXPECT_LT(length, 34);
    std::vector<float> nearest(corners.size(), infinity);
    float longestStride = 0;
    Vec3 last = seat->Position();
    // Runs one second past the ride's duration, so that a repeated end event would be counted.
    for (int i = 0; i < (length / follower->speed + 1) / frameTime; ++i) {
        RunFrames();
        longestStride = std::max(longestStride, glm::distance(seat->Position(), last));
        // Once the ride is over the seat may not have moved since the last frame, and the dot
        // product would be 0.
        if (follower->IsMoving()) {
            EXPECT_GT(glm::dot(seat->Forward(), seat->Position() - last), 0);
        }
        last = seat->Position();
        for (std::size_t c = 0; c < corners.size(); ++c)
            nearest[c] = std::min(nearest[c], glm::distance(seat->Position(), corners[c]));
    }
    for (const float miss : nearest) EXPECT_LT(miss, 0.1f);
    EXPECT_NEAR(longestStride, follower->speed * frameTime, 0.01f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(follower->IsMoving());
    EXPECT_TRUE(Near(seat->Position(), corners.back()));
}

TEST_F(PathFollowerTest, StopsWhenToldAndStartsAfreshWhenSwitchedOn) {
    RunFor(2);
    follower->Stop();
    const Vec3 stopped = seat->Position();
    // Ten seconds would be enough to finish the path at 5 m/s, so a seat that still moved would
    // show up here.
    RunFor(10);
    EXPECT_TRUE(Near(seat->Position(), stopped));
    EXPECT_EQ(ends, 0);

    seat->SetActive(false);
    seat->SetActive(true);
    EXPECT_TRUE(Near(seat->Position(), corners.front()));
    RunFor(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, ALoopGoesRoundForever) {
    follower->loop = true;
    follower->Restart();
    RunFor(follower->Length() / follower->speed * 2.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(follower->IsMoving());
    // After two and a half laps the distance reads half a lap, so Travelled starts again from 0
    // with each lap.
    EXPECT_NEAR(follower->Travelled(), follower->Length() / 2, 0.5f);
}

}  // namespace
