#include "platform/graphics/mesh_renderer.h"
#include "support/engine_test.h"
#include "vehicles/skidmarks/qtr_skidmarks.h"
#include "vehicles/skidmarks/wheel_skidmarks.h"

namespace {

class SkidmarksTest : public EngineTest {
protected:
    SkidmarksTest() {
        Build([&] {
            Object& object = scene.Add("marks", Vec3(3, 0, 0));
            renderer = &object.Add<MeshRenderer>();
            marks = &object.Add<QTRSkidmarks>();
            marks->maxMarks = 4;
        });
        RunFrames();
    }
    std::size_t Quads() const { return renderer->mesh->indices.size() / 6; }

    MeshRenderer* renderer = nullptr;
    QTRSkidmarks* marks = nullptr;
};

TEST_F(SkidmarksTest, AMarkGetsItsEdgesWithItsSecondSectionAndOldSectionsGiveWay) {
    EXPECT_TRUE(Near(marks->GetObject().Position(), {}));  // marks are laid in world space
    const Vec3 up = Axis::up;
    const int first = marks->AddSkidMark({0, 0, 0}, up, 0.5f, -1);
    RunFrames();
    EXPECT_EQ(Quads(), 0u);
    const int second = marks->AddSkidMark({0, 0, 1}, up, 2, first);
    RunFrames();
    EXPECT_EQ(Quads(), 1u);
    EXPECT_EQ(marks->Section(second).intensity, 1);
    EXPECT_TRUE(Near(marks->Section(first).posl - marks->Section(first).posr, {-0.275f, 0, 0}));
    EXPECT_TRUE(Near(marks->Section(second).pos, {0, 0.02f, 1}));
    EXPECT_EQ(marks->AddSkidMark({0, 0, 2}, up, -0.1f, second), -1);

    // Three more sections fill the ring of four and take the first's slot: only quads whose earlier end is newer than
    // the ring's length ago are drawn.
    int last = second;
    for (int i = 2; i < 5; ++i) last = marks->AddSkidMark({0, 0, float(i)}, up, 0.5f, last);
    RunFrames();
    EXPECT_EQ(last, 4);
    EXPECT_EQ(Quads(), 2u);
    // A section in the same place as the one before has no width.
    const int still = marks->AddSkidMark({0, 0, 4}, up, 0.5f, last);
    EXPECT_TRUE(Near(marks->Section(still).posl, marks->Section(still).posr));
}

TEST_F(SkidmarksTest, OnlyWheelsOnWhenTheMarksStartGetEmitters) {
    Object& car = scene.Add("car");
    car.Add<RigidBody>().SetKinematic();
    WheelCollider& early = car.AddChild("early").Add<WheelCollider>();
    RunFrames(2);
    EXPECT_FALSE(early.Get<WheelSkidmarks>());  // the marks looked for wheels before this one was made

    Build([&] {
        Object& object = scene.Add("fresh marks");
        object.Add<MeshRenderer>();
        object.Add<QTRSkidmarks>();
    });
    Object& later = car.AddChild("later").SetActive(false);
    later.Add<WheelCollider>();
    RunFrames(2);
    EXPECT_TRUE(early.Get<WheelSkidmarks>());
    later.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(later.Get<WheelSkidmarks>());
}

TEST_F(SkidmarksTest, AWheelMarksByTheBodyItCarriesWhereverThatStands) {
    scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({100, 1, 100}));
    Object& town = scene.Add("town");  // no body: the bike is one of its children
    Object& bike = town.AddChild("bike", Vec3(0, 0.4f, 0));
    RigidBody& body = bike.Add<RigidBody>();
    body.mass = 100;
    body.useGravity = false;
    Object& wheel = bike.AddChild("wheel");
    wheel.Add<WheelCollider>().radius = 0.3f;
    wheel.Add<WheelSkidmarks>();
    RunFrames(2);

    const int before = marks->MarkCount();
    for (int f = 0; f < 20; ++f) {
        body.SetVelocity({8, 0, 0});  // sliding sideways
        RunFrames();
    }
    EXPECT_GT(marks->MarkCount(), before + 5);
    EXPECT_EQ(wheel.Get<WheelSkidmarks>()->skidCaller.Get(), &bike);
}

}  // namespace
