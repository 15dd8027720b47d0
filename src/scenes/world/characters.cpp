/*
 * Builds the town's characters, those that chase and those that stand, and the cutscene that plays
 * when one catches the doll. The tag given to a character ties these together: it names the
 * chaser, and it picks the matching catcher when the cutscene starts. The cutscene's stage is
 * built once and kept inactive; enabling it runs the handler that poses everyone around the doll.
 * AddCaughtCutscene has to run before AddChaser, which hands the finished stage to each chaser.
 */
#include "art/effects.h"
#include "gameplay/characters/enemy_ai.h"
#include "gameplay/characters/trigger_enemy.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics_world.h"
#include "scenes/wiring/health_bar.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

namespace {

// A figure without an entry here makes tags.at throw, so a new kind of character needs its tag
// first. Each entry also adds a catcher to the cutscene.
const std::map<Figure, std::string> tags = {{Figure::Chef, "Chef"}, {Figure::Cat, "Cat"}, {Figure::Doctor, "Doctor"}};

/// Stars fly off whoever a bullet or a missile reaches.
class ShotStars : public Component {
public:
    Ref<ParticleEffect> stars;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Bullet") && !other.HasTag("Missile")) return;
        if (Time().Now() < quietUntil) return;
        // Hits at 10.0 and 10.1 seconds give one burst, and the next can come at 10.25. Ignored
        // hits do not lengthen the pause.
        quietUntil = Time().Now() + 0.25;
        stars->Play();
    }
    double quietUntil = 0;
};

float HeightOf(Figure who) { return FigurePhysique(who).HeadCentre().y + FigurePhysique(who).head.y; }

/// Somebody to bump into, inside a generous volume that counts as a hit.
Object& AddCharacter(World& world, Figure who, const std::string& name, const Transform& pose) {
    Object& character = world.town.AddChild(name, pose).SetTag(tags.at(who)).SetLayer(Layer::Character);
    AddFigure(character, who);
    character.Add<RigidBody>().SetKinematic();
    // The capsule is centred on its offset, so half the height puts its lower end at the feet.
    character.Add<Collider>(Shape::Capsule(0.35f, HeightOf(who)), Axis::up * (HeightOf(who) / 2));
    Object& hitVolume = character.AddChild("HitVolume").SetLayer(Layer::Zone);
    hitVolume.Add<Collider>(Shape::Capsule(0.9f, 2.8f), Axis::up).SetTrigger();
    Object& stars = character.AddChild("ShotStars", Axis::up * (HeightOf(who) * 0.7f));
    stars.SetLocalScale(Vec3(0.6f));
    // ShotStars goes on the hit volume because its trigger callback must come from that wide
    // collider, not from the narrow body.
    hitVolume.Add<ShotStars>().stars = AddEffect(stars, Effect::HitStars);
    return character;
}

/// Looks at the doll and her catcher from whichever side has more room.
void FrameTheCatch(Object& camera, PhysicsWorld& physics, const Object& stage) {
    // The catcher stands 1.1 metres in front of the doll, so 0.55 is midway between them.
    const Vec3 middle = stage.World().Point({0, 0.85f, 0.55f});
    Vec3 best;
    for (const float side : {1, -1}) {
        const Vec3 direction = Normalized(stage.Right() * side + stage.Forward() * 0.25f + Axis::up * 0.25f);
        // Casting a sphere instead of a ray keeps the camera 0.3 metres clear of walls. With
        // nothing in the way it stands the full 3.6 metres off.
        const auto wall = physics.SphereCast({middle, direction}, 0.3f, 3.6f, Layer::Default);
        if (const Vec3 offset = direction * (wall ? wall->distance : 3.6f); glm::length(offset) > glm::length(best))
            best = offset;
    }
    camera.SetPose(middle + best, LookRotation(-best));
}

/// The bear looks on from behind her, where he is in the picture and not in front of her face, nor in a toy.
void WatchTheCatch(Object& bear, PhysicsWorld& physics, const Object& stage) {
    // In the stage's own space, in order of preference. If none is free, the first is used all the
    // same.
    constexpr Vec3 spots[] = {{0.15f, 0, -1.1f}, {-0.8f, 0, -0.9f}, {0.9f, 0, -0.8f}};
    const auto free = [&](Vec3 spot) {
        // The sphere's lowest point is 0.1 metres above the spot, so a level floor does not count
        // as an obstacle.
        return physics.OverlapSphere(spot + Axis::up * 0.4f, 0.3f, {Layer::Default, Layer::Prop, Layer::Toy}).empty();
    };
    Vec3 spot = stage.World().Point(spots[0]);
    for (const Vec3 local : spots)
        if (free(stage.World().Point(local))) {
            spot = stage.World().Point(local);
            break;
        }
    bear.SetPose(spot, LookRotation(Flat(stage.Position() - spot)));
    // Sending him to where he already stands replaces any earlier destination, which would
    // otherwise walk him out of the picture.
    bear.Get<NavAgent>()->SetDestination(spot);
}

}  // namespace

void AddCaughtCutscene(World& world) {
    Systemmanager& system = world.system;
    Object& stage = world.scene.Add("KillCutscene").SetActive(false);
    AddJingle(stage, Sound::Caught);
    Animator& doll = AddFigure(stage.AddChild("DizzyDoll"), Figure::Doll);
    AddEffect(stage.AddChild("Stars", Vec3(0, 1.15f, 0)), Effect::DizzyStars);
    std::vector<Ref<Animator>> catchers;
    catchers.reserve(tags.size());
    for (const auto& [who, tag] : tags)
        catchers.push_back(AddFigure(stage.AddChild("Cross" + tag, At({0, 0, 1.1f}, 180)), who));
    Object& camera = stage.AddChild("CutsceneCamera");
    camera.Add<Camera>().fieldOfView = 45;

    system.KillCutscene = stage;
    system.PunchParticle = AddBurst(stage, "PunchParticle", Effect::HitStars, {0, 1.1f, 0}, 1);

    // The catchers are copied because the vector is local to this function, while the handler runs
    // long after it has returned.
    stage.Add<Hooks>().enabled.Add([&, catchers, &scene = world.scene] {
        const Vec3 where = system.Player->Position();
        const auto chasers = scene.FindAll<EnemyAI>();
        // The nearest character that is chasing. Those that are not count as infinitely far, so
        // one standing closer is not mistaken for the catcher. There must be at least one EnemyAI
        // in the scene, since the minimum of an empty range is undefined.
        const Object& chaser = std::ranges::min(chasers, {}, [&](const Ref<EnemyAI>& one) {
                                   return one->isChasing ? glm::distance(one->GetObject().Position(), where) : infinity;
                               })->GetObject();

        // The stage stands where the doll was but at the chaser's height, and faces the chaser, so
        // the catcher placed in front of the doll appears on the side the chaser came from.
        stage.SetPose({where.x, chaser.Position().y, where.z}, LookRotation(Flat(chaser.Position() - where)));
        FrameTheCatch(camera, scene.GetEngine().Physics(), stage);
        WatchTheCatch(*system.BearAi, scene.GetEngine().Physics(), stage);
        doll.Play("dizzy");
        for (const Ref<Animator>& catcher : catchers) {
            // A chaser tagged Cat switches on CrossCat and switches off the others, including one
            // left on by an earlier catch.
            catcher->GetObject().SetActive(catcher->GetObject().name == "Cross" + chaser.tag);
            catcher->Play("bonk");
        }
    });
}

// The route must hold at least one point, for the character starts at its first.
Object& AddChaser(World& world, Figure who, const std::vector<Vec3>& route) {
    const std::string& name = tags.at(who);
    Object& character = AddCharacter(world, who, name, At(route.front()));
    NavAgent& agent = character.Add<NavAgent>();
    agent.speed = 1.4f;
    agent.acceleration = 3;  // a slow start gives the doll time to run

    AudioSource& chase = AddJingle(character, Sound::Chase);
    chase.playOnEnable = false;
    chase.loop = chase.positional = true;

    EnemyAI& mind = character.Add<EnemyAI>();
    // The stops are children of the town, not of the character, or they would move along with it.
    for (const Vec3 point : route) mind.patrolPoints.push_back(world.town.AddChild(name + "Stop", point));
    mind.player = world.system.Player;
    mind.KillCutScene = world.system.KillCutscene;
    mind.Bear = character.GetBelow<SkinnedMeshRenderer>();
    // The gauge's top is the Health that the component starts with, so change that before this
    // line.
    mind.BearHealth =
        world.markers.AddGauge(name + "Health", Slot::Middle(0, 0, 170, 36), Palette::cherry).SetRange(0, mind.Health);

    HealthBar& bar = character.Add<HealthBar>();
    bar.gauge = mind.BearHealth;
    bar.height = HeightOf(who) + 0.55f;
    return character;
}

Object& AddStandingCharacter(World& world, Figure who, const std::string& name, const Transform& pose) {
    Object& character = AddCharacter(world, who, name, pose);
    // AddFigure has already put the animator on the character, and the trigger shares it.
    character.Add<TriggerEnemy>().animator = character.Get<Animator>();
    return character;
}
