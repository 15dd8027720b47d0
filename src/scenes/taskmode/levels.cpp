#include "art/characters/skeleton.h"
#include "art/effects.h"
#include "art/town/furniture.h"
#include "art/town/props.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/taskmode/task_mode.h"
#include "scenes/taskmode/walker.h"
#include "scenes/town/scenery.h"
#include "taskmode/baby_character.h"
#include "taskmode/baby_detector.h"
#include "taskmode/character.h"
#include "taskmode/drop_zone.h"
#include "taskmode/game_manager.h"
#include "taskmode/movers.h"
#include "taskmode/player_inventory.h"
#include "taskmode/player_task.h"

namespace {

void SetHint(TaskLevelKit& kit, const std::string& hint) { kit.tutorial.FindChild("Hint")->Get<Text>()->text = hint; }

std::vector<Ref<Object>> AddPoints(Object& parent, const std::string& name, const std::vector<Vec3>& points) {
    std::vector<Ref<Object>> made;
    made.reserve(points.size());
    for (const Vec3 point : points) made.push_back(parent.AddChild(name, point));
    return made;
}

/// A loose thing from the town's props, `scale` times its size, standing on the ground.
Object& AddThing(Object& parent, Assets& assets, const std::string& name, const std::string& mesh, Vec3 at,
                 float scale) {
    const MeshPtr shape = PropMesh(assets, mesh);
    const float lift = shape->bounds.Extents().y * scale;
    Object& thing = parent.AddChild(name, At(at + Axis::up * lift, at.x * 37, scale));
    MeshRenderer& renderer = thing.Add<MeshRenderer>(shape);
    renderer.blobRadius = shape->bounds.Extents().x;
    return thing;
}

/// The character's side of a task of touching things. The stop after each touch holds her walk as well.
void AddPlayerTask(TaskLevelKit& kit, Object& doll, Effect puff) {
    PlayerTask& task = doll.Add<PlayerTask>();
    task.particleEffect = kit.place.AddChild("KickPuff").SetActive(false);
    AddEffect(*task.particleEffect, puff);
    doll.Get<TaskWalker>()->held = [task = Ref<PlayerTask>(task)] { return task->isStopped; };
}

// Apple picking in the park: a character gathering tagged things.

void BuildApplePicking(TaskLevelKit& kit) {
    Object& doll = AddTaskCharacter(kit, "Doll", Figure::Doll, At({0, 0, -22.5f}, 180));
    doll.Add<Character>().taskQueue = {
        std::make_shared<CharacterTask>(CharacterTask{"Pick up the six apples in the park", "apple", 6, 90})};
    AddPlayerTask(kit, doll, Effect::DustPuff);
    kit.manager.characterRelatedSprite = {IconSprite(kit.assets, Icon::Apple)};

    // On open lawn, clear of the trees and lamp posts, so that she can always walk right up to each one.
    for (const Vec3 at :
         {Vec3(-1, 0, -29), Vec3(5, 0, -34), Vec3(-7, 0, -41), Vec3(-1, 0, -45), Vec3(-12, 0, -45), Vec3(13, 0, -35)}) {
        Object& apple = AddThing(kit.place, kit.assets, "apple", "apple", at, 2.5f).SetTag("apple");
        // Bumping into it is enough: a metre round it, where her side meets the sparkle about it.
        apple.Add<Collider>(Shape::Sphere(0.4f)).SetTrigger();
        apple.Add<RigidBody>().SetKinematic();
        AddEffect(apple.AddChild("Sparkle", Vec3(0, -0.1f, 0)), Effect::SparkleMarker);
    }
    SetHint(kit, "Walk into the apples to pick them up!");
}

// Hide and seek in the square: a character finding the children who run about.

void BuildHideAndSeek(TaskLevelKit& kit) {
    Object& doll = AddTaskCharacter(kit, "Doll", Figure::Doll, At({0, 0, -13}, 0));
    doll.Add<Character>().taskQueue = {
        std::make_shared<CharacterTask>(CharacterTask{"Find the four children and tag them", "HideChildren", 4, 90})};
    AddPlayerTask(kit, doll, Effect::HitStars);
    kit.manager.characterRelatedSprite = {IconSprite(kit.assets, Icon::Star)};

    const std::vector<std::vector<Vec3>> routes = {
        {{-8, 0, 6}, {-11, 0, -2}, {-6, 0, -9}},
        {{8, 0, 7}, {11, 0, 0}, {6, 0, 9.5f}},
        {{-4, 0, 11}, {4, 0, 11.5f}, {0, 0, 6}},
        {{7, 0, -8}, {11, 0, -4}, {4, 0, -6}},
    };
    for (std::size_t i = 0; i < routes.size(); ++i) {
        Object& child = kit.place.AddChild("HideChild", At(routes[i][0], 90.0f * i))
                            .SetTag("HideChildren")
                            .SetLayer(Layer::Character);
        child.Add<Collider>(Shape::Sphere(0.75f), Axis::up * 0.5f).SetTrigger();
        child.Add<Collider>(Shape::Capsule(0.25f, 1), Axis::up * 0.5f);
        RigidBody& body = child.Add<RigidBody>();
        body.SetKinematic();
        body.mass = 1;
        // A kick sends a child skidding; its fall is the animator's, so the body stays upright.
        body.frozenRotation = RigidBody::allAxes;
        AddFigure(child, Figure::Child, static_cast<int>(i)).SetController(TaskController(kit.assets, Figure::Child));
        NavAgent& agent = child.Add<NavAgent>();
        agent.speed = 1.6f;
        agent.radius = 0.3f;
        child.Add<WaypointPatrol>().waypoints = AddPoints(kit.place, "HidePoint", routes[i]);
    }
    SetHint(kit, "The children are hiding about the fountain. Catch them!");
}

/// The baby's levels: toys that wander about, a mat to bring them to, and sometimes the cats. The mat lies off to one
/// side of the toys' walks, so that going from one toy to the next does not cross it, and it takes what she brings
/// as she steps onto it.
struct NurseryPlan {
    Transform baby;
    Vec3 box;
    std::vector<std::vector<Vec3>> toyRoutes;
    float time;
    std::string hint;
};

Object& AddBaby(TaskLevelKit& kit, const NurseryPlan& plan, DropZone& zone, const std::vector<Ref<Object>>& goals) {
    Object& baby = AddTaskCharacter(kit, "Baby", Figure::Baby, plan.baby);
    baby.Add<BabyCharacter>().taskQueue = {zone.currentTask};
    PlayerInventory& inventory = baby.Add<PlayerInventory>();
    // She carries what she finds piled on her head, where it can be seen. The hand point is stretched upwards so
    // that each toy sits on the one below rather than inside it.
    inventory.handPosition = baby.AddChild("Hands", At(Vec3(0, 0.72f, 0)));
    inventory.handPosition->SetLocalScale({1, 8, 1});
    // The pile goes where her head goes, also when she falls over.
    baby.Get<Animator>()->Attach(*inventory.handPosition, Bone::Head, At(Vec3(0, 0.3f, 0)));
    inventory.maxItems = 4;
    inventory.objectsToActivate = goals;
    inventory.Zone = zone.GetObject();
    inventory.itemCollectUIImage = kit.manager.itemCollectUIImage;
    inventory.objectSprites = {IconSprite(kit.assets, Icon::Gift), IconSprite(kit.assets, Icon::Star),
                               IconSprite(kit.assets, Icon::Heart)};
    inventory.objectDescriptions = {"Put the toys on the play mat", "Tidy the toys away, star baby!",
                                    "Bring the toys to the mat"};
    return baby;
}

DropZone& AddToyBox(TaskLevelKit& kit, const NurseryPlan& plan, std::vector<Ref<Object>>& goals) {
    // Toys are put down about the zone's middle, so it floats at the height of a toy's middle above the mat.
    constexpr float toyMiddle = 0.28f;
    Object& box =
        kit.place.AddChild("DropZone", At(plan.box + Axis::up * toyMiddle)).SetLayer(Layer::Zone).SetActive(false);
    // Wide enough that what the baby brings lands clear of her, where she cannot take it up again.
    box.Add<Collider>(Shape::Sphere(1.6f)).SetTrigger();
    DropZone& zone = box.Add<DropZone>();
    zone.currentTask = std::make_shared<BabyTask>(BabyTask{"Bring the toys to the play mat", 4, plan.time});
    zone.progressText = kit.manager.progressText;
    // A play mat, so that what is put down stays where it lands.
    AddModelObject(
        box, "PlayMat",
        +[] {
            return Furniture::Rug({2.6f, 2.6f}, Palette::sky, Palette::butter);
        },
        At(Axis::up * 0.05f));
    for (const Color color : {Palette::gold, Palette::pink, Palette::sky}) {
        Object& goal = box.AddChild("Goal", Vec3(0, 0.02f - toyMiddle, 0));
        AddEffect(goal, Effect::SparkleMarker).settings.colors = {color, Lerp(color, Palette::white, 0.5f)};
        goals.push_back(goal);
    }
    return zone;
}

std::vector<Ref<Collectible>> AddToys(TaskLevelKit& kit, const NurseryPlan& plan) {
    const char* toys[] = {"RubberDuck", "BeachBall", "ToyBlock", "Skittle"};
    std::vector<Ref<Collectible>> collectibles;
    for (std::size_t i = 0; i < plan.toyRoutes.size(); ++i) {
        Object& toy = AddThing(kit.place, kit.assets, toys[i % 4], toys[i % 4], plan.toyRoutes[i][0], 1.3f);
        toy.SetLayer(Layer::Toy).SetTag("Toy");
        // Picking a toy up takes its marker away.
        AddEffect(toy.AddChild("Marker", Vec3(0, -0.1f, 0)), Effect::SparkleMarker);
        toy.Add<Collider>(Shape::Sphere(0.45f)).SetTrigger();
        toy.Add<RigidBody>().SetKinematic();
        toy.Add<Animator>();
        NavAgent& agent = toy.Add<NavAgent>();
        agent.speed = 0.55f;
        agent.radius = 0.2f;
        toy.Add<WaypointPatrol>().waypoints = AddPoints(kit.place, "ToyPoint", plan.toyRoutes[i]);
        collectibles.push_back(toy.Add<Collectible>());
    }
    return collectibles;
}

void BuildNursery(TaskLevelKit& kit, const NurseryPlan& plan) {
    std::vector<Ref<Object>> goals;
    DropZone& zone = AddToyBox(kit, plan, goals);
    const std::vector<Ref<Collectible>> toys = AddToys(kit, plan);
    Object& baby = AddBaby(kit, plan, zone, goals);
    // Carrying a toy raises the baby's arms, and putting them all down lowers them.
    for (const Ref<Collectible>& toy : toys) toy->animator = baby.Get<Animator>();
    baby.Add<BabyDetector>().enemyLayer = Layer::Enemy;
    SetHint(kit, plan.hint);
}

void BuildTidyUp(TaskLevelKit& kit) {
    BuildNursery(kit, {.baby = At({0, 0, 23}, 0),
                       .box = {-10.5f, 0, 29.5f},
                       // On the open lawn, clear of the flower beds, the bushes and the table.
                       .toyRoutes = {{{-8, 0, 23.2f}, {-6.5f, 0, 23.6f}, {-7.6f, 0, 22.8f}},
                                     {{6.2f, 0, 22.9f}, {7.3f, 0, 23.3f}, {6.6f, 0, 23.8f}},
                                     {{-2.6f, 0, 28.4f}, {-2, 0, 27}, {-3, 0, 27.6f}},
                                     {{6, 0, 27.2f}, {7.2f, 0, 27.6f}, {6.2f, 0, 28}}},
                       .time = 120,
                       .hint = "Toddle into the toys, then bring them to the mat!"});
}

/// Once a cat has knocked the baby down, the scene is set for the lost level: what the baby carried tumbles off
/// beside it, the cat steps aside to gloat, and the camera comes down and round to see the baby lying there.
class Knockdown : public Component {
public:
    Ref<ThirdPersonOrbitCamBasic> orbit;

private:
    static constexpr float kick = 0.8f, stroll = 1.6f, swingTime = 1.6f;  // seconds
    static constexpr float asideDistance = 1.9f;                          // metres from the baby, on a wide screen
    static constexpr float swingAngle = 80, lookDown = -34;               // degrees, away from the cat

    void OnFrame() override {
        const Ref<BabyDetector> detector = Get<BabyDetector>();
        if (staged || !detector->isDead || !orbit) return;
        staged = true;
        const Ref<Object> cat = detector->attacker;
        if (!cat) return;
        // The camera swings round, away from the cat, to see the baby lying from its side; the cat goes off to
        // the side of that view that it is on already.
        const Vec3 baby = GetObject().Position();
        const Vec3 towardCamera = Normalized(Flat(orbit->GetObject().Position() - baby));
        const float catSide = glm::dot(cat->Position() - baby, glm::cross(Axis::up, towardCamera)) < 0 ? -1 : 1;
        const float swing = -catSide * swingAngle;
        const Vec3 toward = Yaw(swing) * towardCamera;
        Vec3 aside = glm::cross(Axis::up, toward);
        if (glm::dot(cat->Position() - baby, aside) < 0) aside = -aside;
        SpillToys(baby - toward * 0.8f, aside);
        // Less far on a narrow screen, which would leave it out of the picture.
        const Ref<Camera> view = orbit->Get<Camera>();
        const float distance = asideDistance * std::min(1.0f, (view ? view->Aspect() : 1) / (16.0f / 9));
        StartRoutine(StepAside(cat, baby + aside * distance + toward * 0.6f));
        StartRoutine(SwingCamera(swing));
    }

    /// Laid on the ground about a spot, out of reach of any more play.
    void SpillToys(Vec3 spot, Vec3 aside) {
        const Ref<PlayerInventory> inventory = Get<PlayerInventory>();
        if (!inventory) return;
        float side = -1;
        if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool("IsPickingUp", false);
        for (const Ref<Collectible>& item : std::exchange(inventory->collectedItems, {})) {
            if (!item) continue;
            Object& toy = item->GetObject();
            toy.SetParent(nullptr);
            toy.SetRotation(LookRotation(aside) * Yaw(-110 * side));
            toy.SetPosition(spot + aside * (0.6f * side));
            if (const Ref<MeshRenderer> look = toy.Get<MeshRenderer>())
                toy.SetPosition(toy.Position() + Axis::up * (spot.y - look->WorldBounds().min.y));
            side = -side;
        }
    }

    Routine StepAside(Ref<Object> cat, Vec3 spot) {
        co_await Seconds(kick);
        if (!cat) co_return;
        if (const Ref<PlayerNavmesh> hunt = cat->Get<PlayerNavmesh>()) hunt->SetEnabled(false);
        if (const Ref<NavAgent> agent = cat->Get<NavAgent>()) agent->SetDestination(spot);
        co_await Seconds(stroll);
        if (!cat) co_return;
        const Vec3 baby = GetObject().Position();
        cat->LookAt(Vec3(baby.x, cat->Position().y, baby.z));
        if (const Ref<Animator> animator = cat->Get<Animator>()) animator->Play("cheer");
    }

    Routine SwingCamera(float degrees) {
        // Looking down on a spot beyond the baby keeps it low in the picture, clear of the panel to come.
        orbit->SetTargetOffsets({0, 0, 1.75f}, {0, 0, -4.2f});
        const float fromH = orbit->angleH, fromV = orbit->angleV;
        for (float time = 0; time < swingTime; time += Time().Delta()) {
            if (!orbit) co_return;
            const float eased = SmoothStep(0, swingTime, time);
            orbit->angleH = fromH + degrees * eased;
            orbit->angleV = Lerp(fromV, lookDown, eased);
            co_await NextFrame();
        }
    }

    bool staged = false;
};

void BuildWatchOut(TaskLevelKit& kit) {
    BuildNursery(kit, {.baby = At({-15, 0, 0}, -90),
                       .box = {-26, 0, 0},
                       .toyRoutes = {{{-18, 0, 2.5f}, {-20, 0, 3.5f}, {-19, 0, 1.5f}},
                                     {{-18, 0, -1.5f}, {-17.5f, 0, -3.5f}, {-19, 0, -2}},
                                     {{-21.5f, 0, 1}, {-22, 0, 3}, {-20.5f, 0, 2}},
                                     {{-21.5f, 0, -1}, {-22.5f, 0, -2.5f}, {-20.5f, 0, -0.5f}}},
                       .time = 120,
                       .hint = "Bring the toys to the mat, and keep away from the cats!"});
    const Ref<Object> baby = kit.manager.players.front();
    baby->Add<Knockdown>().orbit = kit.camera.Get<ThirdPersonOrbitCamBasic>();
    const std::vector<std::vector<Vec3>> beats = {{{-27, 0, 7.8f}, {-22.5f, 0, 8.2f}},
                                                  {{-27, 0, -7.8f}, {-22.5f, 0, -8.2f}}};
    for (const auto& beat : beats) {
        Object& cat = kit.place.AddChild("Attacker", At(beat[0], 90)).SetLayer(Layer::Enemy);
        AddFigure(cat, Figure::Cat).SetController(TaskController(kit.assets, Figure::Cat));
        cat.Add<Collider>(Shape::Capsule(0.45f, 1.4f), Axis::up * 0.7f).SetTrigger();
        cat.Add<RigidBody>().SetKinematic();
        NavAgent& agent = cat.Add<NavAgent>();
        agent.speed = 1.5f;
        agent.radius = 0.35f;
        PlayerNavmesh& hunt = cat.Add<PlayerNavmesh>();
        hunt.ChildPositions = AddPoints(kit.place, "CatPoint", beat);
        hunt.player = baby;
        hunt.detectionRange = 3;
        hunt.chaseRange = 6;
    }
}

}  // namespace

const std::vector<TaskLevel>& TaskLevels() {
    static const std::vector<TaskLevel> levels = {
        {"Apple picking", Icon::Apple, Palette::mint, BuildApplePicking},
        {"Hide and seek", Icon::Star, Palette::sky, BuildHideAndSeek},
        {"Tidy up", Icon::Baby, Palette::pink, BuildTidyUp},
        {"Watch out!", Icon::Cat, Palette::orange, BuildWatchOut},
    };
    return levels;
}
