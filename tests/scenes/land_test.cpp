#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/town/town_plan.h"
#include "scenes/town_fixture.h"

namespace {

class Land : public TownTest {};

// A shot from a plane may leave the island in any direction; it must come down on something.
TEST_F(Land, WhatFallsBeyondTheFenceComesToRestOnTheSeaBedOrTheHills) {
    const Vec3 drops[] = {{0, 20, -200}, {250, 20, 0}, {0, 20, 1500}, {-90, 60, 122}, {-250, 60, 40}};
    std::vector<Ref<Object>> balls;
    Build([&] {
        for (const Vec3 at : drops) {
            Object& ball = scene.Add("Ball", at);
            ball.Add<RigidBody>();
            ball.Add<Collider>(Shape::Sphere(0.2f));
            balls.emplace_back(&ball);
        }
    });
    RunFor(6);
    for (const Ref<Object>& ball : balls) EXPECT_GT(ball->Position().y, TownPlan::seaLevel - 10) << ball->Position().x;
    // The last two came down on the hills that are seen there, not through them, and rolled down towards the fence.
    EXPECT_GT(balls[3]->Position().y, -1);
    EXPECT_GT(balls[4]->Position().y, -1);
}

}  // namespace
