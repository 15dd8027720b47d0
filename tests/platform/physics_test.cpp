/*
 * Checks the physics world through the engine's own frame loop: contacts, triggers, forces, casts,
 * layers and walking bodies. Tests build a scene from the fixture's Add helpers, run some frames
 * and compare positions with values worked out by hand. Witness logs the callbacks an object
 * receives, in order, and Script lets a test run code in a step or a frame. Frames last 1/60 s but
 * physics steps last 0.02 s, so a frame may contain no step at all.
 */
#include <gmock/gmock.h>

#include "platform/graphics/mesh.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

// Enter, leave, begin and end share one list, so tests can compare their order as well as their
// number. Stays are merely counted, as their number depends on the steps run. The velocity and
// normal are those of the latest contact to begin.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.GetObject().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerLeave(Collider& other) override { seen.push_back("leave " + other.GetObject().name); }
    void OnContactBegin(const Contact& contact) override {
        seen.push_back("begin " + contact.other.GetObject().name);
        relativeVelocity = contact.relativeVelocity;
        normal = contact.normal;
    }
    void OnContactEnd(const Contact& contact) override { seen.push_back("end " + contact.other.GetObject().name); }

    std::vector<std::string> seen;
    int stays = 0;
    Vec3 relativeVelocity, normal;
};

struct Script : Component {
    void OnStep() override { step(); }
    void OnFrame() override { frame(); }
    // Both start as empty lambdas because calling an empty std::function throws, and a test
    // usually sets just one of them.
    std::function<void()> step = [] {}, frame = [] {};
};

class PhysicsTest : public EngineTest {
protected:
    Collider& AddBox(std::string name, Vec3 position, Vec3 size) {
        return scene.Add(std::move(name), position).Add<Collider>(Shape::Box(size));
    }
    void AddGround() { AddBox("ground", {0, -0.5f, 0}, {400, 1, 400}); }
    RigidBody& AddBody(Vec3 position, const Shape& shape = Shape::Box(Vec3(1)), Vec3 centre = {}) {
        Object& object = scene.Add("body", position);
        object.Add<Collider>(shape, centre);
        return object.Add<RigidBody>();
    }
    // The capsule is 1.5 m tall and centred 0.75 m up, so the body's position is at the walker's
    // feet. Rotation is frozen to keep it from toppling. Each step renews the horizontal pace but
    // hands back the current y velocity, so that falling and climbing are not cancelled.
    RigidBody& AddWalker(Vec3 position, Vec3 pace) {
        RigidBody& body = AddBody(position, Shape::Capsule(0.3f, 1.5f), {0, 0.75f, 0});
        body.mass = 250;
        body.frozenRotation = RigidBody::allAxes;
        body.GetObject().Add<Script>().step = [&body, pace] { body.SetVelocity({pace.x, body.Velocity().y, pace.z}); };
        return body;
    }
    /// A strip of triangles along z that rises by `slope`.
    void AddRamp(float slope) {
        auto mesh = std::make_shared<Mesh>();
        for (std::uint32_t i = 0; i <= 40; ++i) {
            for (const float x : {-3.0f, 3.0f}) mesh->vertices.push_back({{x, i * slope, i}});
            // Row i holds vertices 2i at x = -3 and 2i + 1 at x = 3. For i = 1 the triangles are
            // (0, 2, 1) and (1, 2, 3), which both wind so that their normals point up.
            if (i > 0)
                mesh->indices.insert(mesh->indices.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i - 1, 2 * i, 2 * i + 1});
        }
        mesh->Commit();
        scene.Add("ramp").Add<Collider>(Shape::Triangles(mesh));
    }

    PhysicsWorld& physics = engine.Physics();
};

TEST_F(PhysicsTest, AFallingBoxReportsOneContactAndSleepsUntilItsSupportGoes) {
    Collider& table = AddBox("table", {0, -0.5f, 0}, {4, 1, 4});
    // The box's underside starts 1 m above the table, so it lands at about sqrt(2 * 9.81 * 1) =
    // 4.4 m/s. The expected sign is positive because relativeVelocity is the other object's
    // velocity as seen from this body.
    RigidBody& body = AddBody({0, 1.5f, 0});
    auto& witness = body.GetObject().Add<Witness>();
    RunFor(4);
    EXPECT_TRUE(Near(body.Position(), {0, 0.5f, 0}, 0.03f));
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_TRUE(Near(witness.relativeVelocity, {0, 4.5f, 0}, 0.4f));
    EXPECT_TRUE(Near(witness.normal, Axis::up));

    // A sleeping body has to be woken when its support disappears, or it would hang in the air.
    // Witness also reads the table's name in OnContactEnd, so the object must still exist when the
    // end is reported.
    table.GetObject().Destroy();
    RunFor(0.5f);
    EXPECT_LT(body.Position().y, -0.3f);
    EXPECT_THAT(witness.seen, ElementsAre("begin table", "end table"));
}

TEST_F(PhysicsTest, ForcesActForOneStepAndFrozenAxesAreTheBodysOwn) {
    RigidBody& body = AddBody({});
    body.useGravity = false;
    body.angularDrag = 0;
    body.mass = 2;
    // With a mass of 2 and steps of 0.02 s, a force of 10 gives 10 / 2 * 0.02 = 0.1, an impulse 10
    // / 2 = 5 and an acceleration 10 * 0.02 = 0.2. Five frames contain several steps, so a force
    // that lasted beyond one step would give more.
    for (const auto& [mode, gain] : {std::pair(ForceMode::Force, 0.1f),
                                     {ForceMode::Impulse, 5},
                                     {ForceMode::Acceleration, 0.2f},
                                     {ForceMode::VelocityChange, 10}}) {
        body.SetVelocity({});
        body.AddForce({10, 0, 0}, mode);
        RunFrames(5);
        EXPECT_NEAR(body.Velocity().x, gain, 1e-4f);
    }
    body.GetObject().SetRotation(Yaw(90));
    body.frozenRotation = {.y = true, .z = true};
    // The turned body's own x axis lies along the world's z, and that is the one axis left free. A
    // unit cube of mass 2 has a moment of inertia of 2 / 6, so an impulse of 1 yields 3 rad/s.
    body.AddTorque({1, 1, 1}, ForceMode::Impulse);
    RunFrames(5);
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, 0, 3}));
}

TEST_F(PhysicsTest, ABodyTurnsAboutItsCentreOfMassAndMovingThatDoesNotMoveIt) {
    RigidBody& body = AddBody({});
    body.useGravity = false;
    RunFrames(3);
    body.SetCentreOfMass({1, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(Near(body.Position(), {}));
    // The origin circles the centre of mass at a radius of 1 m. After nearly 2 rad it is about 2 *
    // sin(1) = 1.7 m from where it began, while the centre itself stays put.
    body.SetAngularVelocity({0, 2, 0});
    RunFor(1);
    EXPECT_TRUE(Near(body.WorldCentreOfMass(), {1, 0, 0}));
    EXPECT_GT(glm::length(body.Position()), 1);
}

TEST_F(PhysicsTest, InterpolatedMotionIsEvenAndSurvivesNudgesAndTeleports) {
    RigidBody& body = AddBody({});
    Object& object = body.GetObject();
    body.useGravity = false;
    body.SetVelocity({6, 0, 0});
    object.Add<Script>().frame = [&] {
        object.SetPosition(object.Position() + Vec3(0, 0, 0.1f));
        object.Rotate(Yaw(1));
    };
    RunFrames(5);
    for (int i = 0; i < 20; ++i) {
        const Vec3 before = object.Position();
        RunFrames();
        // At 6 m/s a frame covers 0.1 m. Without interpolation the body would move by 0.12 m in
        // frames with a step and not at all in the others. The z part is the script's nudge, which
        // must neither be lost nor disturb the x motion.
        EXPECT_TRUE(Near(object.Position() - before, {0.1f, 0, 0.1f}));
    }
    EXPECT_NEAR(object.Angles().y, 25, 0.01f);

    object.SetPosition({50, 0, 0});
    // No frame runs between the teleport and the cast, so queries must see the new position at
    // once.
    EXPECT_TRUE(physics.Raycast({{50, 5, 0}, -Axis::up}));
    EXPECT_TRUE(Near(body.Position(), {50, 0, 0}));
    EXPECT_TRUE(Near(body.Velocity(), {6, 0, 0}));
}

TEST_F(PhysicsTest, TriggersGoByExactShapeAndAlwaysEndWithALeave) {
    Object& zone = scene.Add("zone");
    zone.Add<Collider>(Shape::Sphere(2)).SetTrigger();
    AddBox("scenery", {}, Vec3(1));
    // The hand's nearest corner is at (1.7, 1.7), 2.4 m from the centre of a sphere of radius 2.
    // Their bounding boxes overlap but the shapes do not, so no event may come.
    Object& visitor = scene.Add("visitor", Vec3(2.2f, 0, 2.2f));
    visitor.Add<RigidBody>().SetKinematic();
    // The collider sits on a child of the body. The zone is told of the child, by the name
    // \"hand\", while the visitor's own Witness hears of the zone through the body.
    visitor.AddChild("hand").Add<Collider>(Shape::Box(Vec3(1)));
    auto &inZone = zone.Add<Witness>(), &inVisitor = visitor.Add<Witness>();
    RunFrames(3);
    EXPECT_THAT(inZone.seen, ElementsAre());

    visitor.SetPosition({2.2f, 0, 0});
    RunFrames(12);
    // Twelve frames make 0.2 s, or ten steps, which leaves some room for the entering step.
    EXPECT_GE(inZone.stays, 8);
    zone.SetActive(false);
    RunFrames(3);
    zone.SetActive(true);
    RunFrames(3);
    EXPECT_THAT(inVisitor.seen, ElementsAre("enter zone", "leave zone", "enter zone"));
    visitor.Destroy();
    RunFrames();
    EXPECT_THAT(inZone.seen, ElementsAre("enter hand", "leave hand", "enter hand", "leave hand"));
}

TEST_F(PhysicsTest, KinematicBodiesReportContactsWithScenery) {
    AddGround();
    Object& plane = AddBody({0, 3, 0}).SetKinematic().GetObject();
    auto& witness = plane.Add<Witness>();
    // The box is 1 m high, so at 0.4 and 0.45 it reaches into the ground. Moving between these two
    // must not count as a new contact.
    for (const float height : {3.0f, 0.4f, 0.45f, 3.0f}) {
        plane.SetPosition({0, height, 0});
        RunFrames(3);
    }
    EXPECT_THAT(witness.seen, ElementsAre("begin ground", "end ground"));
    EXPECT_TRUE(Near(witness.normal, Axis::up));
}

TEST_F(PhysicsTest, ProjectilesPassThroughNeitherWallsNorTriggers) {
    // At 200 m/s the bullet covers 4 m a step. It would stand at 8, 12, 20 and 24 and touch
    // neither the gate nor the wall at any of these, so the path between must be swept. The hidden
    // trigger lies in the same step as the wall, but behind it.
    AddBox("gate", {0, 0, 10.7f}, {4, 4, 0.1f}).SetTrigger();
    AddBox("wall", {0, 0, 21}, {4, 4, 0.1f});
    AddBox("hidden", {0, 0, 21.6f}, {4, 4, 0.1f}).SetTrigger();
    RigidBody& bullet = AddBody({}, Shape::Sphere(0.05f));
    auto& witness = bullet.GetObject().Add<Witness>();
    bullet.SetVelocity({0, 0, 200});
    RunFor(0.2f);
    EXPECT_LT(bullet.Position().z, 21);
    // Keeps the first three events, since what follows the impact is not under test. A shorter
    // list is padded with empty strings and then fails the comparison.
    witness.seen.resize(3);
    EXPECT_THAT(witness.seen, ElementsAre("enter gate", "leave gate", "begin wall"));
    EXPECT_NEAR(witness.relativeVelocity.z, -200, 1);
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassThroughEachOther) {
    physics.SetLayersMeet(Layer::Prop, Layer::Default, false);
    AddGround();
    RigidBody& body = AddBody({0, 1, 0});
    body.GetObject().SetLayer(Layer::Prop);
    RunFor(1);
    // A free fall of 1 s covers about 4.9 m, well past the ground.
    EXPECT_LT(body.Position().y, -2);
}

TEST_F(PhysicsTest, FoliageStopsNothingAndOnlyTheCastsThatAskSeeIt) {
    AddGround();
    scene.Add("leaves", Vec3(0, 4, 0)).SetLayer(Layer::Foliage).Add<Collider>(Shape::Sphere(1.5f));
    std::vector<RigidBody*> bodies;
    for (const Layer layer : {Layer::Default, Layer::Player, Layer::Prop, Layer::Projectile}) {
        // The four spheres start at x = -0.6, -0.2, 0.2 and 0.6, all above the leaves, and must
        // reach the ground as if nothing were there.
        RigidBody& body = AddBody({bodies.size() * 0.4f - 0.6f, 7, 0}, Shape::Sphere(0.15f));
        body.GetObject().SetLayer(layer);
        bodies.push_back(&body);
    }
    RunFor(2);
    for (const RigidBody* body : bodies) EXPECT_NEAR(body->Position().y, 0.15f, 0.02f);

    const Ray down{{0, 9, 0}, -Axis::up};
    EXPECT_EQ(physics.Raycast(down).value().collider->GetObject().name, "ground");
    EXPECT_TRUE(physics.OverlapSphere({0, 4, 0}, 0.5f).empty());
    // The leaves' top is at 5.5, so a sphere of radius 0.2 stops with its centre at 5.7, after 9 -
    // 5.7 = 3.3 m.
    EXPECT_NEAR(physics.SphereCast(down, 0.2f, 20, {Layer::Default, Layer::Foliage}).value().distance, 3.3f, 1e-3f);
}

TEST_F(PhysicsTest, CastsSkipZonesAndWhatTheyStartInside) {
    AddGround();
    AddRamp(0.5f);
    AddWalker({10, 0, 0}, {});
    AddBox("zone", {10, 0, 0}, {4, 0.2f, 4}).SetTrigger().GetObject().SetLayer(Layer::Zone);
    // The scale of 2 doubles the ball's radius, which puts its top at y = 2.
    scene.Add("ball", At({20, 0, 0}, 0, 2)).Add<Collider>(Shape::Sphere(1));

    // The cast starts inside the walker's capsule and passes through the zone, yet must report the
    // ground. The sphere of radius 0.3 travels from 0.6 down to 0.3.
    const auto feet = physics.SphereCast({{10, 0.6f, 0}, -Axis::up}, 0.3f, 0.5f);
    ASSERT_TRUE(feet);
    EXPECT_EQ(feet->collider->GetObject().name, "ground");
    EXPECT_NEAR(feet->distance, 0.3f, 1e-4f);
    EXPECT_TRUE(Near(feet->normal, Axis::up));
    EXPECT_TRUE(Near(physics.Raycast({{20, 9, 0}, -Axis::up}).value().point, {20, 2, 0}));
    EXPECT_TRUE(Near(physics.Raycast({{0, 9, 4.5f}, -Axis::up}).value().point, {0, 2.25f, 4.5f}));
    EXPECT_TRUE(
        Near(physics.SphereCast({{0, 9, 4}, -Axis::up}, 0.5f).value().normal, Normalized(Vec3(0, 2, -1)), 0.02f));
    EXPECT_FALSE(physics.Raycast({{20, 9, 0}, -Axis::up}, 6.9f));
    EXPECT_EQ(physics.OverlapSphere({20, 2.4f, 0}, 0.5f).size(), 1u);
    // The distance between the centres is 1.9 * sqrt(2) = 2.69 m, more than the radii's 2 + 0.5,
    // though the ball's bounding box is within reach. The query above measures 2.4 m and does
    // touch.
    EXPECT_EQ(physics.OverlapSphere({21.9f, 1.9f, 0}, 0.5f).size(), 0u);
}

TEST_F(PhysicsTest, AWalkerCrossesKerbsAndSeamsWithoutSnaggingOrHopping) {
    AddGround();
    // Eight slabs lie edge to edge from z = 2 to 18, forming one kerb and then a row of seams at
    // equal height.
    for (int i = 0; i < 8; ++i) AddBox("slab", {0, 0.06f, 3 + 2 * i}, {40, 0.12f, 2});
    for (const float speed : {1.0f, 6.0f}) {
        RigidBody& walker = AddWalker({speed, 0, 0}, {0, 0, speed});
        // Either speed covers 6 m in this many frames. The height is checked in every frame
        // because a hop would be over by the end.
        for (int i = 0; i < 360 / speed; ++i) {
            RunFrames();
            ASSERT_LT(walker.Position().y, 0.13f);
        }
        EXPECT_GT(walker.Position().z, 5.2f);
        EXPECT_NEAR(walker.Position().y, 0.12f, 0.01f);
    }
}

TEST_F(PhysicsTest, AWalkerStepsUpOntoWhatIsKneeHighAndSlidesAlongWhatIsHigher) {
    AddGround();
    struct Block {
        float height, heading;  // metres; degrees between her way and straight at it
        bool steppedOnto;
    };
    const Block blocks[] = {{0.2f, 0, true}, {0.4f, 0, true}, {0.4f, 50, true}, {0.5f, 0, false}, {0.9f, 40, false}};
    for (const Block& block : blocks) {
        // Taking the address gives the block's index only because the loop variable is a
        // reference. The index sets the blocks 10 m apart, each 8 m wide.
        const float x = &block - blocks;
        AddBox("block", {x * 10, block.height / 2, 3}, {8, block.height, 2});
        const Vec3 way = Yaw(block.heading) * Axis::forward * 3.0f;
        RigidBody& walker = AddWalker({x * 10, 0, 1}, way);
        // Someone who steps onto a block may have walked off its far side by the end of the 1.5 s,
        // so the peak height is what counts.
        float highest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            highest = std::max(highest, walker.Position().y);
        }
        if (block.steppedOnto) {
            EXPECT_NEAR(highest, block.height, 0.02f) << block.height << " at " << block.heading;
            EXPECT_GT(walker.Position().z, 2.5f) << block.height << " at " << block.heading;
        } else {
            EXPECT_LT(highest, 0.01f) << block.height;
            // The block's face is at z = 2 and the capsule's radius is 0.3, so a blocked walker
            // stops at about 1.7.
            EXPECT_LT(walker.Position().z, 1.8f) << block.height;
            // Met at a slant, she keeps what of her pace runs along it.
            if (block.heading > 0) {
                EXPECT_GT(walker.Position().x - x * 10, 1.5f) << block.height;
            }
        }
        walker.GetObject().Destroy();
    }
}

TEST_F(PhysicsTest, AWalkerClimbsMeshesStandsOnSlopesAndPushesCrates) {
    AddGround();
    AddRamp(0.4f);
    AddBox("wall", {20, 1, 3}, {20, 2, 0.2f});
    RigidBody &climber = AddWalker({0, 0, -1}, {0, 0, 4}), &stander = AddWalker({2, 8.1f, 20}, {});
    RigidBody &slider = AddWalker({15, 0, 2}, {2, 0, 2}), &crate = AddBody({-10, 0.5f, 2});
    AddWalker({-10, 0, 0}, {0, 0, 2});
    RunFor(3);
    // Three seconds at 4 m/s lead from z = -1 to nearly 11, where a slope of 0.4 has risen by
    // about 4.3 m.
    EXPECT_TRUE(Near(climber.Position(), {0, 4.3f, 10.7f}, 0.5f));
    EXPECT_TRUE(Near(stander.Position(), {2, 8, 20}, 0.05f));
    // The wall's near face is at z = 2.9, which holds the walker at 2.6, while its x pace of 2 m/s
    // still carries it almost 6 m along.
    EXPECT_TRUE(Near(slider.Position(), {20.8f, 0, 2.6f}, 0.25f));
    EXPECT_GT(crate.Position().z, 5);
}

TEST_F(PhysicsTest, AHeldPropFollowsItsHolderAndFliesWhenThrown) {
    AddGround();
    RigidBody &walker = AddWalker({}, {0, 0, 2}), &prop = AddBody({0, 1, 1}, Shape::Sphere(0.2f));
    prop.SetKinematic().Get<Collider>()->SetEnabled(false);
    prop.GetObject().SetParent(walker.GetObject());
    RunFor(1);
    EXPECT_TRUE(Near(prop.GetObject().LocalPosition(), {0, 1, 1}));

    prop.SetKinematic(false).Get<Collider>()->SetEnabled(true);
    prop.AddForce({5, 0, 0}, ForceMode::Impulse);
    const float z = prop.Position().z;
    RunFor(1);
    EXPECT_GT(prop.Position().x, 3);
    // The prop is still a child of the walker, who moves on at 2 m/s. Its z must stay where it was
    // released, so a dynamic body follows neither its parent's motion nor its pace.
    EXPECT_TRUE(Near({0, prop.Position().y, prop.GetObject().Position().z}, {0, 0.2f, z}, 0.02f));
}

TEST(PhysicsRepeatTest, TheSameHeapFallsTheSameWay) {
    // Both calls construct their engine with the same arguments, so they draw the same random
    // offsets. The positions are compared without tolerance, as the smallest difference would grow
    // with every collision.
    const auto drop = [] {
        Engine engine(MakeBackends({}), {}, 7);
        Scene& scene = engine.GetScene();
        scene.Add("ground").Add<Collider>(Shape::Box({50, 1, 50}));
        for (int i = 0; i < 40; ++i) {
            Object& box = scene.Add("box", engine.Chance().InsideUnitBall() + Vec3(0, 2 + i, 0));
            box.Add<Collider>(Shape::Box(Vec3(0.8f)));
            box.Add<RigidBody>();
        }
        for (int i = 0; i < 300; ++i) engine.RunFrame(1 / 60.0f);
        std::vector<Vec3> positions;
        for (const Object* object : scene.Roots()) positions.push_back(object->Position());
        return positions;
    };
    EXPECT_EQ(drop(), drop());
}

}  // namespace
