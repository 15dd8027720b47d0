/*
 * Lets an animated stick figure go limp, fall and recover, and compares the places of its joints
 * before and after. StickFigure supplies the skeleton and StickBones the bodies, and both rely on
 * the joint numbers of the enum. The fixture gives the Animator a constant pose, so differences
 * between two calls of Bones come from the ragdoll and not from the animation.
 */
#include "platform/physics/ragdoll.h"

#include "platform/animation/animator_controller.h"
#include "support/engine_test.h"

namespace {

// These are indices into Avatar::joints, so their order must match the order in which StickFigure
// adds the joints. Limbs run from the trunk outwards, which lets code write arm + 1 for the
// forearm. Loops over the whole body rely on rightFoot being last.
enum : int {
    hips,
    spine,
    head,
    leftArm,
    leftForearm,
    leftHand,
    rightArm,
    rightForearm,
    rightHand,
    leftThigh,
    leftShin,
    leftFoot,
    rightThigh,
    rightShin,
    rightFoot
};

/// A stick figure, 1.7 m tall.
AvatarPtr StickFigure() {
    auto avatar = std::make_shared<Avatar>();
    avatar->joints = {{-1, {0, 0.95f, 0}}, {hips, {0, 1.15f, 0}}, {spine, {0, 1.45f, 0}}};
    for (const float side : {-1.0f, 1.0f}) {
        // The size before the push is the index the upper arm is about to get: 3 on the left and 6
        // on the right. The forearm then names it as parent, and the hand names arm + 1.
        const int arm = static_cast<int>(avatar->joints.size());
        avatar->joints.push_back({spine, {side * 0.2f, 1.4f, 0}});
        avatar->joints.push_back({arm, {side * 0.25f, 1.12f, 0}});
        avatar->joints.push_back({arm + 1, {side * 0.3f, 0.85f, 0}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        const int thigh = static_cast<int>(avatar->joints.size());
        avatar->joints.push_back({hips, {side * 0.1f, 0.9f, 0}});
        avatar->joints.push_back({thigh, {side * 0.1f, 0.48f, 0}});
        avatar->joints.push_back({thigh + 1, {side * 0.1f, 0.06f, 0}});
    }
    return avatar;
}

std::vector<Ragdoll::Bone> StickBones() {
    // Hands and feet get no bone of their own and serve as tips of the forearms and shins. The
    // head has no joint beyond it to act as tip, so it is given a ball 0.12 above its joint
    // instead.
    std::vector<Ragdoll::Bone> bones{{.bone = hips, .tip = spine, .radius = 0.12f},
                                     {.bone = spine, .tip = head, .radius = 0.12f, .swing = 20, .twist = 10},
                                     {.bone = head, .radius = 0.12f, .ball = {0, 0.12f, 0}, .swing = 30}};
    for (const int arm : {leftArm, rightArm}) {
        bones.push_back({.bone = arm, .tip = arm + 1, .radius = 0.05f, .swing = 70});
        bones.push_back({.bone = arm + 1, .tip = arm + 2, .radius = 0.04f, .swing = 60, .twist = 20});
    }
    for (const int thigh : {leftThigh, rightThigh}) {
        bones.push_back({.bone = thigh, .tip = thigh + 1, .radius = 0.07f, .swing = 50});
        bones.push_back({.bone = thigh + 1, .tip = thigh + 2, .radius = 0.05f, .swing = 60, .twist = 20});
    }
    return bones;
}

class RagdollTest : public EngineTest {
protected:
    RagdollTest() {
        scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({40, 1, 40}));
        auto controller = std::make_shared<AnimatorController>();
        // The time argument is ignored, so the pose is the same in whichever frame it is sampled.
        controller->body.Add("wave", Clip{.pose = [](Pose& pose, float) {  // arms up and a knee bent
                                 pose.Turn(leftArm, 0, 0, -70);
                                 pose.Turn(rightArm, 0, 0, 70);
                                 pose.Turn(leftShin, -30);
                             }});
        Build([&] {
            figure = &scene.Add("rider", At({0, 0.3f, 0}, 30));
            animator = &figure->Add<Animator>(controller, StickFigure());
            ragdoll = &figure->Add<Ragdoll>();
            ragdoll->bones = StickBones();
            ragdoll->layer = Layer::Default;
        });
        // The pose must have been applied before a test records the standing figure.
        RunFrames(2);
    }

    std::vector<Vec3> Bones() {
        std::vector<Vec3> places;
        for (int bone = 0; bone <= rightFoot; ++bone) places.push_back(animator->BoneInWorld(bone).position);
        return places;
    }

    Object* figure;
    Animator* animator;
    Ragdoll* ragdoll;
};

TEST_F(RagdollTest, TheBonesFollowTheAnimationUntilTheyFallLimpInOnePieceAndSettle) {
    EXPECT_TRUE(ragdoll->BodyOf(leftForearm)->IsKinematic());
    EXPECT_TRUE(Near(ragdoll->BodyOf(leftForearm)->Position(), animator->BoneInWorld(leftForearm).position));
    const std::vector<Vec3> standing = Bones();

    // The push is along the world's z, although the figure itself is turned by 30 degrees.
    ragdoll->GoLimp({0, 0, 2});
    EXPECT_FALSE(animator->IsEnabled());
    RunFor(4);
    const std::vector<Vec3> fallen = Bones();
    EXPECT_LT(fallen[head].y, 0.45f);
    EXPECT_GT(fallen[head].z, 0.5f);  // thrown forwards
    for (const Vec3& place : fallen) EXPECT_GT(place.y, -0.02f);

    // Still in one piece: every joint keeps its length.
    for (int bone = spine; bone <= rightFoot; ++bone) {
        // The loop starts at the spine because the hips have parent -1, which would index outside
        // the lists.
        const int parent = StickFigure()->joints[bone].parent;
        EXPECT_NEAR(glm::distance(fallen[bone], fallen[parent]), glm::distance(standing[bone], standing[parent]), 0.05f)
            << bone;
    }
    EXPECT_TRUE(ragdoll->IsSettled());
    RunFor(3);
    // Compared without tolerance: a settled figure must be fully at rest, not creeping.
    EXPECT_EQ(Bones(), fallen);
}

TEST_F(RagdollTest, RecoveringGivesTheAnimatedPoseBack) {
    const std::vector<Vec3> standing = Bones();
    ragdoll->GoLimp();
    RunFor(2);
    ragdoll->Recover();
    EXPECT_TRUE(animator->IsEnabled());
    // The frame lets the Animator write its pose over the limp one and the bodies move back to
    // their bones.
    RunFrames();
    const std::vector<Vec3> again = Bones();
    for (int bone = 0; bone <= rightFoot; ++bone) EXPECT_TRUE(Near(again[bone], standing[bone])) << bone;
    EXPECT_TRUE(ragdoll->BodyOf(head)->IsKinematic());
    EXPECT_TRUE(Near(ragdoll->BodyOf(rightShin)->Position(), standing[rightShin]));

    // A second fall shows that Recover leaves the ragdoll ready for use again. The head stood at
    // 1.45 + 0.3 = 1.75 m.
    ragdoll->GoLimp();
    RunFor(1);
    EXPECT_LT(Bones()[head].y, 1);
}

}  // namespace
