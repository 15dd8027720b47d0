/*
 * Checks how two ride components turn a stored integer into a choice from a list, with entry 0 as
 * the fallback for a number outside it. The store is written before Build creates the component,
 * and the result is read from the material or the objects after some frames. Both tests also
 * require that no faults were collected on the way.
 */
#include "gameplay/rides/dummy_player_setting.h"
#include "gameplay/rides/texture_set_vehicles.h"
#include "support/engine_test.h"

namespace {

struct RidesTest : EngineTest {
    // The test compares pointers, so a texture only has to be distinct; its bitmap stays empty.
    static TexturePtr Skin() {
        return std::make_shared<Texture>(1, 1, [] { return Bitmap(); });
    }
};

TEST_F(RidesTest, AStoredSkinOutsideTheListReadsAsTheFirst) {
    const std::vector<TexturePtr> skins{Skin(), Skin(), Skin()};
    struct Case {
        int stored;
        std::size_t worn;
    };
    // With three skins, 7 lies past the end and -1 before the start, and both must give skin 0.
    for (const Case told : {Case{2, 2}, Case{0, 0}, Case{7, 0}, Case{-1, 0}}) {
        engine.Store().SetInt("heli", told.stored);
        const MaterialPtr paint = std::make_shared<Material>();
        Build([&] {
            TextureSetVehicles& ride = scene.Add("Helicopter").Add<TextureSetVehicles>();
            ride.type = VehicleType::Helicopter;
            ride.Main = paint;
            ride.Helicopter = skins;
        });
        RunFrames();
        EXPECT_EQ(paint->mainTexture, skins[told.worn]) << "stored " << told.stored;
    }
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RidesTest, APuppetShowsTheStoredRiderOrElseTheFirstAndPlaysItsRide) {
    // There are two riders, so 1 picks the second, while 5 is out of range and picks the first.
    for (const int stored : {1, 5}) {
        engine.Store().SetInt("SelectedPlayer", stored);
        std::vector<Ref<Object>> riders;
        Ref<Object> spin;
        Ref<Animator> animator;
        Build([&] {
            Object& seat = scene.Add("Seat");
            AnimatorController controller;
            controller.body.Add("idle");
            controller.body.Add("Spin");
            animator = seat.Add<Animator>(std::make_shared<AnimatorController>(controller));
            auto& puppet = seat.Add<P_DummyPlayerSetting>();
            puppet.DummPlayertype = DummyType::Tornado;
            puppet.anim = animator;
            for (int i = 0; i < 2; ++i) riders.push_back(seat.AddChild("Rider"));
            puppet.playersDummy = riders;
            puppet.avatar = {nullptr, nullptr};
            // Starts switched off, so finding it active below shows that the puppet switched it
            // on.
            spin = seat.AddChild("Tornadopart").SetActive(false);
            puppet.Tornadopart = spin;
            seat.Add<Grenade>();
        });
        RunFrames();
        const bool second = stored == 1;
        EXPECT_EQ(riders[1]->IsActive(), second) << "stored " << stored;
        EXPECT_EQ(riders[0]->IsActive(), !second) << "stored " << stored;
        EXPECT_TRUE(spin->IsActive());
        EXPECT_TRUE(animator->IsPlaying("Spin"));
    }
    EXPECT_TRUE(TakeFaults().empty());
}

}  // namespace
