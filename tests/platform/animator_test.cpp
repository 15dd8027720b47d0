/*
 * Tests the animator on a one-armed figure whose clips simply lift the root to a known height, so
 * that fades, blends and overlays can be read off as plain numbers. The fixture builds one
 * controller with a body layer and an overlay layer; the tests start states by trigger or by name,
 * run frames and compare bone positions in the world. The last two tests go beyond clips, to
 * inverse kinematics, attached objects and ragdoll parts.
 */
#include "platform/animation/animator.h"

#include "support/engine_test.h"

namespace {

// Indices into the joints of OneArm, so they must change with that list.
constexpr int root = 0, wrist = 3;

/// A root and one arm, a metre long, that hangs from a height of 2.
AvatarPtr OneArm() {
    auto avatar = std::make_shared<Avatar>();
    // A joint is its parent's index and a place in the figure's space, not relative to the parent:
    // the arm runs down from 2 through 1.5 to 1.
    avatar->joints = {{-1, {0, 0, 0}}, {0, {0, 2, 0}}, {1, {0, 1.5f, 0}}, {2, {0, 1, 0}}};
    avatar->limbs.fill({1, 2, 3});
    return avatar;
}

/// Holds the root at a height, and moves it from x = 0 to x = 1 in a second.
Clip AtHeight(float height) {
    return {.loops = false, .pose = [height](Pose& pose, float t) { pose.Shift(root, {t, height, 0}); }};
}

// Sets the weight in every pass but the goal only when there is one; without it the arm must hang
// as posed.
struct Reacher : Component {
    std::optional<Vec3> goal;

    void OnAnimatorIK() override {
        Get<Animator>()->SetIKPositionWeight(Limb::RightHand, 1);
        if (goal) Get<Animator>()->SetIKPosition(Limb::RightHand, *goal);
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        auto controller = std::make_shared<AnimatorController>();
        controller->defaults.Set("Grounded", 1);
        controller->body.Add("rest").To("high", {When::Triggered("Up")});
        controller->body.Add("high", AtHeight(4)).Then("rest").FadeIn(0.5f);
        controller->body.AddBlend("blend", "Mix", {{0, AtHeight(0)}, {1, AtHeight(2)}, {3, AtHeight(10)}});
        controller->body.Add("turn", {.length = 4, .drive = [](Object& o, float t) { o.SetRotation(Yaw(360 * t)); }});
        controller->overlay.Add("none");
        controller->overlay.Add("raised", AtHeight(1));
        animator.SetController(controller);
    }

    Vec3 Root() { return animator.BoneInWorld(root).position; }

    Object& figure = scene.Add("figure");
    // Starts without a controller, because member initialisers run before the constructor's body,
    // which builds one and hands it over.
    Animator& animator = figure.Add<Animator>(nullptr, OneArm());
};

TEST_F(AnimatorTest, ATriggerCrossFadesOnceAndPlayingAgainDoesNotRestart) {
    RunFrames();
    animator.SetTrigger(Animator::Id("Up"));
    RunFrames(15);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so the root is halfway from 0 to 4.
    EXPECT_NEAR(Root().y, 2, 0.05f);

    animator.Play("high");
    RunFrames(30);
    // 45 frames after the trigger x is 0.75; a restart by Play would have left it at 0.5.
    EXPECT_TRUE(Near(Root(), {0.75f, 4, 0}));
    RunFor(0.6f);
    EXPECT_TRUE(animator.IsPlaying("rest"));
}

TEST_F(AnimatorTest, PlayingAtOnceLeavesNothingFadingAndPosesAFrozenFigure) {
    RunFrames();
    animator.Play("high");
    RunFrames(6);  // a fifth of the way into its fade
    ASSERT_LT(Root().y, 3);
    animator.SetEnabled(false);
    animator.PlayAtOnce("high");
    EXPECT_TRUE(Near(Root(), {0, 4, 0})) << "from its start, whole";
    RunFrames(10);
    EXPECT_TRUE(Near(Root(), {0, 4, 0})) << "and frozen there";
}

TEST_F(AnimatorTest, BlendsBetweenNeighboursUnderAnOverlay) {
    animator.Play("blend");
    animator.Play("raised");
    // Mix 2 lies halfway between the entries at 1 and 3, giving (2 + 10) / 2 = 6; -1 and 9 stop at
    // the end entries. The overlay adds 1 to them all.
    for (const auto& [mix, height] : {std::pair{-1.0f, 0}, {0.5f, 1}, {1, 2}, {2, 6}, {9, 10}}) {
        animator.SetFloat("Mix", mix);
        RunFrames();
        EXPECT_NEAR(Root().y, height + 1, 1e-3f) << mix;
    }
}

TEST_F(AnimatorTest, DampedFloatsApproachTheirTargetAndRestDuringAPause) {
    animator.SetFloat("Mix", 1, 0.1f, 0);
    EXPECT_EQ(animator.GetFloat("Mix"), 0);
    animator.SetFloat("Mix", 1, 0.1f, 0.02f);
    EXPECT_LT(animator.GetFloat("Mix"), 0.5f);
    // Half a second more, five times the damping time, brings the value within 0.01 of its target.
    for (int step = 0; step < 25; ++step) animator.SetFloat("Mix", 1, 0.1f, 0.02f);
    EXPECT_NEAR(animator.GetFloat("Mix"), 1, 0.01f);
}

TEST_F(AnimatorTest, DrivesAnObjectAtItsSpeedFreezesWhenDisabledAndResetsWhenSwitchedOff) {
    animator.Play("turn");
    animator.speed = 2;
    animator.SetBool("Grounded", false);
    RunFrames(30);
    animator.SetEnabled(false);
    RunFrames(30);
    // Half a second at speed 2 is one second of a clip of 4, a quarter of 360 degrees. The 30
    // disabled frames add nothing.
    EXPECT_NEAR(figure.Angles().y, 90, 0.1f);
    EXPECT_TRUE(animator.IsPlaying("turn"));

    figure.SetActive(false).SetActive(true);
    EXPECT_TRUE(animator.IsPlaying("rest"));
    EXPECT_TRUE(animator.GetBool("Grounded"));
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndCarriesWhatIsAttached) {
    figure.SetPose({5, 0, 0}, Yaw(90));
    Reacher& reacher = figure.Add<Reacher>();
    Object& held = scene.Add("held");
    animator.Attach(held, wrist);

    // The shoulder is at (5, 2, 0) and the arm is 1 long. The first goal is about 0.54 away and is
    // reached; the second is 4 away, so the hand stops at x = 6; without a goal it hangs at height
    // 1.
    const std::pair<std::optional<Vec3>, Vec3> cases[] = {
        {Vec3(5.4f, 2.2f, 0.3f), {5.4f, 2.2f, 0.3f}}, {Vec3(9, 2, 0), {6, 2, 0}}, {{}, {5, 1, 0}}};
    for (const auto& [goal, reached] : cases) {
        reacher.goal = goal;
        RunFrames();
        EXPECT_TRUE(Near(held.Position(), reached));
    }
}

TEST_F(AnimatorTest, RagdollPartsLeadOnlyWhileItIsDisabled) {
    Object& part = figure.AddChild("part");
    animator.AttachRagdollPart(part, 1);
    animator.SetEnabled(false);
    part.SetPose({3, 0, 0}, Euler(0, 0, 90));
    // Rolled by 90 degrees, the arm that hung down now points along x, which puts the wrist 1
    // beyond the part at 3.
    EXPECT_TRUE(Near(animator.BoneInWorld(wrist).position, {4, 0, 0}));

    animator.SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(Near(part.Position(), {0, 2, 0}));
}

}  // namespace
