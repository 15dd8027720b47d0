/*
 * Checks the damage rules of cars, and the camera that follows one. The fixture sets up a fixed
 * car and a ball; Ram rolls the ball into the car under a chosen tag, and the tests then compare
 * the car's health, its on state and the number of wrecks. The camera tests use the same car as
 * their target and put obstacles where the camera would like to stand.
 */
#include "vehicles/cars/car_health.h"
#include "support/engine_test.h"
#include "vehicles/cars/camera_follow.h"

namespace {

/// A traffic car standing still, and a heavy ball that can be rolled into it.
class CarHealthTest : public EngineTest {
protected:
    CarHealthTest() {
        scene.Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({60, 1, 60}));
        Build([&] {
            car = &scene.Add("traffic", Vec3(0, 0.75f, 0));
            car->Add<Collider>(Shape::Box({1.8f, 1.5f, 4}));
            // Kinematic, so the ball cannot push the car away and each knock meets it in the same
            // place.
            car->Add<RigidBody>().SetKinematic();
            health = &car->Add<CarHealth>();
            health->typeofcar = CarHealth::Typeofcar::TrafficCars;
            health->MissionCar = true;
            health->RootObject = car;
            // The wreck carries a CarDestroyer, which is what Wrecks() counts and what removes it
            // later.
            health->Destroyobject = {"Wreck", [](Object& wreck) { wreck.Add<CarDestroyer>(); }};
            ball = &scene.Add("ball", Vec3(-5, 0.6f, 0));
            ball->Add<Collider>(Shape::Sphere(0.5f));
            ball->Add<RigidBody>().mass = 50;
        });
    }
    // The ball's edge starts 1.6 m from the car's side and closes at 8 m/s, so half a second
    // covers the hit. Position and velocity are both set anew, which makes the calls repeatable.
    void Ram(std::string tag) {
        ball->SetTag(std::move(tag));
        ball->SetPosition({-3, 0.6f, 0});
        ball->Get<RigidBody>()->SetVelocity({8, 0, 0});
        RunFor(0.5f);
    }
    int Wrecks() const { return static_cast<int>(scene.FindAll<CarDestroyer>().size()); }

    Object* car = nullptr;
    Object* ball = nullptr;
    CarHealth* health = nullptr;
};

TEST_F(CarHealthTest, TrafficTakesSevenKnocksFromThePlayerAndTheEighthWrecksIt) {
    // A knock from something without the player's tag costs no health.
    Ram("Untagged");
    EXPECT_EQ(health->health, 300);
    for (int i = 0; i < 7; ++i) Ram("Player");
    // Seven knocks of 50 take 350 from 300. Health below zero does not switch the car off by
    // itself; the next knock does.
    EXPECT_EQ(health->health, -50);
    EXPECT_TRUE(car->IsOn());
    Ram("Player");
    EXPECT_FALSE(car->IsOn());
    EXPECT_EQ(Wrecks(), 1);
    EXPECT_FALSE(health->MissionCar);
    EXPECT_EQ(TimesLogged("NoKilled"), 1);
    RunFor(10.5f);
    EXPECT_EQ(Wrecks(), 0);  // the wreck clears itself away
}

TEST_F(CarHealthTest, OtherCarsWreckOnlyByDamageAndSwitchingOnMendsThem) {
    health->typeofcar = CarHealth::Typeofcar::playerCar;
    Ram("Player");
    EXPECT_EQ(health->health, 300);
    // 301 from 300 leaves -1, and there is still no wreck.
    health->ApplyDamage(301);
    RunFrames();
    EXPECT_EQ(Wrecks(), 0);
    // Switching off and on again restores the full 300, so the damage below starts afresh.
    car->SetActive(false);
    car->SetActive(true);
    EXPECT_EQ(health->health, 300);
    health->ApplyDamage(301);
    // This blow finds the health already at -1 and wrecks the car, small as it is.
    health->ApplyDamage(1);
    RunFrames();
    EXPECT_EQ(Wrecks(), 1);
    EXPECT_FALSE(car->IsOn());
}

TEST_F(CarHealthTest, TheFollowCameraTrailsItsTargetAndStaysPutWhenItIsGone) {
    Object& camera = scene.Add("camera", Vec3(30, 10, 30));
    CameraFollow& follow = camera.Add<CameraFollow>();
    follow.target = car;
    RunFor(3);
    // The camera settles 5 m above and 10 m behind the car, though it started far off to one side.
    EXPECT_TRUE(Near(camera.Position(), car->Position() + Vec3(0, 5, -10), 0.05f));
    EXPECT_GT(glm::dot(camera.Forward(), glm::normalize(car->Position() - camera.Position())), 0.99f);
    car->Destroy();
    RunFrames(2);
    // Taken after the target is gone, so any later drift would show.
    const Vec3 kept = camera.Position();
    RunFor(1);
    EXPECT_TRUE(Near(camera.Position(), kept));
}

TEST_F(CarHealthTest, TheFollowCameraStaysOnTheNearSideOfAWallBehindItsTarget) {
    Object& camera = scene.Add("camera", Vec3(30, 10, 30));
    CameraFollow& follow = camera.Add<CameraFollow>();
    follow.target = car;
    const Vec3 at = car->Position();
    // A wall 3 m behind the car, higher than the camera would be.
    Object& wall = scene.Add("wall", at + Vec3(0, 3, -3));
    // The wall's near face is 2.6 m behind the car and its top 6 m above the car's centre, a metre
    // higher than the camera's usual place.
    wall.Add<Collider>(Shape::Box({6, 6, 0.8f}));
    RunFor(3);
    const Vec3 seen = camera.Position();
    EXPECT_GT(seen.z, at.z - 2.6f);  // short of the wall's near face, less the lens
    // Casts from a metre above the car to the camera; a hit would mean the wall stands between
    // them.
    const auto between =
        engine.Physics().Raycast({at + Axis::up, seen - at - Axis::up}, glm::distance(at + Axis::up, seen));
    EXPECT_FALSE(between.has_value());

    // Clear again, it goes back to its offset.
    wall.Destroy();
    RunFor(3);
    EXPECT_TRUE(Near(camera.Position(), at + Vec3(0, 5, -10), 0.05f));
}

TEST_F(CarHealthTest, TheFollowCameraKeepsOutOfATreeCrownWhereItWouldStand) {
    Object& camera = scene.Add("camera", Vec3(30, 10, 30));
    camera.Add<CameraFollow>().target = car;
    // The crown's centre is exactly the camera's usual place, about 11 m from the car, so the
    // camera cannot settle there.
    const Vec3 at = car->Position(), crown = at + Vec3(0, 5, -10);
    scene.Add("leaves", crown).SetLayer(Layer::Foliage).Add<Collider>(Shape::Sphere(2));
    RunFor(3);
    const Vec3 seen = camera.Position();
    EXPECT_GT(glm::distance(seen, crown), 2);
    EXPECT_GT(glm::distance(seen, at), 3);  // only pulled in as far as the leaves
    const Vec3 focus = at + Axis::up;
    // Cast the other way, from the camera to the car, and against foliage alone: no leaves may
    // hide the car either.
    EXPECT_FALSE(engine.Physics().Raycast({seen, focus - seen}, glm::distance(seen, focus), Layer::Foliage));
}

}  // namespace
