/*
 * Flies the town's vehicles and checks boarding, steering, fuel, guns, loss and landing, along
 * with the doll's aiming on foot. The lists realFly and dummyFly run side by side: one index names
 * both a vehicle to fly and its parked twin. TakeOff picks the index, boards and waits for the
 * change to finish; flights then end by the HUD's exit button, by ExitFly or by an explosion.
 * Several parts are reached through a shared Instance, which belongs to the vehicle in use, so a
 * test must board before it touches them.
 */
#include "aircraft/combat/gun_controller.h"
#include "aircraft/flight/airplane_controller.h"
#include "aircraft/flight/gasoline.h"
#include "aircraft/hud/simple_joystick.h"
#include "art/icons/icons.h"
#include "gameplay/locomotion/aim_behaviour_basic.h"
#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/fly_behaviour.h"
#include "gameplay/rides/vehicle_zones.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "scenes/town_fixture.h"

namespace {

class Flying : public TownTest {
protected:
    Object& Flyable(int index) { return *World().realFly.at(index); }
    Object& Parked(int index) { return *World().dummyFly.at(index); }
    int JetPodIndex() {
        const auto& flyable = World().realFly;
        // If the name is not found this gives the size of the list, which at() in Flyable then
        // rejects with an exception.
        return static_cast<int>(std::ranges::find(flyable, "JetPod", [](const Ref<Object>& o) { return o->name; }) -
                                flyable.begin());
    }
    void TakeOff(int index) {
        // GetFly takes no argument, so the index has to be set before the call.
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
    // Far from the stand on purpose: the doll must still come out at ground level, and the next
    // flight must start from the stand and not from here.
    body.SetPosition(body.Position() + Vec3(0, 40, 60));  // high over the airfield
    RunFrames();
    // Raises the button's own event, so the wiring of the HUD is tested along with the landing.
    Named("FlightHudPaperPlane").FindChild("ExitFly")->Get<Button>()->onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Doll().IsActive());
    EXPECT_FALSE(Flyable(1).IsActive());
    EXPECT_LT(Doll().Position().y, 1.5f);

    TakeOff(1);
    EXPECT_LT(glm::distance(Flat(body.Position()), Flat(Parked(1).Position())), 2);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, EachVehicleIsOfferedAndFlownUnderAPictureOfItsOwnKind) {
    const std::pair<std::string, IconArt> kinds[] = {{"AirPlane", Icon::Plane},        {"Plane_1940s", Icon::Plane},
                                                     {"AirBalloon", Icon::Balloon},    {"Drone", Icon::Drone},
                                                     {"Helicopter", Icon::Helicopter}, {"Flycar", Icon::FlyingCar},
                                                     {"Teacup", Icon::Teacup},         {"JetPod", Icon::JetPack}};
    const auto iconOn = [](const Object& holder, std::string_view name = "Icon") {
        return holder.FindChild(name)->Get<Image>()->sprite;
    };
    for (const auto& [name, icon] : kinds) {
        SCOPED_TRACE(name);
        // Sprites are compared by pointer, so the offer and the HUD must show the very sprite that
        // the assets hand out for this icon.
        const SpritePtr picture = IconSprite(engine.GetAssets(), icon);
        const Object& zone = *Named(name + "Parked").FindChild("EntryZone");
        Doll().SetPosition(zone.Position());
        // The zone needs some frames to notice her before it brings up its offer.
        RunFor(0.3f);
        const Ref<Object> offer = zone.Get<FlyThingTrigger>()->entryButtonUI;
        ASSERT_TRUE(offer->IsOn());
        EXPECT_EQ(iconOn(*offer), picture);
        offer->Get<Button>()->onClick.Raise();
        RunFor(0.5f);
        ASSERT_TRUE(Named(name).IsOn());
        if (name != "JetPod") {  // she flies the jet pack on her own stick
            const Object& hud = Named("FlightHud" + name);
            EXPECT_EQ(iconOn(*hud.FindChild("Stick")), picture);
            EXPECT_EQ(iconOn(hud, "Wings"), picture);
            EXPECT_EQ(iconOn(hud, "PlayerView"), picture);
        }
        // She has to be back on foot before the next zone can make its offer.
        World().ExitFly();
        RunFor(0.5f);
    }
}

TEST_F(Flying, AfterAnExplosionTheDollIsBackAtTheAirfieldAndThatPlaneIsGone) {
    TakeOff(2);
    Aerovant::AirplaneController::Instance->ExplodePlane();
    // Long enough for the delayed return to the airfield, which comes by itself here without the
    // exit button.
    RunFor(3.5f);
    EXPECT_TRUE(Doll().IsActive());
    EXPECT_FALSE(Flyable(2).IsActive());
    EXPECT_FALSE(Parked(2).IsActive());
    EXPECT_LT(glm::distance(Flat(Doll().Position()), Flat(Parked(2).Position())), 8);
    // Asks for the lost plane once more; the request must leave it switched off.
    World().currentFlyIndex = 2;
    World().GetFly();
    EXPECT_FALSE(Flyable(2).IsActive());
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, GettingOutOfALostPlaneAtOnceAndIntoAnotherLeavesThatOnesDoorWorking) {
    const auto door = [this](int index) {
        return Named("FlightHud" + Flyable(index).name).FindChild("ExitFly")->Get<Button>();
    };
    TakeOff(2);
    Aerovant::AirplaneController::Instance->ExplodePlane();
    RunFor(0.3f);
    door(2)->onClick.Raise();
    RunFor(0.5f);
    ASSERT_TRUE(Doll().IsActive());
    TakeOff(3);  // within the time the lost plane's smoke is watched
    ASSERT_TRUE(Flyable(3).IsActive());
    // By now 4.3 s have passed since the explosion, more than the 3.5 s in which the test above
    // sees her brought back. A return still pending from the lost plane would have thrown her out
    // of this one.
    RunFor(3);
    EXPECT_TRUE(Flyable(3).IsActive()) << "she is left in the plane she took";
    EXPECT_FALSE(Doll().IsActive());
    EXPECT_FALSE(Parked(2).IsActive());
    door(3)->onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Doll().IsActive());
    EXPECT_FALSE(Flyable(3).IsActive());
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, TheRidesFlyUnarmedAndNeverTouchAPlanesGun) {
    using Aerovant::GunController;
    constexpr int fighter = 3, drone = 6;
    // The gun sits on the second child, the body that flies, not on the vehicle's root.
    const auto gunOf = [this](int index) { return Flyable(index).Children()[1]->Get<GunController>(); };
    const auto land = [this] {
        World().ExitFly();
        RunFor(0.5f);
    };
    TakeOff(fighter);
    const int rounds = gunOf(fighter)->Ammo_Machinegun;
    ASSERT_GT(rounds, 0);
    land();

    // Twice over, with the fighter flown in between, so that the ride has to take its own gun back.
    for (int flight = 0; flight < 2; ++flight) {
        TakeOff(drone);
        // The shared Instance must point to the drone's gun again after the fighter has had it, or
        // the drone would act on the fighter's gun.
        EXPECT_EQ(GunController::Instance, gunOf(drone)) << "flight " << flight;
        EXPECT_FALSE(gunOf(drone)->IsEnabled());
        EXPECT_FALSE(Named("FlightHudDrone").FindChild("button_Machinegun")->IsActive());
        EXPECT_FALSE(Named("FlightHudDrone").FindChild("button_Missile")->IsActive());
        // The count from before the drone's flight must still stand, on the second pass as well.
        EXPECT_EQ(gunOf(fighter)->Ammo_Machinegun, rounds);
        land();
        TakeOff(fighter);
        land();
    }
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, TheBalloonClimbsWithItsBasketHangingStraight) {
    constexpr int balloon = 5;
    TakeOff(balloon);
    Object& body = *Flyable(balloon).Children()[1];
    const float start = body.Position().y;
    Named("FlightHudAirBalloon").FindChild("Slider_EnginePower")->Get<Slider>()->SetValue(16);  // flat out
    Aerovant::SimpleJoystick::Instance->VerticalValue = -1;                                     // pulled right back
    RunFor(4);
    EXPECT_GT(body.Position().y, start + 2);
    // The product of the two up directions is the cosine of the lean: below 0.95 means more than
    // 18 degrees, while above 0.999 allows the basket less than 3.
    EXPECT_LT(glm::dot(body.Up(), Axis::up), 0.95f) << "the body that flies leans back";
    EXPECT_GT(glm::dot(body.FindChild("Model")->Up(), Axis::up), 0.999f);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, WhenTheTankRunsDryTheWarningSoundsOnceAndTheGaugeSaysSo) {
    TakeOff(0);
    Object& hud = Named("FlightHudAirPlane");
    Object& word = *hud.FindChild("OutOfFuel");
    AudioSource& warning = *Named("audioSource_Gasoline").Get<AudioSource>();
    EXPECT_FALSE(word.IsActive());

    Aerovant::Gasoline& tank = *Aerovant::Gasoline::Instance;
    // Leaves a mere drop, so that the tank runs dry within the 5 s allowed instead of after a
    // whole flight.
    tank.CurrentFuel = 0.01f;
    hud.FindChild("Slider_EnginePower")->Get<Slider>()->SetValue(30);
    RunUntil([&] { return tank.IsEmpty(); }, 5);
    // Gives the HUD and the sound time to react after the tank has run dry.
    RunFrames(2);
    EXPECT_TRUE(word.IsActive());
    EXPECT_TRUE(warning.IsPlaying());
    RunFor(3);
    EXPECT_FALSE(warning.IsPlaying()) << "once, not over and over";

    // Refuelling has to take the word away again, not merely stop the warning.
    tank.Add_Gassoline(50, nullptr);
    RunFrames(2);
    EXPECT_FALSE(word.IsActive());
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, TheHelicopterWearsItsStoredPaintOrElseItsFirst) {
    // Stores the choice and then loads the town again, since the paint is expected to be picked at
    // loading. The shell is looked up afresh each time, as the objects from before the reload are
    // gone.
    const auto paintWith = [this](int stored) {
        engine.Store().SetInt("heli", stored);
        Reload();
        return Named("HelicopterParked").FindChild("Shell")->Get<MeshRenderer>()->material->mainTexture;
    };
    const TexturePtr first = paintWith(0), third = paintWith(2);
    EXPECT_NE(third, first);
    // 9 stands for a stored number without a paint of its own: it must fall back to the first
    // texture and neither fail nor leave the shell bare.
    EXPECT_EQ(paintWith(9), first);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Flying, HoldingAimLooksOverTheRightShoulderUntilLetGo) {
    RunFor(0.5f);
    const AimBehaviourBasic& aim = *Doll().Get<AimBehaviourBasic>();
    engine.Input().SetStick("Aim", 1);
    RunFor(0.6f);
    EXPECT_TRUE(aim.IsAiming());
    const Vec3 camera = World().PlayerCamera->Position() - Doll().Position();
    // The camera's offset measured along her right hand: above 0.2 it is more than 20 cm to her
    // right, and a negative value would be her left.
    EXPECT_GT(glm::dot(camera, Doll().Right()), 0.2f);
    EXPECT_FALSE(Doll().Get<BasicBehaviour>()->CanSprint());
    engine.Input().SetStick("Aim", 0);
    RunFor(0.6f);
    EXPECT_FALSE(aim.IsAiming());
    // Aiming takes over from the other behaviours while it lasts; it must hand control back, or
    // she would stay stuck in it.
    EXPECT_FALSE(Doll().Get<BasicBehaviour>()->IsOverriding());
}

TEST_F(Flying, WhileAimingTheOtherShoulderIsOneKeyOrButtonAwayAndTheNextAimStartsOnTheRight) {
    RunFor(0.5f);
    const Object& swap = Named("AimShoulder");
    EXPECT_FALSE(swap.IsActive());
    const auto sideOfCamera = [&] {
        return glm::dot(World().PlayerCamera->Position() - Doll().Position(), Doll().Right());
    };
    // A key press needs both events with a frame between them, so that the engine sees the key go
    // down before it comes up.
    const auto key = [&](InputEvent::Kind kind) { engine.Input().Feed({.kind = kind, .key = "q"}); };
    engine.Input().SetStick("Aim", 1);
    RunFor(0.6f);
    EXPECT_TRUE(swap.IsActive());
    key(InputEvent::Kind::KeyDown);
    RunFrames();
    key(InputEvent::Kind::KeyUp);
    RunFor(0.6f);
    // The same measure as for the right shoulder with its sign turned, so the camera has crossed
    // to her left.
    EXPECT_LT(sideOfCamera(), -0.2f);

    engine.Input().SetStick("Aim", 0);
    RunFor(0.6f);
    EXPECT_FALSE(swap.IsActive());
    // Aiming anew must begin on the right even though the last aim ended on the left.
    engine.Input().SetStick("Aim", 1);
    RunFor(0.6f);
    EXPECT_GT(sideOfCamera(), 0.2f);
}

}  // namespace

TEST_F(Flying, TheJetPodTakesOffAtOnceFliesWhereTheCameraLooksAndLandsOnTheButton) {
    const int jetPod = JetPodIndex();
    TakeOff(jetPod);
    Object& flier = *Flyable(jetPod).Children()[1];
    const FlyBehaviour& flight = *flier.Get<FlyBehaviour>();
    RigidBody& body = *flier.Get<RigidBody>();
    // No button was pressed after boarding, so the take-off has to come from boarding itself.
    ASSERT_TRUE(flight.IsFlying());
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(flier.Get<Animator>()->GetBool(Animator::Id("Fly")));

    // Without input she hangs in the air.
    const float height = flier.Position().y;
    RunFor(1);
    EXPECT_NEAR(flier.Position().y, height, 0.1f);

    // A gentle push keeps her upright, a full one lays her along the way she flies, and sprinting doubles her speed.
    engine.Input().SetStick("Vertical", 0.15f);
    RunFor(0.3f);
    // Axis 1 is y, a capsule standing upright; axis 2 is z, one lying along her flight. The
    // collider must follow her pose both ways.
    EXPECT_EQ(flier.Get<Collider>()->GetShape().LongAxis(), 1);
    engine.Input().SetStick("Vertical", 1);
    RunFor(2);
    EXPECT_EQ(flier.Get<Collider>()->GetShape().LongAxis(), 2);
    // Kept as the yardstick for sprinting, so the check below compares a ratio and does not depend
    // on the exact speed.
    const float cruise = glm::length(body.Velocity());
    EXPECT_GT(cruise, 12);
    // Allows about 37 degrees between the way she flies and the way the camera looks.
    EXPECT_GT(glm::dot(Normalized(body.Velocity()), Flat(Named("JetPodCamera").Forward())), 0.8f);
    engine.Input().Hold("o", true);
    RunFor(2);
    EXPECT_NEAR(glm::length(body.Velocity()) / cruise, 2, 0.25f);
    engine.Input().Hold("o", false);
    // Let go before the landing, so that no push is left when flying is switched off.
    engine.Input().SetStick("Vertical", 0);

    Named("JetPodHud").FindChild("FlyToggle")->Get<Button>()->onClick.Raise();
    // A tenth of a second is enough for gravity and the upright collider to return, and these are
    // checked before she gets out.
    RunFor(0.1f);
    EXPECT_FALSE(flight.IsFlying());
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(flier.Get<Collider>()->GetShape().LongAxis(), 1);

    Named("JetPodHud").FindChild("ExitFly")->Get<Button>()->onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Doll().IsActive());
    EXPECT_LT(Doll().Position().y, 1.5f);

    // She got out on foot; the next flight takes off by itself again, from the stand.
    TakeOff(jetPod);
    // She last left the pod with flying switched off, and that state must not carry over into the
    // new flight.
    EXPECT_TRUE(flight.IsFlying());
    EXPECT_LT(glm::distance(Flat(flier.Position()), Flat(Parked(jetPod).Position())), 2);
    EXPECT_TRUE(TakeFaults().empty());
}
