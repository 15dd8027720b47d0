/*
 * Drives a figure by its animator's parameters and measures how far physics carries the body. The
 * fixture lays the ground, gives the doll a capsule and a rigid body that cannot tip over, turns
 * root motion on and runs half a second so she stands still before a test begins. The tests then
 * set parameters, let time pass and compare positions or velocities.
 */
#include "art/characters/figure.h"
#include "platform/physics/physics_world.h"
#include "support/engine_test.h"

namespace {

class DollMotionTest : public EngineTest {
protected:
    DollMotionTest() {
        scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({200, 1, 200}));
        doll.Add<Collider>(Shape::Capsule(0.25f, 1.3f), Vec3(0, 0.65f, 0));
        body.frozenRotation = RigidBody::allAxes;
        animator.applyRootMotion = true;
        RunFor(0.5f);
    }

    // Turned by 90 degrees, so her forward is +x. Declared first because the next two members are
    // built on it.
    Object& doll = scene.Add("doll", At({}, 90));
    RigidBody& body = doll.Add<RigidBody>();
    Animator& animator = AddFigure(doll, Figure::Doll);
};

TEST_F(DollMotionTest, SpeedMovesHerTheWaySheFaces) {
    for (const auto& [speed, metres] : {std::pair{0.15f, 1.2f}, {1, 4.5f}, {2, 8}, {0, 0}}) {
        animator.SetFloat("Speed", speed);
        // Leaves time to reach the new pace, so only steady walking is measured.
        RunFor(0.2f);
        const Vec3 from = doll.Position();
        RunFor(1);
        EXPECT_TRUE(Near(doll.Position() - from, {metres, 0, 0}, 0.25f));
    }
}

TEST_F(DollMotionTest, AStandingJumpLiftsHerOnce) {
    animator.SetBool("Jump", true);
    EXPECT_TRUE(RunUntil([&] { return doll.Position().y > 0.8f; }, 0.6f));
    RunFor(1);
    EXPECT_FALSE(RunUntil([&] { return doll.Position().y > 0.1f; }, 2));
}

TEST_F(DollMotionTest, ARunningJumpKeepsHerSpeedAndAddsNoLift) {
    animator.SetFloat("Speed", 1);
    animator.SetBool("Jump", true);
    // Under Earth's gravity this lift is spent after half a second (5 - 9.81 * 0.5 = 0.1), so a
    // vertical speed near zero shows the animation added none.
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    RunFor(0.5f);
    EXPECT_TRUE(Near(body.Velocity(), {4.5f, 0, 0}, 0.4f));
}

}  // namespace
