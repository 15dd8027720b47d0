/*
 * Fills the ring road by calling the builders of the cars, motorbikes and bicycle, then adds what
 * they share: one skid mark object and one coin spawner. The count labels that the car and
 * motorbike builders return go to the coin mission, so the coins come after both. Draw distances
 * are set last, because those loops reach only vehicles that already exist.
 */
#include "scenes/vehicles/ground_vehicles.h"

#include "art/effects.h"
#include "art/vehicles/coin.h"
#include "gameplay/coins/coin_auto_spawner.h"
#include "gameplay/coins/coin_pickup.h"
#include "gameplay/coins/coins_mission.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/vehicles/boarding.h"
#include "scenes/wiring/wiring.h"
#include "vehicles/skidmarks/qtr_skidmarks.h"

namespace {

/// Turns slowly about the upright and bobs, so that a coin catches the eye.
class CoinSpin : public Component {
    void OnFrame() override {
        // At 120 degrees a second a full turn takes three seconds. Wrapping keeps the angle small,
        // so it stays precise however long a coin lies there: 359 plus 2 becomes 1.
        turn = std::fmod(turn + 120 * Time().Delta(), 360.0f);
        // Child 0 has to be the look, so Coin adds it first. The quarter turn lines its y axis up
        // with the coin's z, and the trigger does not turn with it.
        GetObject().Child(0).SetLocalRotation(Euler(90, 0, 0) * Euler(0, turn, 0));
    }
    float turn = 0;
};

void AddSkidmarks(Scene& scene) {
    Object& marks = scene.Add("QTRSkidmarks");
    const MaterialPtr ink = scene.GetAssets().Get("skid marks", [] {
        return Material{.color = Color{1, 1, 1, 0.55f}, .blend = Blend::Alpha, .lit = false};
    });
    marks.Add<MeshRenderer>(std::make_shared<Mesh>(), ink).castsShadow = false;
    marks.Add<QTRSkidmarks>();
}

Template Coin(Ref<AudioSource> chime) {
    return {"Coin", [chime](Object& coin) {
                coin.SetLayer(Layer::Zone);
                // Coins are made turned so that their own z axis points up; the look stands on its rim above that.
                Object& look = coin.AddChild("Look", At(Vec3(0, 0, 0.7f)));
                look.Add<MeshRenderer>(CoinMesh(coin.GetScene().GetAssets())).blobRadius = 0.35f;
                coin.Add<CoinSpin>();
                coin.Add<Collider>(Shape::Sphere(0.9f), Vec3(0, 0, 0.7f)).SetTrigger();
                // The chime sits on the spawner's object, not on the coin, so its sound does not
                // depend on the coin that was collected.
                coin.Add<CoinPickup>().collected.Add([chime] {
                    if (chime) chime->Play();
                });
            }};
}

void AddCoins(World& world, Text& carCount, Text& bikeCount) {
    Object& holder = world.scene.Add("Coins");
    AudioSource& chime = holder.Add<AudioSource>();
    chime.clip = SoundClip(world.assets, Sound::Coin);
    chime.bus = AudioBus::Effects;
    CoinAutoSpawner& spawner = holder.Add<CoinAutoSpawner>();
    spawner.coinPrefab = Coin(chime);
    CoinsMission& mission = holder.Add<CoinsMission>();
    mission.carCollected = carCount;
    mission.bikeCollected = bikeCount;
}

}  // namespace

void AddGroundVehicles(World& world) {
    PrepareBoarding(world);
    AddSkidmarks(world.scene);
    Text& carCount = AddCars(world);
    Text& bikeCount = AddMotorbikes(world);
    AddBicycle(world);
    AddCoins(world, carCount, bikeCount);
    // Vehicles are small beside the town: from across it, they are left out.
    for (Object* root : world.scene.Roots())
        if (root->name.starts_with("TrafficCar_")) DrawWithin(*root, 90);
    // Vehicles are picked by name, so one renamed without its prefix here loses its draw limit.
    for (Object* parked : world.town.Children())
        if (parked->name.starts_with("dummyCar_") || parked->name.starts_with("Motorbike_") ||
            parked->name == "Bicycle")
            DrawWithin(*parked, 90);
}
