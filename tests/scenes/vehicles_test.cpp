/*
 * Takes the town's cars, motorbikes and bicycle through getting on, driving, fighting, crashing
 * and getting off, and measures how they handle. Most tests walk the doll into a vehicle's zone,
 * enter it through the world manager or a button, and then steer with the simulated stick and keys
 * while frames run. Handling is measured on a flat track built far below the town, where
 * PutOnTrack sets a vehicle down at rest. Stick and key states last until they are changed, so
 * each test has to let go of what it holds.
 */
#include <fmt/format.h>
#include <functional>

#include "aircraft/combat/gun_controller.h"
#include "aircraft/combat/projectiles.h"
#include "gameplay/coins/coin_pickup.h"
#include "gameplay/coins/coins_mission.h"
#include "gameplay/rides/vehicle_zones.h"
#include "platform/animation/animator.h"
#include "platform/physics/ragdoll.h"
#include "platform/ui/button.h"
#include "platform/vehicles/car_drive.h"
#include "town_fixture.h"
#include "vehicles/bicycle/bicycle.h"
#include "vehicles/bicycle/ik_handler.h"
#include "vehicles/motorbike/bike_animation.h"
#include "vehicles/motorbike/bike_camera.h"
#include "vehicles/motorbike/bike_control.h"
#include "vehicles/motorbike/police_lights.h"
#include "vehicles/skidmarks/qtr_skidmarks.h"

namespace {

/// The ring road's vehicles as the town has them, and a flat test track far below the town for measuring them.
class VehiclesTest : public TownTest {
protected:
    // The box is one metre thick and centred half a metre below trackHeight, so its top lies
    // exactly at that height. It reaches 200 m to either side and 1200 m each way along z, which
    // is why long runs start at z = -1000.
    VehiclesTest() { scene.Add("track", Vec3(0, trackHeight - 0.5f, 0)).Add<Collider>(Shape::Box({400, 1, 2400})); }
    static constexpr float trackHeight = -200;

    /// Puts a vehicle down on the track, at rest.
    void PutOnTrack(Object& vehicle, Vec3 at) {
        // Starts 0.1 m above the surface and drops onto its wheels, so callers let some time pass
        // before they measure. The velocities are cleared because the vehicle may have been moving
        // when it was picked up.
        vehicle.SetPose(at + Vec3(0, trackHeight + 0.1f, 0), {});
        vehicle.Get<RigidBody>()->SetVelocity({});
        vehicle.Get<RigidBody>()->SetAngularVelocity({});
    }

    /// Walks the doll up to a parked vehicle, into its zone.
    void WalkUpTo(Object& vehicle) {
        // Two metres out on the vehicle's left; the short run afterwards gives the physics time to
        // notice her in the zone.
        Doll().SetPosition(vehicle.Position() - vehicle.Right() * 2.0f);
        RunFor(0.2f);
    }
    void Report(const std::string& name, float value) { fmt::print("{}: {:.2f}\n", name, value); }

public:
    // Public so that CircleWidth, a free function outside the fixture, can advance the game.
    void Step() { RunFrames(); }

protected:
    void Hold(float vertical, float horizontal = 0) {
        engine.Input().SetStick("Vertical", vertical);
        engine.Input().SetStick("Horizontal", horizontal);
    }
    /// Full throttle until up to speed (or out of time), then a hard turn on the hand brake; gives the skid-mark
    /// sections it left once settled.
    int MarksOfAHandBrakeTurn(const std::function<bool()>& upToSpeed, float seconds, float settle) {
        // Only the difference is returned, since earlier driving in the same scene may have left
        // marks of its own.
        const int before = scene.Find<QTRSkidmarks>()->MarkCount();
        Hold(1);
        RunUntil(upToSpeed, seconds);
        // The throttle stays down through the turn, and the hand brake comes on top of it.
        Hold(1, 1);
        engine.Input().Hold("Jump", true);
        RunFor(1.5f);
        engine.Input().Hold("Jump", false);
        Hold(0);
        RunFor(settle);
        return scene.Find<QTRSkidmarks>()->MarkCount() - before;
    }
    Object& Car(int i) { return *World().rccCars[i]; }
    Object& Dummy(int i) { return *World().dummyCars[i]; }
    Object& Bike(int i) { return *World().AllBikes[i]; }
    static float ShapeWidth(const Object& car) {
        // Extents are half sizes, hence the doubling. Taking the bounds at the identity pose keeps
        // the car's present heading from widening the box.
        return car.Get<Collider>()->GetShape().BoundsAt({}).Extents().x * 2.0f;
    }
    bool Overlaps(const Object& doll, const Object& thing) {
        // A small sphere at about knee height on the doll, looking only at the vehicle layer.
        // Other vehicles may be near, so a hit counts only if it belongs to the given one.
        const auto touching = engine.Physics().OverlapSphere(doll.Position() + Axis::up * 0.5f, 0.3f, Layer::Vehicle);
        return std::ranges::any_of(touching, [&](const Ref<Collider>& c) { return c->GetObject().IsInside(thing); });
    }
};

TEST_F(VehiclesTest, WalkingPastACarLeavesItParkedAndTheExitDoesNothing) {
    WalkUpTo(Dummy(0));
    EXPECT_EQ(World().currentCarIndex, 0);
    EXPECT_TRUE(Named("EnterCar").IsOn());
    Doll().SetPosition({0, 0, 0});
    RunFor(0.2f);
    EXPECT_FALSE(Named("EnterCar").IsOn());
    const Vec3 parked = Dummy(0).Position();
    // Nobody is driving here, so this must neither move the parked car nor bring the doll to it.
    World().ExitCar();
    RunFrames();
    EXPECT_TRUE(Dummy(0).IsOn());
    EXPECT_TRUE(Near(Dummy(0).Position(), parked));
    EXPECT_LT(glm::distance(Doll().Position(), Vec3(0)), 2);
}

TEST_F(VehiclesTest, ACarIsTakenOnceLeftWhereItStoppedAndTheDollLandsClearOfIt) {
    WalkUpTo(Dummy(1));
    World().EnterCar();
    // A second press before the first has played out must change nothing.
    World().EnterCar();
    RunFor(0.5f);
    EXPECT_TRUE(Car(1).IsOn());
    EXPECT_FALSE(Dummy(1).IsOn());
    EXPECT_FALSE(Doll().IsOn());
    EXPECT_FALSE(World().CompleteUi->IsOn());
    EXPECT_TRUE(World().carCanvas->IsOn());

    // It stands still without creeping, then drives off.
    const Vec3 start = Car(1).Position();
    RunFor(3);
    EXPECT_LT(glm::distance(Car(1).Position(), start), 0.02f);
    Hold(1);
    RunFor(2);
    Hold(-1);
    RunFor(3);
    Hold(0);
    RunFor(1);
    const Vec3 stopped = Car(1).Position();
    EXPECT_GT(glm::distance(stopped, start), 5);

    World().ExitCar();
    RunFor(0.5f);
    EXPECT_FALSE(Car(1).IsOn());
    EXPECT_TRUE(Near(Dummy(1).Position(), stopped, 0.05f));
    EXPECT_TRUE(Doll().IsOn());
    EXPECT_FALSE(Overlaps(Doll(), Dummy(1)));
    EXPECT_EQ(World().currentCarIndex, 1);  // she stands beside it, so it is offered again
    EXPECT_TRUE(Dummy(1).GetBelow<CarEntryTrigger>()->entryButtonUI->IsOn());

    // Left out of its bay, it goes back there a while later.
    RunFor(4);
    EXPECT_TRUE(Near(Dummy(1).Position(), stopped, 0.05f));
    // She got out 0.5 + 4 = 4.5 s ago and the car has not moved; this takes it to 5.7 s, past the
    // five-second wait.
    RunFor(1.2f);
    EXPECT_TRUE(Dummy(1).IsOn());
    EXPECT_TRUE(Near(Dummy(1).Position(), start, 0.05f));
}

TEST_F(VehiclesTest, ACarTakenAgainKeepsItsFullWaitBeforeGoingBackToItsBay) {
    WalkUpTo(Dummy(1));
    const Vec3 bay = Dummy(1).Position();
    const auto takeAgain = [this] {
        // Chooses the car by hand, so that taking it does not depend on the doll standing in its
        // zone.
        World().currentCarIndex = 1;
        World().EnterCar();
    };
    takeAgain();
    RunFor(0.5f);
    PutOnTrack(Car(1), {0, 0, 0});
    RunFor(0.5f);
    World().ExitCar();  // out of its bay, so due back there in 5 s
    RunFor(1);
    takeAgain();
    // The first exit is now 1 + 4.5 = 5.5 s ago, so a wait that was still running would have ended
    // during this drive.
    RunFor(4.5f);
    EXPECT_TRUE(Car(1).IsOn()) << "not taken from under the driver";
    EXPECT_FALSE(Dummy(1).IsOn());

    World().ExitCar();
    RunFor(1);
    takeAgain();
    RunFor(1.5f);
    const Vec3 left = Car(1).Position();
    World().ExitCar();
    // Counted from the exit before, the car was retaken at 1 s and left again at 2.5 s. This runs
    // to 7 s, so a leftover wait would have fired at 5 s, while the new one, due at 7.5 s, is
    // still running.
    RunFor(4.5f);
    EXPECT_TRUE(Near(Dummy(1).Position(), left, 0.05f)) << "a wait from an earlier parking cut this one short";
    RunFor(1);
    EXPECT_TRUE(Dummy(1).IsOn());
    EXPECT_TRUE(Near(Dummy(1).Position(), bay, 0.05f));
}

TEST_F(VehiclesTest, ACarsGunsAnswerItsButtonsOnlyWhileItIsDriven) {
    using Aerovant::GunController;
    MissionHandler& buttons = *MissionHandler::ins;
    // Counts the bullets present in the scene, which matches the rounds spent only while none of
    // them has been removed.
    const auto shots = [&] { return std::ssize(scene.FindAll<Aerovant::BulletScript>()); };
    WalkUpTo(Dummy(0));
    Named("EnterCar").Get<Button>()->onClick.Raise();
    RunFrames();
    GunController& gun = *Car(0).Get<GunController>();
    ASSERT_TRUE(gun.IsRunning());
    EXPECT_EQ(GunController::Instance.Get(), &gun);  // a pickup or a plane's set-up now reaches this car's racks

    buttons.Click_Button_MachineGun_Down();
    RunFor(1);
    buttons.Click_Button_Guns_Up();
    const int bullets = gun.Ammo_Machinegun;
    // One second at 0.14 s a shot gives about seven, with one either way for where the frames
    // fall.
    EXPECT_GE(240 - bullets, 6);
    EXPECT_LE(240 - bullets, 8);  // one in every 0.14 s
    EXPECT_EQ(shots(), 240 - bullets);
    buttons.Click_Button_Missle_Down();
    RunFor(0.5f);
    buttons.Click_Button_Guns_Up();
    EXPECT_EQ(gun.Ammo_Missile, 19);

    World().ExitCar();
    RunFrames();
    EXPECT_FALSE(gun.IsEnabled());
    // The same buttons as before, pressed with nobody in the car, must not cost it a round.
    buttons.Click_Button_MachineGun_Down();
    RunFor(1);
    buttons.Click_Button_Guns_Up();
    EXPECT_EQ(gun.Ammo_Machinegun, bullets);

    // Taken again, it is registered again and its racks are full.
    WalkUpTo(Dummy(0));
    Named("EnterCar").Get<Button>()->onClick.Raise();
    RunFrames();
    EXPECT_EQ(GunController::Instance.Get(), &gun);
    EXPECT_EQ(gun.Ammo_Machinegun, 240);

    // A plane flown after the drive sets up and fires its own gun, and leaves the car's racks alone.
    World().ExitCar();
    buttons.Click_Button_MachineGun_Down();
    RunFrames();
    buttons.Click_Button_Guns_Up();
    // Read before the plane is taken, so that a refill or a shot reaching the car's gun by mistake
    // would show as a difference.
    const int carRounds = gun.Ammo_Machinegun;
    World().currentFlyIndex = 0;
    World().GetFly();
    RunFor(0.5f);
    ASSERT_TRUE(GunController::Instance);
    EXPECT_TRUE(GunController::Instance->GetObject().IsInside(*World().realFly[0]));
    EXPECT_EQ(gun.Ammo_Machinegun, carRounds);
}

TEST_F(VehiclesTest, ACarsMissileBlowsUpOnTheChefWhoFlinches) {
    WalkUpTo(Dummy(0));
    World().EnterCar();
    RunFrames();
    Object& chef = Named("StandingChef");
    const Vec3 ahead = Flat(chef.Forward());
    Object& car = Car(0);
    // Twelve metres in front of the chef and turned to face him, so a missile fired straight ahead
    // meets him.
    car.SetPose(chef.Position() + ahead * 12.0f, LookRotation(-ahead));
    car.Get<RigidBody>()->SetVelocity({});
    RunFor(1);  // the launchers' first interval runs from the start of play
    const auto blasts = [&] {
        // Blasts are recognised by name among the scene's top-level objects, so one that was
        // parented to something would not be counted.
        return std::ranges::count_if(scene.Roots(), [](const Object* root) { return root->name == "MissileBlast"; });
    };
    EXPECT_EQ(blasts(), 0);

    MissionHandler::ins->Click_Button_Missle_Down();
    RunFor(0.1f);
    MissionHandler::ins->Click_Button_Guns_Up();
    bool flinched = false;
    // Looked at in each frame for up to a second, because the flinch could be over by the time a
    // single later check was made.
    for (int f = 0; f < 60 && !flinched; ++f) {
        RunFrames();
        flinched = chef.Get<Animator>()->IsPlaying("getHit");
    }
    EXPECT_TRUE(flinched);
    RunFor(0.3f);
    EXPECT_EQ(blasts(), 1);
}

TEST_F(VehiclesTest, PressingRideTwiceMakesOneRiderAndGettingOffLeavesNothingOfHim) {
    WalkUpTo(Bike(0));
    EXPECT_EQ(World().currentBikeIndex, 0);
    World().EnterBike();
    World().EnterBike();
    RunFor(1);
    // Two presses, and still just one rider in the scene.
    EXPECT_EQ(scene.FindAll<BikeAnimation>().size(), 1u);
    const BikeControl& control = *Bike(0).Get<BikeControl>();
    EXPECT_TRUE(control.IsEnabled());
    EXPECT_FALSE(Bike(0).Get<RigidBody>()->IsKinematic());
    // It stands upright by itself.
    RunFor(3);
    // The dot product is the sine of the lean, so 0.05 allows just under 3 degrees to either side.
    EXPECT_LT(std::abs(glm::dot(Bike(0).Right(), Axis::up)), 0.05f);
    EXPECT_LT(control.speed, 1);

    World().ExitBike();
    RunFrames(2);
    EXPECT_TRUE(scene.FindAll<BikeAnimation>().empty());
    EXPECT_FALSE(World().BikeRider);
    EXPECT_TRUE(Bike(0).Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(World().currentBikeIndex, 0);
    World().ExitBike();  // nothing to get off
    RunFrames();
    EXPECT_TRUE(Doll().IsOn());
}

TEST_F(VehiclesTest, AfterARideSheWalksOnSmoothlyAsBefore) {
    // Drawn between physics steps, she moves in every frame of a walk; drawn only at the steps, she would stand
    // still in about one frame in six.
    const auto framesStandingStill = [&] {
        Hold(1);
        // Half a second to get into her stride, so that the standing start is not counted as still
        // frames.
        RunFor(0.5f);
        int still = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = Doll().Position();
            RunFrames();
            // An exact comparison on purpose: a frame counts as still only if she has not moved at
            // all.
            still += Doll().Position() == before;
        }
        Hold(0);
        RunFor(0.5f);
        return still;
    };
    EXPECT_EQ(framesStandingStill(), 0);
    for (const bool byButton : {true, false}) {
        WalkUpTo(Bike(0));
        World().EnterBike();
        RunFor(1);
        // Off by the button, or taken off by the coin mission.
        if (byButton)
            Named("ExitBike").Get<Button>()->onClick.Raise();
        else
            World().ExitBike();
        ASSERT_FALSE(World().BikeRider);
        RunFor(0.5f);
        EXPECT_EQ(framesStandingStill(), 0) << (byButton ? "by the button" : "by the coin mission");
    }
}

TEST_F(VehiclesTest, TenCoinsInACarPayTwiceAndEndTheDrive) {
    WalkUpTo(Dummy(0));
    World().EnterCar();
    CoinsMission::Instance->SetCurrentVehicle(Car(0));
    RunFor(0.5f);
    const int before = Balance();
    for (int i = 0; i < 10; ++i) {
        // Each coin is made on the spot, one metre above the car's origin with a trigger of 0.9 m
        // radius, and the 0.1 s after it lets the pickup happen before the next coin appears.
        Object& made = scene.Add("Coin").SetLayer(Layer::Zone);
        made.SetPosition(Car(0).Position() + Axis::up);
        made.Add<Collider>(Shape::Sphere(0.9f)).SetTrigger();
        made.Add<CoinPickup>();
        RunFor(0.1f);
    }
    // Ten coins bring in twenty, two for each.
    EXPECT_EQ(Balance(), before + 20);
    EXPECT_TRUE(CoinsMission::Instance->missionComplete);
    // The test does not call ExitCar; completing the mission is what ends the drive.
    EXPECT_FALSE(Car(0).IsOn());
    EXPECT_TRUE(Doll().IsOn());
}

/// Time to speed, top speed, turning circle and braking distance of each car, on the flat track.
TEST_F(VehiclesTest, EachCarPullsAwayTurnsAndBrakesLikeACar) {
    for (int i = 0; i < 2; ++i) {
        WalkUpTo(Dummy(i));
        World().EnterCar();
        Object& car = Car(i);
        const CarDrive& drive = *car.Get<CarDrive>();
        // Each car has its own lane, x = 0 for the first and x = -60 for the second.
        PutOnTrack(car, {-60.0f * i, 0, -1000});
        RunFor(1);

        Hold(1);
        const double start = engine.Time().Now();
        RunUntil([&] { return drive.Speed() >= 50; }, 20);
        const float toFifty = static_cast<float>(engine.Time().Now() - start);
        float top = 0;
        // Another 20 s of full throttle at 60 frames a second, keeping the highest reading.
        for (int f = 0; f < 20 * 60; ++f) {
            RunFrames();
            top = std::max(top, drive.Speed());
        }
        EXPECT_LT(std::abs(car.Position().x + 60.0f * i), 0.5f);  // a straight line

        // Back to 50, then brake.
        Hold(0);
        // The car rolls down to 50 by itself, so the distance measured next begins at that speed
        // and not at the top speed.
        RunUntil([&] { return drive.Speed() <= 50; }, 20);
        const Vec3 braking = car.Position();
        Hold(-1);
        // Ends a little above zero, as a reading of exactly zero might be stepped over between two
        // frames.
        RunUntil([&] { return drive.Speed() <= 0.5f; }, 10);
        const float brakingDistance = glm::distance(car.Position(), braking);

        // A full circle at walking pace with the wheel hard over.
        Hold(0);
        RunFor(2);
        PutOnTrack(car, {60.0f * i, 0, 0});
        RunFor(0.5f);
        // Gives throttle only below 10 km/h, which holds the speed near walking pace while the
        // wheel stays hard over.
        const auto creep = [&] { Hold(drive.Speed() < 10 ? 0.6f : 0, 1); };
        // The first six seconds let the car settle into its circle; the positions are recorded
        // only in the loop after that.
        for (int f = 0; f < 6 * 60; ++f) {
            creep();
            RunFrames();
        }
        float east = -1e9f, west = 1e9f;
        for (int f = 0; f < 10 * 60; ++f) {
            creep();
            RunFrames();
            east = std::max(east, car.Position().x);
            west = std::min(west, car.Position().x);
        }
        // East and west follow the car's origin, so its width is added to get the room it sweeps:
        // a spread of 9 m with a car 2 m wide makes 11 m.
        const float circle = east - west + ShapeWidth(car);
        Hold(0);

        // A hand-brake turn from speed leaves marks on the road.
        PutOnTrack(car, {60.0f * i, 0, -600});
        EXPECT_GT(MarksOfAHandBrakeTurn([&] { return drive.Speed() >= 45; }, 10, 2), 10);

        Report(car.name + " seconds to 50 km/h", toFifty);
        Report(car.name + " top speed km/h", top);
        Report(car.name + " braking from 50, m", brakingDistance);
        Report(car.name + " turning circle, m", circle);
        EXPECT_LT(toFifty, 6);
        EXPECT_GT(top, 60);
        EXPECT_LT(brakingDistance, 20);
        EXPECT_LT(circle, 16);
        // The first car has to be left before the second can be walked up to and taken.
        World().ExitCar();
        RunFor(0.5f);
    }
}

/// A kerb, a ramp and a wall across a lane of the track, taken flat out by each vehicle in turn.
class ObstacleCourseTest : public VehiclesTest {
protected:
    static constexpr float kerb = 20, ramp = 45, wall = 90;  // metres along the lane

    void LayCourse(float x) {
        const auto block = [&](Vec3 at, Vec3 size, float pitch = 0) {
            // Heights are given relative to the track's surface and x relative to the lane, so the
            // same course can be laid at any lane.
            scene.Add("obstacle", Transform{at + Vec3(x, trackHeight, 0), Euler(pitch, 0, 0)})
                .Add<Collider>(Shape::Box(size));
        };
        block({0, 0.07f, kerb}, {8, 0.14f, 0.4f});
        // A plank 6 m long tilted by 9 degrees climbs 6 x sin 9, about 0.94 m. With its centre at
        // 0.45 m and half its thickness on top, the far edge stands about 1.07 m above the track.
        block({0, 0.45f, ramp}, {4, 0.3f, 6}, -9);
        block({0, 1.5f, wall}, {12, 3, 1});
    }

    /// Flat out from a standstill at the lane's start, steering for the lane's line as a player would, until it has
    /// pushed against the wall for a second; then let go.
    void Charge(Object& vehicle, float x, float seconds = 30) {
        LayCourse(x);
        PutOnTrack(vehicle, {x, 0, 0});
        RunFor(1);
        float highest = -infinity;
        int pushing = 0;
        // Ends after 60 frames close to the wall, or when the time is up, so a vehicle that gets
        // stuck on the way cannot hang the test.
        for (int f = 0; f < seconds * 60 && pushing < 60; ++f) {
            const Vec3 at = vehicle.Position() - Vec3(0, trackHeight, 0);
            const float turn = DeltaAngle(Heading(Flat(vehicle.Forward())), Heading(Vec3(x, 0, at.z + 8) - at));
            Hold(1, std::clamp(turn / 20, -1.0f, 1.0f));
            RunFrames();
            // A fatal check here returns from Charge alone; the calling test goes on with its next
            // line.
            ASSERT_TRUE(std::isfinite(vehicle.Position().y));
            highest = std::max(highest, at.y);
            // Close means the vehicle's origin is within 4 m of the wall's centre, which leaves
            // room for its length in front of the origin.
            if (at.z > wall - 4) ++pushing;
        }
        Hold(0);
        RunFor(3);
        const Vec3 at = vehicle.Position() - Vec3(0, trackHeight, 0);
        // The kerb is only 0.14 m high, so a height of 0.6 m can come from the ramp but not from
        // the kerb.
        EXPECT_GT(highest, 0.6f) << vehicle.name << " never left the ground at the ramp";
        EXPECT_GT(pushing, 0) << vehicle.name << " never reached the wall";
        EXPECT_LT(at.z, wall) << vehicle.name << " went through the wall";
        EXPECT_GT(at.y, -0.3f) << vehicle.name << " sank into the track";
        EXPECT_LT(glm::length(vehicle.Get<RigidBody>()->Velocity()), 3) << vehicle.name << " did not come to rest";
    }
};

TEST_F(ObstacleCourseTest, EachCarTakesAKerbARampAndAWallAndCanBeLeft) {
    for (int i = 0; i < 2; ++i) {
        WalkUpTo(Dummy(i));
        World().EnterCar();
        // The lanes at x = 100 and x = 120 share one scene. Their walls are 12 m wide and end at
        // 106 and begin at 114, so the courses do not touch.
        Charge(Car(i), 100.0f + 20 * i);
        World().ExitCar();
        RunFor(0.5f);
        EXPECT_TRUE(Doll().IsOn());
        EXPECT_FALSE(Car(i).IsOn());
        EXPECT_FALSE(Overlaps(Doll(), Dummy(i)));
    }
}

TEST_F(ObstacleCourseTest, TheMotorbikeTakesThemIsPutUprightAndCanBeLeft) {
    WalkUpTo(Bike(0));
    World().EnterBike();
    Object& bike = Bike(0);
    Charge(bike, 160);
    // The charge may have left the bike lying down, so it is righted by the button before its lean
    // is checked.
    Named("RestBike").Get<Button>()->onClick.Raise();
    RunFor(3);
    EXPECT_LT(std::abs(glm::dot(bike.Right(), Axis::up)), 0.2f);
    World().ExitBike();
    RunFor(0.5f);
    EXPECT_TRUE(Doll().IsOn());
    EXPECT_FALSE(World().BikeRider);
}

TEST_F(ObstacleCourseTest, TheBicycleTakesThemAndCanBeLeft) {
    Object& bicycle = Named("Bicycle");
    WalkUpTo(bicycle);
    Named("EnterBicycle").Get<Button>()->onClick.Raise();
    RunFor(0.5f);
    // The doll being off shows that she is riding; charging a bicycle without a rider would prove
    // nothing.
    ASSERT_FALSE(Doll().IsOn());
    Charge(bicycle, 180);
    Named("ExitBicycle").Get<Button>()->onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Doll().IsOn());
}

TEST_F(VehiclesTest, TheMotorbikePullsAwayReversesAndStopsUpright) {
    WalkUpTo(Bike(1));
    World().EnterBike();
    Object& bike = Bike(1);
    BikeControl& control = *bike.Get<BikeControl>();
    PutOnTrack(bike, {20, 0, -1000});
    RunFor(2);
    EXPECT_LT(control.speed, 1);

    Hold(1);
    const double start = engine.Time().Now();
    RunUntil([&] { return control.speed >= 50; }, 30);
    const float toFifty = static_cast<float>(engine.Time().Now() - start);
    float top = 0;
    for (int f = 0; f < 25 * 60; ++f) {
        RunFrames();
        top = std::max(top, control.speed);
    }
    EXPECT_LT(std::abs(bike.Position().x - 20), 1.5f);
    Hold(0);
    // A few frames for the released stick to get through to the wheels.
    RunFrames(3);
    for (const BikeControl::WheelComponent& wheel : control.wheels)
        EXPECT_EQ(wheel.collider->motorTorque, 0) << "the throttle let go, the engine stops driving";
    RunUntil([&] { return control.speed <= 50; }, 30);
    const Vec3 braking = bike.Position();
    Hold(-1);
    RunUntil([&] { return control.speed <= 1; }, 15);
    const float brakingDistance = glm::distance(bike.Position(), braking);
    EXPECT_LT(std::abs(glm::dot(bike.Right(), Axis::up)), 0.1f);

    // Held back at a standstill it goes into reverse and rolls backwards.
    RunFor(3);
    EXPECT_EQ(control.currentGear, 0);
    EXPECT_LT(glm::dot(bike.Get<RigidBody>()->Velocity(), bike.Forward()), -0.3f);
    Hold(0);

    Report("motorbike seconds to a reading of 50", toFifty);
    Report("motorbike top reading", top);
    Report("motorbike braking from a reading of 50, m", brakingDistance);
    EXPECT_LT(toFifty, 8);
    EXPECT_GT(top, 70);
    EXPECT_LT(brakingDistance, 25);
}

TEST_F(VehiclesTest, AMotorbikeSlidingOnItsHandBrakeLeavesMarks) {
    WalkUpTo(Bike(0));
    World().EnterBike();
    const BikeControl& control = *Bike(0).Get<BikeControl>();
    PutOnTrack(Bike(0), {-20, 0, -1000});
    RunFor(1);
    EXPECT_GT(MarksOfAHandBrakeTurn([&] { return control.speed >= 40; }, 20, 1), 10);
}

/// The rider falls only in a crash harder than the bike can really have, but he falls and gets back on.
TEST_F(VehiclesTest, ARiderThrownOffFallsLimpAndIsPutBackOnTheBike) {
    WalkUpTo(Bike(0));
    World().EnterBike();
    RunFor(1);
    Object& bike = Bike(0);
    BikeControl& control = *bike.Get<BikeControl>();
    BikeAnimation& rider = *World().BikeRider->Get<BikeAnimation>();
    // Stands 0.6 m in front of the point the bike uses to feel for a collision, close enough to be
    // noticed at once.
    scene.Add("wall", control.eventPoint->Position() + control.eventPoint->Forward() * 0.6f)
        .Add<Collider>(Shape::Box({4, 3, 0.2f}));
    RunFor(1);
    EXPECT_FALSE(control.crash);  // an ordinary knock leaves him on

    control.SetEnabled(false);  // so that nothing overwrites the reading
    control.speed = 6000;
    // The reading and the ground contact are both set by hand, as the disabled control no longer
    // updates them.
    control.grounded = true;
    RunFrames(2);
    EXPECT_TRUE(control.crash);
    EXPECT_FALSE(rider.GetObject().Parent());
    EXPECT_TRUE(rider.GetObject().Get<Ragdoll>()->IsLimp());
    // Without this the huge reading would still stand when the rider is put back, with the wall
    // still in front of him.
    control.speed = 0;
    RunFor(5.2f);
    EXPECT_FALSE(control.crash);
    EXPECT_FALSE(rider.GetObject().Get<Ragdoll>()->IsLimp());
    EXPECT_TRUE(rider.GetObject().IsInside(bike));
}

TEST_F(VehiclesTest, TheBikeCameraSwitchedOnBeforeItHasABikeWaitsForOne) {
    BikeCamera& camera = *World().BikeCam->Get<BikeCamera>();
    World().BikeCam->SetActive(true);
    camera.SetEnabled(true);
    RunFor(0.5f);
    EXPECT_TRUE(TakeFaults().empty());
    camera.target = Bike(0);
    RunFor(0.5f);
    EXPECT_TRUE(TakeFaults().empty());
    // The straight line to the bike is no longer than distance and height added together. With 4
    // and 2, for instance, it is about 4.5 m against a limit of 6.5 m.
    EXPECT_LT(glm::distance(World().BikeCam->Position(), Bike(0).Position()), camera.distance + camera.height + 0.5f);
}

TEST_F(VehiclesTest, TheUprightButtonLiftsOnceInTwoSecondsAndTheSirenTakesTurns) {
    WalkUpTo(Bike(1));
    World().EnterBike();
    RunFor(1);
    BikeCamera& camera = *World().BikeCam->Get<BikeCamera>();
    RigidBody& body = *Bike(1).Get<RigidBody>();
    PoliceLights& lights = *Bike(1).Get<PoliceLights>();
    EXPECT_FALSE(lights.activeLight);
    camera.PoliceLightSwitch();
    EXPECT_TRUE(lights.activeLight);
    camera.PoliceLightSwitch();
    EXPECT_FALSE(lights.activeLight);

    camera.RestBike();
    RunFrames(2);
    EXPECT_GT(body.Velocity().y, 1);
    // Long enough for the first lift to die away, yet short of the two seconds, so upward speed
    // seen after the next press could only come from a second lift.
    RunFor(1);
    camera.RestBike();  // too soon
    RunFrames(2);
    EXPECT_LT(body.Velocity().y, 1);
}

/// The bicycle as the town has it, taken by its components rather than its buttons.
TEST_F(VehiclesTest, TheBicycleHopsOnlyFromTheGroundAndStandingStillKeepsItsBars) {
    using namespace Tarnwick::BicycleController;
    Object& bicycle = Named("Bicycle");
    Bicycle& bike = *bicycle.Get<Bicycle>();
    bicycle.Get<IKHandler>()->SetEnabled(true);
    bike.SetEnabled(true);
    RunFor(1.5f);
    EXPECT_LT(glm::length(bicycle.Get<RigidBody>()->Velocity()), 0.05f);  // it stands without creeping
    EXPECT_TRUE(Named("Rider").IsOn());

    engine.Input().SetStick("Horizontal", 1);
    RunFor(0.5f);
    EXPECT_EQ(bike.CurrentSteerAngle(), 0);  // too slow to steer
    engine.Input().SetStick("Horizontal", 0);

    engine.Input().Hold("f", true);
    RunFor(1);
    // One second of holding should build up one second's worth of charge, with 5 percent allowed
    // for frame timing.
    EXPECT_NEAR(bike.HopCharge(), bike.hopChargeRate, bike.hopChargeRate * 0.05f);
    engine.Input().Hold("f", false);
    RunFrames(2);
    EXPECT_EQ(bike.HopCharge(), 0);
    EXPECT_GT(bicycle.Get<RigidBody>()->Velocity().y, 1);
    // Time to come down again, because the next charge has to begin on the ground.
    RunFor(2);

    // Lifted clear of the ground, a charge held over from before lets go without a hop.
    engine.Input().Hold("f", true);
    RunFor(0.5f);
    // Raised 3 m with the key still down, so the release finds the bicycle in the air.
    bicycle.SetPosition(bicycle.Position() + Axis::up * 3.0f);
    RunFrames();
    engine.Input().Hold("f", false);
    RunFrames(2);
    EXPECT_EQ(bike.HopCharge(), 0);
    EXPECT_LT(bicycle.Get<RigidBody>()->Velocity().y, 0.5f);
}

TEST_F(VehiclesTest, TheBicyclesHeldControlsEndWithTheRideAndAPressWithinAFrameStillHops) {
    using namespace Tarnwick::BicycleController;
    Object& bicycle = Named("Bicycle");
    Bicycle& bike = *bicycle.Get<Bicycle>();
    WalkUpTo(bicycle);
    Button& getOn = *Named("EnterBicycle").Get<Button>();
    getOn.onClick.Raise();
    RunFor(1);

    // Hop and wheelie held as she gets off; their release comes once she is off.
    engine.Input().Hold("f", true);
    engine.Input().Hold("c", true);
    RunFor(0.5f);
    ASSERT_TRUE(bike.IsHopKeyDown());
    ASSERT_TRUE(bike.IsWheelieKeyDown);
    Named("ExitBicycle").Get<Button>()->onClick.Raise();
    RunFrames();
    // These releases come when the ride is over, so the held states must be cleared by getting off
    // or on and cannot wait for the key to come up.
    engine.Input().Hold("f", false);
    engine.Input().Hold("c", false);
    RunFrames(2);
    WalkUpTo(bicycle);
    getOn.onClick.Raise();
    RunFrames(2);
    EXPECT_FALSE(bike.IsHopKeyDown());
    EXPECT_FALSE(bike.IsWheelieKeyDown);
    EXPECT_EQ(bike.HopCharge(), 0);

    RunFor(1);
    engine.Input().Hold("f", true);
    // Pressed and let go with no frame in between, so both changes arrive together in the next
    // one.
    engine.Input().Hold("f", false);
    RunFrames();
    EXPECT_FALSE(bike.IsHopKeyDown()) << "a press within one frame ends as a release";
    EXPECT_EQ(bike.HopCharge(), 0);
}

/// Circles at a walking pace with the bars hard over; the width of the circle it runs, wheel to wheel.
float CircleWidth(VehiclesTest& test, Object& vehicle, const std::function<float()>& kmh,
                  const std::function<void(float, float)>& hold) {
    // The throttle opens only below 9 km/h and the bars stay hard over, so the speed hovers there.
    const auto creep = [&] { hold(kmh() < 9 ? 0.7f : 0, 1); };
    float east = -1e9f, west = 1e9f;
    for (int f = 0; f < 16 * 60; ++f) {
        creep();
        test.Step();
        // The first 6 of the 16 seconds only bring the vehicle into its circle and are left out of
        // the width.
        if (f < 6 * 60) continue;
        east = std::max(east, vehicle.Position().x);
        west = std::min(west, vehicle.Position().x);
    }
    hold(0, 0);
    return east - west;
}

TEST_F(VehiclesTest, TheBicycleCameraHoldsStillWhileTheBicycleTumblesAndThenComesRoundBehindIt) {
    Object& bicycle = Named("Bicycle");
    WalkUpTo(bicycle);
    Named("EnterBicycle").Get<Button>()->onClick.Raise();
    PutOnTrack(bicycle, {0, 0, 0});
    RunFor(1);
    const Object& camera = Named("BicycleCamera");
    const auto cameraHeading = [&] { return Heading(Flat(camera.Forward())); };
    const float before = cameraHeading();
    // Thrown on its side by a hop into a wall, it spins round as it rolls.
    for (int frame = 0; frame < 60; ++frame) {
        // Lying at 80 degrees and turning 4 degrees a frame, it ends up at 59 x 4 = 236 degrees,
        // so a camera that followed its heading would soon pass the limit of 5.
        bicycle.SetPose(bicycle.Position(), Yaw(frame * 4.0f) * Euler(0, 0, 80));
        RunFrames();
        // DeltaAngle takes the short way round, so headings of 359 and 1 count as 2 degrees apart.
        ASSERT_LT(std::abs(DeltaAngle(cameraHeading(), before)), 5) << "frame " << frame;
    }
    // Back on its wheels the other way round, the view swings round behind it.
    bicycle.SetPose(bicycle.Position(), Yaw(180));
    // Clears whatever spin the tumbling left, so the bicycle stays facing the way it was put.
    bicycle.Get<RigidBody>()->SetAngularVelocity({});
    RunFor(2);
    EXPECT_LT(std::abs(DeltaAngle(cameraHeading(), 180)), 10);
    Named("ExitBicycle").Get<Button>()->onClick.Raise();
    RunFor(0.5f);
}

TEST_F(VehiclesTest, TheBicycleAndTheMotorbikeMeasured) {
    using namespace Tarnwick::BicycleController;
    Object& bicycle = Named("Bicycle");
    Bicycle& bike = *bicycle.Get<Bicycle>();
    bicycle.Get<IKHandler>()->SetEnabled(true);
    bike.SetEnabled(true);
    PutOnTrack(bicycle, {-100, 0, -1000});
    RunFor(1);
    const RigidBody& body = *bicycle.Get<RigidBody>();
    // Speed along the bicycle's own forward direction, from metres per second to km/h; rolling
    // backwards gives a negative value.
    const auto kmh = [&] { return glm::dot(body.Velocity(), bicycle.Forward()) * 3.6f; };

    Hold(1);
    const double start = engine.Time().Now();
    RunUntil([&] { return kmh() >= 20; }, 20);
    const float toTwenty = static_cast<float>(engine.Time().Now() - start);
    float top = 0;
    for (int f = 0; f < 10 * 60; ++f) {
        RunFrames();
        top = std::max(top, kmh());
    }
    EXPECT_LT(std::abs(bicycle.Position().x + 100), 1.5f);
    Hold(0);
    engine.Input().Hold("space", true);
    // Unlike the cars, the bicycle brakes from whatever speed ten seconds of pedalling gave it.
    const Vec3 braking = bicycle.Position();
    RunUntil([&] { return kmh() < 0.5f; }, 15);
    const float brakingDistance = glm::distance(bicycle.Position(), braking);
    engine.Input().Hold("space", false);
    PutOnTrack(bicycle, {-150, 0, 0});
    RunFor(1);
    // Hold is protected in the fixture, so it is handed to the free function wrapped in a lambda.
    const float circle = CircleWidth(*this, bicycle, kmh, [&](float v, float h) { Hold(v, h); });
    Report("bicycle seconds to 20 km/h", toTwenty);
    Report("bicycle top speed km/h", top);
    Report("bicycle braking from top speed, m", brakingDistance);
    Report("bicycle turning circle, m", circle);
    EXPECT_LT(toTwenty, 6);
    EXPECT_GT(top, 25);
    EXPECT_LT(brakingDistance, 15);
    EXPECT_LT(circle, 12);
    EXPECT_LT(std::abs(glm::dot(bicycle.Right(), Axis::up)), 0.5f);

    WalkUpTo(Bike(0));
    World().EnterBike();
    Object& motorbike = Bike(0);
    const BikeControl& control = *motorbike.Get<BikeControl>();
    PutOnTrack(motorbike, {150, 0, 0});
    RunFor(1);
    // The bike's reading is 2.7 times its metres per second, so it is converted first: a reading
    // of 6.75 is 2.5 m/s, or 9 km/h, where the throttle is let go.
    const float bikeCircle = CircleWidth(
        *this, motorbike, [&] { return control.speed / 2.7f * 3.6f; }, [&](float v, float h) { Hold(v, h); });
    Report("motorbike turning circle, m", bikeCircle);
    EXPECT_LT(bikeCircle, 16);
}

}  // namespace
