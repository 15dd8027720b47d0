/*
 * Matches what happens in the world against the current task. Visits and finds come in through
 * MissionCheck and are judged by Satisfies, hits through ReportHit, and the two-step tasks through
 * their own checks, which record the first step in the task itself. All of them finish through
 * MissionPlay, which hands over to CompleteMission. A report that does not fit the current task is
 * dropped, not kept for later.
 */
#include "gameplay/baby/baby_controller.h"
#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/food.h"

namespace {

// Judges single-step tasks by name, tag or state. Feeding and hits fall to the default and give
// false, because they are reported by other routes.
bool Satisfies(const Object& object, int taskId) {
    const std::string& name = object.name;
    switch (taskId) {
        case Task::FindFood: return IsFoodName(name);
        case Task::FindVaseOrRemote: return name == "Vase" || name == "Remote";
        case Task::FindPantrySnack: return name == "PantrySnack";
        case Task::VisitBathtub: return name == "Bathtub";
        case Task::Hide: return name == "Chair" || name == "Hideout";
        case Task::FindBooks: return name == "BookStack";
        case Task::MakeNoise: return name == "NoiseTrigger";
        case Task::VisitCatSpot: return object.HasTag("CatTrigger");
        case Task::PutBabyToBed: return object.HasTag("Cat");
        case Task::FindBaby: {
            const Ref<BabyController> baby = object.Get<BabyController>();
            // All three must hold: a baby that is still being carried does not count as found.
            return name == "Baby" && baby && !baby->isBeingHeld;
        }
        case Task::VisitDoctor: return object.HasTag("Doctor");
        case Task::VisitChef: return object.HasTag("Chef");
        default: return false;
    }
}

}  // namespace

Task* MissionHandler::CurrentTaskWithTarget(Task::Kind kind) {
    Task* task = CurrentTask();
    // Callers may use the first entry's index without a check, but the entry itself can still be
    // an empty reference.
    return task && task->TaskID == kind && !task->MissionObject.empty() ? task : nullptr;
}

// Only the kind of hit is compared; the thrown object is used for the log alone.
void MissionHandler::ReportHit(Task::Kind kind, const Object& object) {
    const Task* task = CurrentTask();
    if (!task || task->TaskID != kind) return;
    Log().Info("Cat has been hit by thrown object: {}", object.name);
    MissionPlay(kind);
}

void MissionHandler::MissionPlay(int missionno) {
    Task* task = CurrentTask();
    // The id is checked against the current task again, so once a task is complete a late report
    // of another kind cannot finish the one that follows.
    if (!task || task->TaskID != missionno) return;
    task->isgameplay = true;
    CompleteMission();
}

void MissionHandler::MissionCheck(Object& obj) {
    const Task* task = CurrentTask();
    if (!task) return;
    // Feeding takes two steps, so it is sent to its own check before the single-step test, which
    // would refuse it.
    if (task->TaskID == Task::FeedBaby)
        CheeseFeedMission(obj);
    else if (Satisfies(obj, task->TaskID))
        MissionPlay(task->TaskID);
}

void MissionHandler::CheeseFeedMission(Object& obj) {
    Task* task = CurrentTask();
    if (!task) return;
    // A task that names its food leaves the first step to that food's own report (`CheeseMissionCheck`): counted
    // here, any other food picked up first would take the step, and the named one would find it done already.
    if (IsFoodName(obj.name) && !task->ObjectAt(0)) {
        task->pickedCheese = true;
        Log().Info("Cheese picked up for baby mission.");
    }
    // The flag may have been set by an earlier call. Picking up a food sets it, and a later report
    // of the object named "feed" completes the task; without the pickup that report does nothing.
    if (obj.name == "feed" && task->pickedCheese) {
        task->fedBaby = true;
        Log().Info("Cheese delivered to baby.");
        MissionPlay(task->TaskID);
    }
}

void MissionHandler::CheeseMissionCheck(Object& obj, std::string_view action) {
    Task* task = CurrentTaskWithTarget(Task::FeedBaby);
    // Compares the object itself, not its name, so another food of the same name does not count.
    if (!task || task->ObjectAt(0).Get() != &obj) return;

    // The order is enforced by the flag: a "feed" before the pickup matches neither branch, and
    // neither does a second "pickup".
    if (task->pickedCheese && action == "feed") {
        task->fedBaby = true;
        MissionPlay(Task::FeedBaby);
    } else if (!task->pickedCheese && action == "pickup") {
        // Replaces the text in the task itself, so each later refresh of the panel shows the
        // second step.
        task->missionTask = "Now feed the baby.";
        task->pickedCheese = true;
        Log().Info("Cheese picked. Trying to activate MissionObject[1]...");
        if (const Ref<Object> next = task->ObjectAt(1)) {
            next->SetActive(true);
            Log().Info("MissionObject[1] activated: {}", next->name);
        } else {
            Log().Warning("MissionObject[1] is missing or null!");
        }
        // Needed for the panel to show the new text, which is only copied to it there.
        UpdateMissionUI();
    }
}

void MissionHandler::BabyPickupSleepCheck(Object& obj, std::string_view action) {
    Task* task = CurrentTaskWithTarget(Task::PutBabyToBed);
    if (!task || task->ObjectAt(0).Get() != &obj) return;

    if (action == "pickup") {
        task->pickedCheese = true;
        Log().Info("Baby picked up.");
        if (const Ref<Object> next = task->ObjectAt(1)) next->SetActive(true);
    } else if (action == "sleep") {
        task->fedBaby = true;
        Log().Info("Baby put to sleep.");
        // Sleep reported before the pickup is recorded but completes nothing; after the pickup it
        // takes another sleep report to finish the task.
        if (!task->pickedCheese) return;
        Log().Info("Mission Completed: Pick up and put baby to sleep.");
        MissionPlay(Task::PutBabyToBed);
    }
}
