/*
 * Turns a fixed table of missions into the handler's tasks and builds the banner that shows them.
 * Each row names its targets as text, and the names are looked up in the town when AddMissions
 * runs. The town's objects, the nursery's baby and markers among them, must therefore exist by
 * then. The handler is given its labels, gauge, effects and camera here, and does the rest itself.
 */
#include "gameplay/missions/mission_handler.h"
#include "gameplay/world/systemmanager.h"
#include "platform/ui/off_screen_indicator.h"
#include "scenes/world/world.h"

namespace {

struct Mission {
    Task::Kind kind;
    const char* text;
    int reward;
    const char* target;             // the name of an object in the town
    const char* halfway = nullptr;  // one to show once the first of two steps is done
};

// Tasks are added to the handler in this order. Rows that leave out the last member get a null
// halfway, and so a single target.
constexpr Mission missionList[] = {
    {Task::VisitChef, "Say hello to the Chef at the café", 10, "ChefGreeting"},
    {Task::FindFood, "Look at the apple, tap the hand", 10, "apple"},
    {Task::VisitCatSpot, "Find the Cat's basket in the park", 10, "CatBasket"},
    {Task::VisitDoctor, "Visit the Doctor at the clinic", 10, "DoctorGreeting"},
    {Task::MakeNoise, "Go home and play the piano", 15, "NoiseTrigger"},
    {Task::FindVaseOrRemote, "Look at the vase, tap the hand", 15, "Vase"},
    {Task::VisitBathtub, "Bath time! Find the bathtub", 15, "Bathtub"},
    {Task::FindPantrySnack, "Sneak the sweet jar from the pantry", 20, "PantrySnack"},
    {Task::Hide, "Hide and seek! Run to the play tent", 20, "Hideout"},
    {Task::FindBooks, "Look at the books, tap the hand", 20, "BookStack"},
    {Task::FindBaby, "Find the baby in the nursery", 15, "Baby"},
    {Task::FeedBaby, "Look at the cheese, tap the hand", 25, "cheese", "FeedMarker"},
    {Task::PutBabyToBed, "Pick up the baby and put it to bed", 25, "Baby", "CribMarker"},
    {Task::HitCat, "Throw a toy at the Cat, then run!", 30, "Cat"},
    {Task::HitChef, "Throw something at the Chef", 40, "Chef"},
    {Task::HitDoctor, "Throw something at the Doctor", 50, "Doctor"},
};

void AddTaskBanner(World& world) {
    MissionHandler& missions = world.missions;
    // The words lie outside the panel, which goes away when every task is done.
    const Screen banner = world.hud.AddPlate("TaskBanner", Slot::Task);
    missions.missionText = banner.AddLabel("missionText", "", Slot::Middle(30, 0, 760, 100), Type::Body(46));

    const Screen panel = world.hud.AddGroup("TaskPanel", Slot::Task);
    missions.TaskPanel = panel;
    missions.TaskFlower = panel.AddIcon("TaskFlower", Icon::Flower, Slot::Middle(-415, 0, 125)).GetObject();
    const Screen progress = panel.AddGroup("TaskHighlight", Slot::Middle(0, -98, 560, 60));
    missions.TaskHighlight = progress;
    missions.missionnumber =
        progress.AddLabel("missionnumber", "", Slot::Middle(-175, 0, 220, 60), Type::Headline(42, Palette::butter));
    // The range follows the table's length, so adding or removing a row needs no change here.
    missions.rankslider =
        progress.AddGauge("rankslider", Slot::Middle(110, 0, 330, 38)).SetRange(0, std::size(missionList));
}

}  // namespace

void AddMissions(World& world) {
    MissionHandler& missions = world.missions;
    for (const auto& [kind, text, reward, target, halfway] : missionList) {
        // The lookup is dereferenced at once, so a misspelt target has no task to fall back on:
        // every name must match an object in the town. PutBabyToBed, for example, starts with Baby
        // and gets CribMarker as its second object below.
        Task& task = missions.missions.emplace_back(Task{kind, target, text, reward, {*world.town.FindChild(target)}});
        // This has to happen before the next emplace_back, which may move the tasks and leave the
        // reference dangling.
        if (halfway) task.MissionObject.push_back(*world.town.FindChild(halfway));
    }

    AddTaskBanner(world);
    // These are taken from the system as it stands now, so it must have its effects and camera
    // before AddMissions is called.
    missions.CompleteParticle = world.system.CompleteParticle;
    missions.CoinParticle = world.system.CoinParticle;
    missions.TargetCamera = world.system.PlayerCamera;
    missions.TargetIndicator = world.markers.AddIndicator("TargetIndicator").GetObject();
}
