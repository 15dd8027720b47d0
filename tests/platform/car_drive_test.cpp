/*
 * Drives a simulated car through the input axes and checks it against everyday figures:
 * acceleration, top speed, braking distance, turning circle and stability. The fixture builds the
 * yard, fits the wheels and lets the car settle before a test begins. A test then sets the stick,
 * runs frames and samples the car as it goes, since extremes such as the fastest turn or the
 * lowest tilt would be lost in a single look at the end. Measured values are also recorded and
 * printed, which helps when a limit has to be tuned.
 */
#include "platform/vehicles/car_drive.h"
#include "test_car.h"

namespace {

/// A 1200 kg car with rear-wheel drive and the hand brake on the rear wheels, in a yard with kerbs.
class CarDriveTest : public EngineTest {
protected:
    CarDriveTest() {
        AddTestYard(scene);
        for (int i = 0; i < 4; ++i)
            drive.wheels.push_back({.collider = car.wheels[i], .steers = i < 2, .drives = i >= 2, .handBrake = i >= 2});
        // The car starts slightly above the ground; without this second the tests would begin
        // while it is still dropping.
        RunFor(1);
    }

    // Sets both axes each time, so leaving out the second argument also centres the steering.
    void Stick(float vertical, float horizontal = 0) {
        input.SetStick("Vertical", vertical);
        input.SetStick("Horizontal", horizontal);
    }
    /// Seconds until the car goes faster than `kmh`, at most `limit`.
    float TimeTo(float kmh, float limit = 30) {
        const double start = engine.Time().Now();
        RunUntil([&] { return drive.Speed() >= kmh; }, limit);
        return static_cast<float>(engine.Time().Now() - start);
    }
    void Report(const std::string& name, float value) {
        RecordProperty(name, fmt::format("{:.2f}", value));
        fmt::print("{}: {:.2f}\n", name, value);
    }

    InputState& input = engine.Input();
    TestCar car{scene, {0, 0.1f, 0}, 1200};
    CarDrive& drive = car.object.Add<CarDrive>();
};

TEST_F(CarDriveTest, PullsAwayToItsTopSpeedInAStraightLine) {
    Object& tyre = scene.Add("tyre");
    drive.wheels[3].visual = tyre;
    Stick(1);
    RunFrames();
    // Taken one frame before the comparison, so the angle below is the wheel's turn within a
    // single frame.
    const Quat turned = tyre.Rotation();
    RunFrames();
    EXPECT_TRUE(Near(tyre.Position(), car.wheels[3]->WorldPose().position));
    EXPECT_GT(AngleBetween(tyre.Rotation(), turned), 0.1f);
    const float toFifty = TimeTo(50);
    Report("seconds to 50 km/h", toFifty);
    EXPECT_GT(toFifty, 2);
    EXPECT_LT(toFifty, 6);
    EXPECT_GT(drive.EngineRpm(), drive.idleRpm);

    float fastest = 0;
    // Keeps the highest speed seen over 25 seconds, so a late dip, such as one at a gear change,
    // does not hide it.
    for (int i = 0; i < 25 / frameTime; ++i) {
        RunFrames();
        fastest = std::max(fastest, drive.Speed());
    }
    Report("top speed, km/h", fastest);
    EXPECT_NEAR(fastest, drive.topSpeed, 0.05f * drive.topSpeed);
    EXPECT_EQ(drive.Gear(), 5);
    EXPECT_LT(std::abs(car.object.Position().x), 0.3f);  // over the kerbs too
}

TEST_F(CarDriveTest, BrakesFromFiftyWithoutLockingAndThenHolds) {
    Stick(1);
    TimeTo(50);
    Stick(-1);
    const Vec3 from = car.object.Position();
    bool skidded = false, braking = true;
    // Gives the drive one frame to read the new stick position before IsBraking is sampled.
    RunFrames();
    RunUntil([&] {
        for (const WheelCollider* wheel : car.wheels)
            skidded |= wheel->IsGrounded() && wheel->GetGroundHit()->forwardSlip < -1;
        // Below 5 km/h the drive need not report braking any more, as the car is about to stop.
        braking &= drive.IsBraking() || drive.Speed() < 5;
        return drive.Speed() < 0.5f;
    });
    ASSERT_TRUE(braking);
    const float distance = glm::distance(car.object.Position(), from);
    Report("braking distance from 50 km/h, m", distance);
    EXPECT_LT(distance, 16);
    EXPECT_FALSE(skidded);

    Stick(0);
    RunFor(2);
    const Vec3 parked = car.object.Position();
    RunFor(5);
    EXPECT_TRUE(Near(car.object.Position(), parked, 0.01f));
}

TEST_F(CarDriveTest, TurnsInATightCircleAndStraightensWhenLetGo) {
    Bounds circle;
    for (int i = 0; i < 14 / frameTime; ++i) {
        Stick(drive.Speed() < 10 ? 0.3f : 0, 1);  // at a walking pace
        RunFrames();
        // Leaves out the first six seconds, in which the car gathers speed and winds on the lock.
        // After a full round the larger side of the box is the circle's diameter.
        if (i > 6 / frameTime) circle.Include(car.object.Position());
    }
    const float across = std::max(circle.max.x - circle.min.x, circle.max.z - circle.min.z);
    Report("turning circle at full lock, of the middle of the car, m", across);
    EXPECT_GT(across, 6);
    EXPECT_LT(across, 14);
    EXPECT_NEAR(drive.SteerAngle(), drive.maxSteerAngle, 3);

    Stick(0.25f, 0);
    RunFor(1);
    EXPECT_NEAR(drive.SteerAngle(), 0, 0.01f);
    const float heading = car.object.Angles().y;
    RunFor(2);
    EXPECT_NEAR(car.object.Angles().y, heading, 1);
}

TEST_F(CarDriveTest, ReversesOnceStoppedAndTheHandBrakeHoldsTheRearWheels) {
    Stick(-1);
    RunFor(5);
    EXPECT_LT(drive.Speed(), -0.9f * drive.reverseSpeed);
    EXPECT_EQ(drive.Gear(), 0);

    Stick(1);
    input.Hold("Jump", true);
    RunFor(0.5f);
    // The rear wheels are also the driven ones, so standing still at full throttle shows that the
    // hand brake beats the engine.
    for (int i = 2; i < 4; ++i) EXPECT_NEAR(car.wheels[i]->Rpm(), 0, 0.01f);
    input.Hold("Jump", false);

    // The stick is still fully forward here, so the car may only slow down if the drive ignores
    // it.
    drive.activeControl = false;
    RunFor(4);
    EXPECT_LT(std::abs(drive.Speed()), 0.5f);
}

TEST_F(CarDriveTest, StaysOnItsWheelsAndFacingOnInASwerveAtSpeedAndSkidsWithTheHandBrake) {
    Stick(1);
    TimeTo(70);
    float lowest = 1, slid = 0, fastestTurn = 0;
    for (const float side : {1.0f, -1.0f, 1.0f}) {
        Stick(0.5f, side);
        // Pulls the hand brake only in the middle one of the three swerves, the one to the other
        // side.
        input.Hold("Jump", side < 0);
        for (int i = 0; i < 1.5f / frameTime; ++i) {
            RunFrames();
            lowest = std::min(lowest, car.object.Up().y);
            fastestTurn = std::max(fastestTurn, std::abs(car.body->AngularVelocity().y));
            for (const WheelCollider* wheel : car.wheels)
                if (wheel->IsGrounded()) slid = std::max(slid, std::abs(wheel->GetGroundHit()->sidewaysSlip));
        }
    }
    // The y of the up vector is the cosine of the tilt, so 0.8 allows about 37 degrees.
    EXPECT_GT(lowest, 0.8f);
    EXPECT_GT(slid, 1);         // enough for skid marks
    EXPECT_LT(fastestTurn, 2);  // radians a second: it never spins round
}

}  // namespace
