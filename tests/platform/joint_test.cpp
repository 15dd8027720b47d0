/*
 * Hangs a capsule from a heavy anchor, kicks it sideways with some spin, and tracks over three
 * seconds how far it swings and how far its pivot drifts. The widest values are kept because a
 * joint that gives way for a moment may look right again at the end.
 */
#include "platform/physics/joint.h"

#include "support/engine_test.h"

namespace {

class JointTest : public EngineTest {};

TEST_F(JointTest, ABobSwingsNoFurtherThanItsConeAndStaysOnItsPivot) {
    Object& anchor = scene.Add("anchor", Vec3(0, 5, 0));
    anchor.Add<Collider>(Shape::Sphere(0.1f));
    RigidBody& held = anchor.Add<RigidBody>();
    // Heavy and without gravity, so the swinging bob hardly moves it.
    held.mass = 1e4f;
    held.useGravity = false;

    Object& bob = scene.Add("bob", Vec3(0, 5, 0));  // a limb a metre long, that pivots at its top
    bob.Add<Collider>(Shape::Capsule(0.08f, 1), Vec3(0, -0.5f, 0));
    RigidBody& swinging = bob.Add<RigidBody>();
    swinging.maxAngularVelocity = 50;
    Joint& joint = bob.Add<Joint>();
    joint.connectedBody = held;
    joint.axis = -Axis::up;
    joint.swingLimit = 30;
    joint.twistLimit = 10;
    swinging.SetVelocity({6, 0, 0});
    swinging.SetAngularVelocity({0, 3, 0});

    float widest = 0, wandered = 0;
    for (int i = 0; i < 3 / frameTime; ++i) {
        RunFrames();
        if (i > 0) {
            EXPECT_TRUE(joint.IsHolding());  // from the first step on
        }
        widest = std::max(widest, AngleBetween(bob.Rotation() * -Axis::up, anchor.Rotation() * -Axis::up));
        wandered = std::max(wandered, glm::distance(bob.Position(), anchor.Position()));
    }
    // The lower bound shows that the kick really drives the bob to its limit of 30; the upper one
    // allows a small overshoot.
    EXPECT_GT(widest, 25);
    EXPECT_LT(widest, 36);
    EXPECT_LT(wandered, 0.03f);
    EXPECT_LT(AngleBetween(Flat(bob.Rotation() * Axis::forward), Axis::forward), 16);  // little twist
}

}  // namespace
