/*
 * Builds the loose things and trigger spots of the town. Loose things share one recipe: the mesh
 * looked up by name gives the looks, the collision box and the resting height, and further helpers
 * then add what can be done with the thing. DressLooseThing therefore has to run first, for food
 * made from a template as well. Mission spots get no mesh here, only a trigger sphere whose entry
 * is reported to the mission handler and can also start a sound.
 */
#include "art/town/props.h"
#include "gameplay/characters/enemy_collision.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/food.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/throw_hurdle.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

namespace {

/// `leastSize` lets a small thing be as easy to aim at as a larger one. The thing stands on its origin's level.
void DressLooseThing(Object& thing, Assets& assets, float leastSize) {
    const MeshPtr mesh = PropMesh(assets, thing.name);
    const Vec3 size = mesh->bounds.Extents() * 2.0f, solid = glm::max(size, leastSize);
    MeshRenderer& renderer = thing.Add<MeshRenderer>(mesh);
    renderer.drawDistance = 36;
    renderer.blobRadius = size.x / 2;
    // The box is raised by half of the added height, so that padding grows upwards only. For a
    // centred mesh 0.2 high and a least size of 0.5, it goes up by 0.15 and spans -0.1 to 0.4,
    // keeping the mesh's own bottom.
    thing.Add<Collider>(Shape::Box(solid), Axis::up * ((solid.y - size.y) / 2)).SetBounciness(0.35f);
    thing.Add<RigidBody>();
}

Vec3 RestingPlace(Assets& assets, const std::string& name, Vec3 on) {
    // Extents are half sizes, so this puts the bottom at `on`, plus a gap of 0.01 that keeps the
    // thing from starting in contact with the surface.
    return on + Axis::up * (PropMesh(assets, name)->bounds.Extents().y + 0.01f);
}

Object& AddLooseThing(World& world, const std::string& name, Vec3 on, float yaw, float leastSize) {
    Object& thing = world.town.AddChild(name, At(RestingPlace(world.assets, name, on), yaw));
    DressLooseThing(thing, world.assets, leastSize);
    return thing;
}

void MakeThrowable(Object& prop, Layer layer) {
    prop.SetTag("props").SetLayer(layer);
    // Needs the body that DressLooseThing added. While kinematic, it stays where it was placed
    // instead of falling or being pushed.
    prop.Get<RigidBody>()->SetKinematic();
    prop.Add<ThrowHurdle>().hurdlestatic = true;
}

Object& AddThrowable(World& world, const std::string& name, Vec3 on, float yaw, Layer layer) {
    Object& prop = AddLooseThing(world, name, on, yaw, 0.5f);
    MakeThrowable(prop, layer);
    return prop;
}

void MakeInteractable(Object& prop) {
    Interactable& interactable = prop.Add<Interactable>();
    interactable.holdPositionOffset = {};
    interactable.isFood = IsFoodName(prop.name);
}

}  // namespace

Object& AddProp(World& world, const std::string& name, Vec3 on, float yaw) {
    Object& prop = AddThrowable(world, name, on, yaw, Layer::Prop);
    MakeInteractable(prop);
    return prop;
}

Template FoodTemplate(World& world, const std::string& name) {
    // A template can outlive `world`, a local of BuildGameplayScene, so the lambda refers to the
    // assets and not to `world`.
    return {name, [&assets = world.assets](Object& food) {
                DressLooseThing(food, assets, 0.5f);
                MakeThrowable(food, Layer::Prop);
                MakeInteractable(food);
                // Spawn points mark where a thing rests on, as the town's props are given.
                food.SetPosition(RestingPlace(assets, food.name, food.Position()));
            }};
}

Object& AddToy(World& world, const std::string& name, Vec3 on, float yaw) {
    return AddThrowable(world, name, on, yaw, Layer::Toy);
}

Object& AddKnockable(World& world, const std::string& name, Vec3 on, float heading) {
    Object& thing = AddLooseThing(world, name, on, 0, 0).SetLayer(Layer::Character);
    thing.Get<RigidBody>()->mass = 2;
    thing.AddChild("Reach").SetLayer(Layer::Zone).Add<Collider>(Shape::Sphere(0.75f)).SetTrigger();
    // Heading 0 gives (0, 1.6, 1), up and forward; turning about the vertical changes only the
    // horizontal part. The thing itself keeps yaw 0.
    thing.Add<EnemyCollision>().enemyhitDirection = Yaw(heading) * Vec3(0, 1.6f, 1);
    return thing;
}

Object& AddMissionSpot(World& world, const std::string& name, Vec3 position, float radius) {
    Object& spot = world.town.AddChild(name, position).SetLayer(Layer::Zone);
    spot.Add<Collider>(Shape::Sphere(radius)).SetTrigger();
    spot.Add<PlayerZone>().entered.Add([&missions = world.missions, &spot] { missions.MissionCheck(spot); });
    return spot;
}

void AddGreeting(Object& spot, Sound sound) {
    AudioSource& source = spot.Add<AudioSource>();
    source.clip = SoundClip(spot.GetScene().GetAssets(), sound);
    // The spot must already have its PlayerZone, as one from AddMissionSpot does.
    spot.Get<PlayerZone>()->entered.Add(source, &AudioSource::Play);
}
