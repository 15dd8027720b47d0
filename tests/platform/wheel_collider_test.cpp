/*
 * Puts a test car, and once a bike, on simple ground and checks how wheel springs, tyres, motor
 * and brakes carry it. The tests build their ground in the fixture's scene, add the vehicle close
 * above it, run the engine and read back poses, speeds and wheel hits. Most let the springs settle
 * for two seconds or more first, so that the initial drop does not count. Where a passing jolt
 * matters, the worst value is gathered frame by frame.
 */
#include "platform/graphics/mesh.h"
#include "test_car.h"

namespace {

struct Script : Component {
    void OnStep() override { step(); }
    std::function<void()> step = [] {};
};

class WheelColliderTest : public EngineTest {
protected:
    // The box is 1 m thick and centred half a metre down, so its top lies at y = 0 and heights in
    // the tests count from there.
    void AddGround() { scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({600, 1, 600})); }

    /// The most that the car strays from where it stood, and the most that it turns, over `seconds`.
    std::pair<float, float> Wander(TestCar& car, float seconds) {
        const Vec3 start = car.object.Position();
        const Quat facing = car.object.Rotation();
        float strayed = 0, turned = 0;
        for (int i = 0; i < seconds / frameTime; ++i) {
            RunFrames();
            // Keeping the maxima catches a sway that swings back again, which comparing start and
            // end would hide.
            strayed = std::max(strayed, glm::distance(car.object.Position(), start));
            turned = std::max(turned, AngleBetween(car.object.Rotation(), facing));
        }
        return {strayed, turned};
    }
};

TEST_F(WheelColliderTest, ACarSettlesOnItsSpringsThroughZonesAndThenStandsStillForAMinute) {
    AddGround();
    Object& zone = scene.Add("zone", Vec3(0, 0.3f, 0));
    zone.SetLayer(Layer::Zone).Add<Collider>(Shape::Box({6, 0.6f, 6})).SetTrigger();
    // Unlike the first box, this one is not put on the zone layer, so the wheels must ignore it
    // for being a trigger.
    scene.Add("trigger", Vec3(0, 0.3f, 0)).Add<Collider>(Shape::Box({6, 0.5f, 6})).SetTrigger();
    TestCar car(scene, {0, 0.1f, 0}, 1000);
    RunFor(3);
    for (const WheelCollider* wheel : car.wheels) {
        ASSERT_TRUE(wheel->IsGrounded());
        EXPECT_EQ(wheel->GetGroundHit()->collider->GetObject().name, "ground");
        // Four wheels share the weight: 1000 * 9.81 / 4 = 2452.5 N each. Divided by the spring
        // rate that is the compression at rest; a rate of 35000 would give 0.07 m.
        EXPECT_NEAR(wheel->Compression(), 1000 * 9.81f / 4 / wheel->suspensionSpring.spring, 0.02f);
        EXPECT_NEAR(wheel->GetGroundHit()->force, 1000 * 9.81f / 4, 400);
        EXPECT_NEAR(wheel->WorldPose().position.y, wheel->radius, 0.01f);  // the visible tyre sits on the ground
    }
    const auto [strayed, turned] = Wander(car, 60);
    EXPECT_LT(strayed, 0.002f);
    EXPECT_LT(turned, 0.05f);
    EXPECT_LT(glm::length(car.body->Velocity()), 1e-3f);
}

TEST_F(WheelColliderTest, MotorTorquePullsAwayInAStraightLineAndBrakesStopIt) {
    AddGround();
    TestCar car(scene, {0, 0.1f, 0}, 1000);
    RunFor(2);
    car.SetTorques(300, 0);
    RunFor(6);
    EXPECT_GT(car.ForwardSpeed(), 8);
    EXPECT_LT(std::abs(car.object.Position().x), 0.05f);
    EXPECT_LT(std::abs(car.object.Angles().y - 0), 0.3f);
    // The tyres roll with the ground, with little to spare.
    for (const WheelCollider* wheel : car.wheels) {
        // Turns a minute become metres a second: 300 rpm is 31.4 rad/s, and with a radius of 0.3 m
        // that is 9.42 m/s.
        EXPECT_NEAR(wheel->Rpm() * 2 * pi / 60 * wheel->radius, car.ForwardSpeed(), 0.3f);
        EXPECT_LT(std::abs(wheel->GetGroundHit()->sidewaysSlip), 0.05f);
    }

    car.SetTorques(0, 1500);
    EXPECT_TRUE(RunUntil([&] { return car.ForwardSpeed() < 0.01f; }, 5));
    // The speed test above would also pass for a car rolling backwards, so the place where it
    // stopped is checked again later.
    const float stoppedAt = car.object.Position().z;
    RunFor(3);
    EXPECT_NEAR(car.object.Position().z, stoppedAt, 0.01f);
    EXPECT_LT(std::abs(car.object.Position().x), 0.1f);
}

TEST_F(WheelColliderTest, BrakesHoldACarOnASlopeAndItRollsDownWithout) {
    Object& slope = scene.Add("slope", {{0, -0.5f, 0}, Euler(-10, 0, 0)});  // rising towards +z
    slope.Add<Collider>(Shape::Box({60, 1, 200}));
    TestCar car(scene, {0, 0.3f, 0}, 1000);
    car.SetTorques(0, 2000);
    RunFor(3);
    const auto [strayed, turned] = Wander(car, 60);
    EXPECT_LT(strayed, 0.01f);
    EXPECT_LT(turned, 0.05f);

    car.SetTorques(0, 0);
    RunFor(3);
    // The car faces uphill, so rolling down is negative. Gravity along 10 degrees gives 1.7 m/s²
    // and thus at most 5.1 m/s after 3 s; rolling freely has to reach 3 of them.
    EXPECT_LT(car.ForwardSpeed(), -3);
}

TEST_F(WheelColliderTest, ACarRollsOverKerbsAndRampsWithoutSinkingOrTakingOff) {
    AddGround();
    // The kerbs reach up to y = 0.12 and lie at z = 20, 28, 36 and 44, inside the stretch from 18
    // to 50 that is measured below.
    for (int i = 0; i < 4; ++i) scene.Add("kerb", Vec3(0, 0.06f, 20 + 8 * i)).Add<Collider>(Shape::Box({12, 0.12f, 3}));
    auto mesh = std::make_shared<Mesh>();  // a ramp that rises by 0.5 m over 3 m, then drops away
    for (const float x : {-4.0f, 4.0f})
        for (const Vec3 point : {Vec3(x, 0, 60), Vec3(x, 0.5f, 63), Vec3(x, 0.5f, 64)})
            mesh->vertices.push_back({point});
    // Vertices 0 to 2 run along the left edge and 3 to 5 along the right. The first two triangles
    // form the slope, the last two the flat top, wound so that their normals point up.
    mesh->indices = {0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5};
    mesh->Commit();
    scene.Add("ramp").Add<Collider>(Shape::Triangles(mesh));

    for (const float motor : {250.0f, 600.0f}) {
        TestCar car(scene, {0, 0.1f, 0}, 1000);
        car.SetTorques(motor, 0);
        float overKerbs = 0, lowest = 1, peak = 0, launch = 0;
        while (car.object.Position().z < 75) {
            RunFrames();
            // A car that gets stuck would never reach the end of the loop; the clock, shared by
            // both motor settings, ends the test instead.
            ASSERT_LT(scene.GetEngine().Time().Now(), 200);
            const Vec3 at = car.object.Position();
            lowest = std::min(lowest, at.y);
            if (at.z > 18 && at.z < 50) overKerbs = std::max(overKerbs, at.y - 0.12f);
            // Overwritten until the car is halfway over the flat top, so it ends as the last
            // climbing speed before the drop. At 2 m/s the flight limit below is 4 / 19.62 + 0.3 =
            // 0.5 m.
            if (at.z < 63.5f) launch = car.body->Velocity().y;
            if (at.z > 63.5f) peak = std::max(peak, at.y - 0.5f);
        }
        EXPECT_GT(lowest, -0.1f) << motor;  // never through the ground
        EXPECT_LT(overKerbs, 0.25f) << motor;
        // Off the ramp it flies no higher than its speed up the ramp, and its springs letting go, take it.
        EXPECT_LT(peak, launch * launch / (2 * 9.81f) + 0.3f) << motor;
        EXPECT_LT(std::abs(car.object.Position().x), 0.5f) << motor;
        car.object.Destroy();
        RunFrames();
    }
}

TEST_F(WheelColliderTest, WheelsPressDownOnTheBodiesTheyStandOn) {
    AddGround();
    Object& pallet = scene.Add("pallet", Vec3(0, 1.5f, 0));  // floating, until something weighs on it
    pallet.Add<Collider>(Shape::Box({3, 0.1f, 5}));
    RigidBody& loose = pallet.Add<RigidBody>();
    loose.mass = 50;
    // Without gravity the pallet sinks only if the car pushes it, so reaching the ground shows
    // that the load is passed on to the body below.
    loose.useGravity = false;
    TestCar car(scene, {0, 1.6f, 0}, 1000);
    RunFor(4);
    EXPECT_NEAR(pallet.Position().y, 0.05f, 0.02f);
    EXPECT_EQ(car.wheels[0]->GetGroundHit()->collider->GetObject().name, "pallet");
    const Vec3 resting = pallet.Position();
    RunFor(30);
    EXPECT_TRUE(Near(pallet.Position(), resting, 0.005f));
}

TEST_F(WheelColliderTest, ACarRunsSmoothlyOverTheSeamsOfAMeshRoad) {
    auto mesh = std::make_shared<Mesh>();  // half-metre squares, each of two triangles
    constexpr std::uint32_t across = 12, along = 400;
    for (std::uint32_t z = 0; z <= along; ++z)
        for (std::uint32_t x = 0; x <= across; ++x) mesh->vertices.push_back({{x * 0.5f - 3, 0, z * 0.5f - 5}});
    for (std::uint32_t z = 0; z < along; ++z) {
        for (std::uint32_t x = 0; x < across; ++x) {
            // A row holds across + 1 = 13 vertices. For z = 2, x = 3 the corner is 29, and the
            // triangles are 29, 42, 30 and 30, 42, 43.
            const std::uint32_t corner = z * (across + 1) + x;
            mesh->indices.insert(mesh->indices.end(), {corner, corner + across + 1, corner + 1, corner + 1,
                                                       corner + across + 1, corner + across + 2});
        }
    }
    mesh->Commit();
    scene.Add("road").Add<Collider>(Shape::Triangles(mesh));
    TestCar car(scene, {0, 0.1f, 0}, 1000);
    RunFor(2);
    car.SetTorques(300, 0);
    float bounce = 0;
    while (car.object.Position().z < 190) {
        RunFrames();
        bounce = std::max(bounce, std::abs(car.body->Velocity().y));
    }
    EXPECT_LT(bounce, 0.05f);
    EXPECT_GT(car.ForwardSpeed(), 10);
}

TEST_F(WheelColliderTest, ABikeWithItsRollFrozenRidesOnTwoWheelsAndReportsEachStep) {
    AddGround();
    Object& bike = scene.Add("bike", Vec3(0, 0.05f, 0));
    bike.Add<Collider>(Shape::Box({0.3f, 0.5f, 1.6f}), Vec3(0, 0.8f, 0));
    RigidBody& body = bike.Add<RigidBody>();
    body.mass = 200;
    // Two wheels in line cannot hold the bike up sideways, so the roll is locked while pitch and
    // yaw stay free.
    body.frozenRotation = {.z = true};
    body.SetCentreOfMass({0, 0.5f, 0});
    std::vector<WheelCollider*> wheels;
    // The front wheel comes first: below, index 0 steers and index 1 drives.
    for (const float z : {0.7f, -0.7f}) {
        WheelCollider& wheel = bike.AddChild("wheel", Vec3(0, 0.5f, z)).Add<WheelCollider>();
        wheel.radius = 0.3f;
        wheel.suspensionSpring = {.spring = 35000, .damper = 4000};
        wheel.mass = 15;
        wheels.push_back(&wheel);
    }
    int reports = 0;
    wheels[1]->stepped.Add([&](const WheelCollider&) { ++reports; });
    RunFor(2);
    // One report per physics step: 100 in 2 s means steps of 0.02 s, whatever the frame rate.
    EXPECT_EQ(reports, 100);
    EXPECT_NEAR(bike.Up().y, 1, 1e-3f);

    wheels[1]->motorTorque = 250;
    RunFor(4);
    wheels[1]->motorTorque = 0;
    wheels[0]->steerAngle = 3;
    RunFor(2);
    EXPECT_GT(glm::length(body.Velocity()), 4);
    // With 1.4 m between the axles, 3 degrees of steering give a circle of about 27 m radius, so
    // 20 degrees of turn take some 9 m of road and 90 degrees some 42 m.
    EXPECT_GT(bike.Angles().y, 20);  // turning right
    EXPECT_LT(bike.Angles().y, 90);
    EXPECT_NEAR(bike.Up().y, 1, 0.02f);

    wheels[0]->SetEnabled(false);  // a fallen bike rests on other things than its wheels
    RunFrames();
    EXPECT_FALSE(wheels[0]->IsGrounded());
}

}  // namespace
