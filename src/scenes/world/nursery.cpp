#include "art/town/furniture.h"
#include "frontend/panel_manager.h"
#include "gameplay/baby/baby_controller.h"
#include "gameplay/baby/mission_manager.h"
#include "gameplay/baby/ui_manager.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/player_interaction.h"
#include "gameplay/world/offobject.h"
#include "gameplay/world/systemmanager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "scenes/town/home_plan.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"
#include "taskmode/movers.h"

using namespace HomePlan;

namespace {

// Leaving any of these zones makes the doll forget the baby, so wherever she stands in two at once, one must lie
// wholly inside the other: the crib's takes in all of the zone about the baby asleep in it.
constexpr float zoneRadius = 1, feedingZoneRadius = 0.6f, cribZoneRadius = 1.9f;
constexpr float hungerReturns = 8;  // seconds after a meal, so that one bite of the wrong thing spoils nothing
const Vec3 cribZone{5, 0, 6.4f}, cribFront{5, 0, 6}, feedingZone{9.3f, 0, 3.8f};
const Vec3 cribBed = crib + Vec3(0, 0.55f, 0);
// Where the baby sits in the doll's arms, from the point that she holds things at: astride her right hip, turned
// to face her, so that from in front or behind both faces show.
const Vec3 inArms{0.25f, -0.47f, -0.3f};
constexpr float inArmsYaw = -120;
// Round the south of the rug, far enough from the crib and the feeding table that the doll never stands in the zone
// about the baby and in theirs at once.
const std::vector<Vec3> babyRoute = {{5.9f, 0, 1.6f}, {7.4f, 0, 1.4f}, {6.9f, 0, 2.9f}};

Object& AddZone(Object& parent, const std::string& name, Vec3 at, InteractionType type, BabyController& baby,
                float radius = zoneRadius) {
    Object& zone = parent.AddChild(name, at).SetLayer(Layer::Zone);
    zone.Add<Collider>(Shape::Sphere(radius), Axis::up * 0.5f).SetTrigger();
    InteractionTrigger& trigger = zone.Add<InteractionTrigger>();
    trigger.interactionType = type;
    trigger.babyRef = baby;
    return zone;
}

/// A baby is hungry again a while after it has eaten.
class Appetite : public Component {
private:
    void OnFrame() override {
        BabyController& baby = *Get<BabyController>();
        if (!baby.isFed) return;
        if ((sinceMeal += Time().Delta()) < hungerReturns) return;
        baby.isFed = false;
        sinceMeal = 0;
    }

    float sinceMeal = 0;
};

/// The baby's manners: it sits up and holds its arms out when the doll comes near, and has its meals in its high
/// chair, where it stays, full and sleepy, until it is carried off.
class Toddler : public Component {
public:
    static constexpr const char* armsUp = "ReachUp";  // held out to the doll

    Ref<Object> seat;

    void Seat() {
        if (Get<BabyController>()->isBeingHeld) return;
        Get<NavAgent>()->SetEnabled(false);
        Get<WaypointPatrol>()->SetEnabled(false);
        GetObject().MoveTo(*seat);
        // It sits still at once, rather than being seen to glide to its chair.
        Get<Animator>()->SetFloat(groundSpeedParameter, 0);
        seated = true;
    }
    /// In her arms it holds on to her, however it was picked up: asleep in its crib or in the middle of a step. Its
    /// animator is frozen from now on, so the pose must be whole before it is.
    void Carried() {
        seated = wantsUp = false;
        Get<Animator>()->PlayAtOnce("Carried");
    }

    void DollCame() {
        if (!Awake()) return;
        wantsUp = true;
        if (!Walking()) return;
        Get<WaypointPatrol>()->SetEnabled(false);
        Get<NavAgent>()->SetDestination(GetObject().Position());
    }
    void DollLeft() {
        if (!std::exchange(wantsUp, false) || !Awake()) return;
        if (seated) {
            Get<Animator>()->Play("Sleepy");
        } else {
            // Off again, to the next point of its walk.
            Get<WaypointPatrol>()->SetEnabled(true);
            Get<Animator>()->Play("walk");
        }
    }

private:
    // Once it has come to a stop, so that its walk does not take over again.
    void OnFrame() override {
        Animator& animator = *Get<Animator>();
        if (wantsUp && Awake() && !animator.IsPlaying(armsUp) && animator.GetFloat(groundSpeedParameter) < 0.2f)
            animator.Play(armsUp);
    }
    bool Walking() const { return Get<NavAgent>()->IsEnabled(); }
    /// Neither carried nor put to bed.
    bool Awake() const { return !Get<BabyController>()->isBeingHeld && (seated || Walking()); }

    bool seated = false, wantsUp = false;
};

/// Tells the baby when the doll is within reach.
class WithinReach : public Component {
public:
    Ref<Toddler> baby;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) baby->DollCame();
    }
    void OnTriggerLeave(Collider& other) override {
        if (other.HasTag("Player")) baby->DollLeft();
    }
};

BabyController& AddBaby(World& world) {
    Object& baby = world.town.AddChild("Baby", site * At(babyRoute[0], 90)).SetLayer(Layer::Character);
    Animator& animator = AddFigure(baby, Figure::Baby, 2);
    baby.Add<RigidBody>().SetKinematic();
    baby.Add<Collider>(Shape::Capsule(0.22f, 0.75f), Axis::up * 0.375f);
    NavAgent& agent = baby.Add<NavAgent>();
    agent.speed = 0.7f;
    agent.radius = 0.25f;
    WaypointPatrol& patrol = baby.Add<WaypointPatrol>();
    for (const Vec3 point : babyRoute) patrol.waypoints.push_back(world.town.AddChild("BabyWay", site.Point(point)));
    BabyController& controller = baby.Add<BabyController>();
    controller.animator = animator;
    baby.Add<Appetite>();
    baby.Add<Toddler>().seat =
        world.town.AddChild("HighChairSeat", site * At(highChair + Axis::up * Furniture::highChairSeat, -90));
    return controller;
}

Template SleepingBaby() {
    return {"SleepingBaby", [](Object& sleeper) { AddFigure(sleeper, Figure::Baby, 2).SetTrigger("Sleep"); }};
}

/// A sparkle that a mission switches on half-way, to show where to go next.
Object& AddMarker(World& world, const std::string& name, Vec3 local) {
    Object& marker = world.town.AddChild(name, site.Point(local)).SetActive(false);
    AddEffect(marker, Effect::SparkleMarker);
    return marker;
}

void AddButtons(World& world, BabyController& baby, MissionManager& chain) {
    UIManager& ui = world.ui;
    PlayerInteraction& hands = *world.system.Player->Get<PlayerInteraction>();
    const Screen& controls = world.walker;
    const auto offer = [&](const std::string& name, IconArt icon, Color color) -> Button& {
        Button& button = controls.AddButton(name, icon, Slot::Action3, color);
        button.GetObject().SetActive(false);
        return button;
    };
    // The baby is hungry again a while after each meal, so that a wrong bite spoils no task; the chain's meal is
    // its step and its reward, which come once.
    ui.feedButton = offer("feedButton", Icon::Bottle, Palette::mint)
                        .OnClick([&hands, &baby, &chain, chainFed = false]() mutable {
                            const bool wasFed = baby.isFed;
                            hands.OnFeedPressed();
                            if (wasFed || !baby.isFed) return;
                            // The baby has its meal at its table, facing the doll.
                            baby.Get<Toddler>()->Seat();
                            if (!std::exchange(chainFed, true)) chain.FeedBaby();
                        })
                        .GetObject();
    ui.pickupBabyButton = offer("pickupBabyButton", Icon::Baby, Palette::pink)
                              .OnClick(hands, &PlayerInteraction::OnPickupBabyPressed)
                              .OnClick([&baby, &hands] {
                                  if (!baby.isBeingHeld) return;
                                  // In her arms the baby is no obstacle to her.
                                  baby.Get<Collider>()->SetEnabled(false);
                                  baby.GetObject().SetLocalPosition(inArms);
                                  baby.GetObject().SetLocalRotation(Yaw(inArmsYaw));
                                  baby.Get<Toddler>()->Carried();
                                  hands.animator->SetBool("HoldingBaby", true);
                              })
                              .GetObject();
    ui.putBabyToSleepButton = offer("putBabyToSleepButton", Icon::Moon, Palette::violet)
                                  .OnClick([&chain, &hands] {
                                      if (hands.currentBaby) chain.TryPutBabyToSleep(*hands.currentBaby);
                                  })
                                  .OnClick(hands, &PlayerInteraction::OnPutBabyToSleepPressed)
                                  .OnClick([&baby, &hands] {
                                      // At the chain's bedtime a sleeping baby takes the place of the one she
                                      // carried, which is put away still in her arms: her arms are empty either way.
                                      const bool replaced = !baby.GetObject().IsActive();
                                      if (baby.isBeingHeld && !replaced) return;
                                      hands.animator->SetBool("HoldingBaby", false);
                                      hands.animator->SetBool("IsPickingUp", false);
                                      if (replaced) return;
                                      baby.GetObject().SetPose(site.Point(cribBed), site.rotation * Yaw(90));
                                      baby.Get<Collider>()->SetEnabled(true);
                                  })
                                  .GetObject();
}

void AddChain(World& world, MissionManager& chain, BabyController& baby) {
    chain.babyAnimator = baby.Get<Animator>();
    chain.babySleepingPrefab = SleepingBaby();
    chain.cribPoint = world.town.AddChild("cribPoint", site * At(cribBed, 90));
    for (const char* food : {"banana", "biscut", "bread"}) chain.foodPrefabs.push_back(FoodTemplate(world, food));
    // On the tables, clear of what is on them already, and far from the feeding table.
    for (const Vec3 on : {kitchenTable + Vec3(1.62f, 0, 0), coffeeTable + Vec3(0.5f, 0, 0.2f)})
        chain.foodSpawnPoints.push_back(
            world.town.AddChild("FoodSpawn", site.Point(on + Axis::up * Furniture::tableHeight)));

    // Taking the food that it laid out is the chain's first step.
    PlayerInteraction& hands = *world.system.Player->Get<PlayerInteraction>();
    hands.pickupButton->Get<Button>()->OnClick([&hands, &chain] {
        if (hands.isHoldingObject && chain.currentFood &&
            &hands.currentInteractable->GetObject() == chain.currentFood.Get())
            chain.FoodCollected();
    });

    // Sparkles show which food the baby would like while it lies waiting; the food is kept under them.
    Object& wanted = world.town.AddChild("ChainFood");
    Object& sparkle = wanted.AddChild("WantedSparkle", Vec3(0, -0.1f, 0)).SetActive(false);
    AddEffect(sparkle, Effect::SparkleMarker);
    chain.GetObject().Add<Hooks>().afterFrame.Add([&chain, &wanted, &sparkle] {
        if (const Ref<Object> food = chain.currentFood; food && !food->Parent()) {
            wanted.SetPosition(food->Position());
            food->SetParent(wanted);
        }
        sparkle.SetActive(chain.currentFood && chain.currentFood->Parent() == Ref<Object>(wanted));
    });

    const Screen badge = world.hud.AddPlate("CompleteMission", Slot::UnderTask, Icon::Baby);
    badge.AddLabel("BabyHappy", "The baby is happy!", Slot::Middle(40, 0, 380, 70), Type::Body(40));
    offobject& timer = badge.GetObject().SetActive(false).Add<offobject>();
    timer.off = true;
    timer.time = 3;
    world.ui.CompleteMission = badge;
}

}  // namespace

void AddNursery(World& world) {
    BabyController& baby = AddBaby(world);
    Object& pickup = AddZone(baby.GetObject(), "BabyPickupZone", {}, InteractionType::BabyPickup, baby);
    pickup.Add<PlayerZone>().entered.Add(
        [&missions = world.missions, &baby] { missions.MissionCheck(baby.GetObject()); });
    pickup.Add<WithinReach>().baby = baby.Get<Toddler>();
    AddZone(world.town, "CribZone", site.Point(cribZone), InteractionType::CribSleep, baby, cribZoneRadius);
    AddZone(world.town, "FeedZone", site.Point(feedingZone), InteractionType::BabyFeed, baby, feedingZoneRadius);

    world.system.Player->Add<PlayerTrigger>();
    world.system.Player->Get<PlayerInteraction>()->foodDropPoint =
        world.town.AddChild("foodDropPoint", site.Point(feedingTable + Vec3(0.2f, 0.8f, 0)));

    MissionManager& chain = world.scene.Add("MissionManager").Add<MissionManager>();
    AddButtons(world, baby, chain);
    AddChain(world, chain, baby);
    AddMarker(world, "CribMarker", cribFront);
    AddMarker(world, "FeedMarker", feedingZone);
}
