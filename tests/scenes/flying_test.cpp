#include "aircraft/flight/airplane_controller.h"
#include "gameplay/locomotion/aim_behaviour_basic.h"
#include "gameplay/locomotion/basic_behaviour.h"
#include "platform/ui/button.h"
#include "scenes/town_fixture.h"

namespace {

class Flying : public TownTest {
protected:
    Object& Flyable(int index) { return *World().realFly.at(index); }
    Object& Parked(int index) { return *World().dummyFly.at(index); }
    void TakeOff(int index) {
        World().currentFlyIndex = index;
        World().GetFly();
        RunFor(0.5f);
    }
};

TEST_F(Flying, EachFlightStartsWhereThePlaneIsParkedAndEndsWithTheDollOnTheGround) {
    TakeOff(1);
    ASSERT_TRUE(Flyable(1).IsActive());
    EXPECT_FALSE(Doll().IsActive());
    Object& body = *Flyable(1).Children()[1];
    body.SetPosition(body.Position() + Vec3(0, 40, 60));  // high over the airfield
    RunFrames();
    Named("FlightHudPaperPlane").FindChild("ExitFly")->Get<Button>()->onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Doll().IsActive());
    EXPECT_FALSE(Flyable(1).IsActive());
    EXPECT_LT(Doll().Position().y, 1.5f);

    TakeOff(1);
    EXPECT_LT(glm::distance(Flat(body.Position()), Flat(Parked(1).Position())), 2);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, AfterAnExplosionTheDollIsBackAtTheAirfieldAndThatPlaneIsGone) {
    TakeOff(2);
    Aerovant::AirplaneController::Instance->ExplodePlane();
    RunFor(3.5f);
    EXPECT_TRUE(Doll().IsActive());
    EXPECT_FALSE(Flyable(2).IsActive());
    EXPECT_FALSE(Parked(2).IsActive());
    EXPECT_LT(glm::distance(Flat(Doll().Position()), Flat(Parked(2).Position())), 8);
    World().currentFlyIndex = 2;
    World().GetFly();
    EXPECT_FALSE(Flyable(2).IsActive());
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, HoldingAimLooksOverTheRightShoulderUntilLetGo) {
    RunFor(0.5f);
    const AimBehaviourBasic& aim = *Doll().Get<AimBehaviourBasic>();
    engine.Input().SetStick("Aim", 1);
    RunFor(0.6f);
    EXPECT_TRUE(aim.IsAiming());
    const Vec3 camera = World().PlayerCamera->Position() - Doll().Position();
    EXPECT_GT(glm::dot(camera, Doll().Right()), 0.2f);
    EXPECT_FALSE(Doll().Get<BasicBehaviour>()->CanSprint());
    engine.Input().SetStick("Aim", 0);
    RunFor(0.6f);
    EXPECT_FALSE(aim.IsAiming());
    EXPECT_FALSE(Doll().Get<BasicBehaviour>()->IsOverriding());
}

}  // namespace
