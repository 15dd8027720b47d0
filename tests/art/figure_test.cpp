/*
 * Checks the built figures as meshes, as animated walkers and as ragdolls. Walking is tested by
 * moving the object itself and watching where the animator puts a foot in the world, one-shot
 * states by playing them and waiting for the resting states to return. The ragdoll test notes the
 * standing pose, lets the body fall and compares the pose after recovery with the noted one.
 */
#include "art/characters/figure.h"

#include "support/engine_test.h"

namespace {

class FigureTest : public EngineTest {
protected:
    /// Moves an object as an agent would, for one frame.
    void Carry(Object& object, float speed, float seconds = frameTime) {
        // Only the position changes; the animator is told no speed, so a gait has to come from the
        // movement itself.
        object.SetPosition(object.Position() + Axis::forward * (speed * seconds));
        RunFrames(1, seconds);
    }
};

TEST_F(FigureTest, EveryFigureStandsOnTheGroundAndCanBePainted) {
    // Figure::Vendor has to stay the last enumerator, or figures after it go untested.
    for (int kind = 0; kind <= static_cast<int>(Figure::Vendor); ++kind) {
        SCOPED_TRACE(kind);
        Object& object = scene.Add("figure");
        AddFigure(object, static_cast<Figure>(kind));
        // The model is the child added last.
        const Ref<SkinnedMeshRenderer> model = object.Children().back()->Get<SkinnedMeshRenderer>();
        EXPECT_NEAR(model->mesh->bounds.min.y, 0, 1e-3f);
        EXPECT_LT(model->mesh->TriangleCount(), 3000u);
        EXPECT_LT(model->shadowMesh->TriangleCount(), 450u);
        EXPECT_EQ(model->CurrentSkin().size(), std::size_t{Bone::Count});
        EXPECT_FALSE(model->material->mainTexture->Pixels().pixels.empty());
    }
}

TEST_F(FigureTest, PlantedFeetNeitherSlideNorSinkEvenWhenToldToIdle) {
    const std::pair<Figure, float> cases[] = {
        {Figure::Chef, 1.5f}, {Figure::Doctor, 3.5f}, {Figure::Cat, 10}, {Figure::Bear, 3}, {Figure::Baby, 0.6f}};
    for (const auto& [figure, speed] : cases) {
        SCOPED_TRACE(speed);
        Object& object = scene.Add("figure");
        Animator& animator = AddFigure(object, figure);
        // A second or so of travel brings the gait up to speed before the foot is measured.
        for (int frame = 0; frame < 60; ++frame) Carry(object, speed);

        // Steps this short catch the foot within a stride: even at 10 m/s the object moves just 2
        // cm per step, and 500 steps cover one second.
        constexpr float instant = 0.002f;
        const float ankle = FigurePhysique(figure).ankle;
        Vec3 before = animator.BoneInWorld(Bone::LeftFoot).position;
        std::vector<float> slides;
        for (int i = 0; i < 500; ++i) {
            Carry(object, speed, instant);
            const Vec3 foot = animator.BoneInWorld(Bone::LeftFoot).position;
            ASSERT_GT(foot.y, ankle - 0.015f);
            // A foot within 4 mm of its resting ankle height counts as planted. Distance over time
            // turns its drift into metres per second.
            if (foot.y < ankle + 0.004f) slides.push_back(std::abs(foot.z - before.z) / instant);
            before = foot;
        }
        // A foot that never came down would otherwise pass unmeasured, and the median below needs
        // an element.
        ASSERT_FALSE(slides.empty());
        std::ranges::sort(slides);
        // The median forgives the few samples taken while the foot lands or lifts. For the chef it
        // must stay under 1.5 * 0.15 = 0.225 m/s.
        EXPECT_LT(slides[slides.size() / 2], speed * 0.15f);
    }
}

TEST_F(FigureTest, OneShotsEndByThemselves) {
    Animator& chef = AddFigure(scene.Add("chef"), Figure::Chef);
    for (const char* state : {"getHit", "hitReaction", "Scream", "hitMissile", "die"}) {
        chef.Play(state);
        // Both states must be back at the same moment, so a one-shot that leaves either of them
        // hanging fails.
        EXPECT_TRUE(RunUntil([&] { return chef.IsPlaying("idle") && chef.IsPlaying("calm"); })) << state;
    }

    Animator& doll = AddFigure(scene.Add("doll"), Figure::Doll);
    doll.Play("picked");
    // With the flag set the pick-up ends in "carry"; once it is cleared below, the throw ends in
    // "free".
    doll.SetBool("IsPickingUp", true);
    EXPECT_TRUE(RunUntil([&] { return doll.IsPlaying("move") && doll.IsPlaying("carry"); }, 1.1f));
    doll.Play("Throw");
    doll.SetBool("IsPickingUp", false);
    EXPECT_TRUE(RunUntil([&] { return doll.IsPlaying("free"); }, 0.7f));
}

}  // namespace

namespace {

TEST_F(FigureTest, TheDollFallsLimpInOnePieceAndStandsAgainAsSheWas) {
    scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({20, 1, 20}));
    // The objects are made inside the Build callback but used after it, hence pointers filled in
    // from there.
    Object* doll = nullptr;
    Ragdoll* ragdoll = nullptr;
    Build([&] {
        doll = &scene.Add("doll", Vec3(0, 0.4f, 0));
        AddFigure(*doll, Figure::Doll);
        ragdoll = &doll->Add<Ragdoll>();
        ragdoll->bones = FigureRagdoll(Figure::Doll);
        ragdoll->layer = Layer::Default;
    });
    Animator& animator = *doll->Get<Animator>();
    RunFrames(2);
    // World positions, so recovery must restore her place as well as her pose.
    const float headHeight = animator.BoneInWorld(Bone::Head).position.y;
    const Vec3 hand = animator.BoneInWorld(Bone::RightHand).position;

    ragdoll->GoLimp({1, 0, 2});
    EXPECT_TRUE(RunUntil([&] { return ragdoll->IsSettled(); }, 8));
    EXPECT_LT(animator.BoneInWorld(Bone::Head).position.y, headHeight - 0.5f);
    const auto length = [&](int from, int to) {
        return glm::distance(animator.BoneInWorld(from).position, animator.BoneInWorld(to).position);
    };
    // Upper arm plus forearm must still equal the arm's built length, which shows that the joints
    // did not pull apart in the fall.
    EXPECT_NEAR(length(Bone::RightArm, Bone::RightForearm) + length(Bone::RightForearm, Bone::RightHand),
                FigurePhysique(Figure::Doll).armLength, 0.02f);

    ragdoll->Recover();
    RunFrames();
    EXPECT_NEAR(animator.BoneInWorld(Bone::Head).position.y, headHeight, 0.05f);
    EXPECT_TRUE(Near(animator.BoneInWorld(Bone::RightHand).position, hand, 0.1f));
}

}  // namespace
