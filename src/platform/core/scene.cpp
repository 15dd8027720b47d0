/*
 * Owns the tree of live objects and drives their components through the phases of a frame. New
 * objects go through Make; inside Build they stay inactive until the whole scene stands, then
 * Settle creates and enables their components together. Enlist puts running components on a roster
 * per phase, which Run cleans, sorts and calls. Destroyed things wait in the doomed lists until
 * FreeDestroyed, and a load request waits in `pending` until AdvanceLoad returns true and
 * FinishLoad builds the new scene.
 */
#include "platform/core/scene.h"

#include "platform/engine.h"

namespace {

void CollectTagged(const std::vector<Object*>& objects, std::string_view tag, std::vector<Ref<Object>>& found) {
    for (Object* object : objects) {
        // Skips the whole subtree too, since nothing below an inactive object can be active.
        if (!object->IsActive()) continue;
        if (object->HasTag(tag)) found.push_back(object);
        CollectTagged(object->Children(), tag, found);
    }
}

}  // namespace

Scene::Scene(Engine& engine, const Clock& clock, std::vector<SceneEntry> list)
    : engine(engine), scheduler(clock), list(std::move(list)) {}

Scene::~Scene() {
    // Goes first because destroying a waiting routine destroys its locals, which may still use the
    // objects.
    scheduler.Clear();
    for (Object* root : roots) delete root;
}

Assets& Scene::GetAssets() const { return engine.GetAssets(); }

Object& Scene::Make(std::string objectName, Object* parent, const Transform& local, bool underConstruction) {
    Object& object = *new Object(*this, std::move(objectName));
    object.local = local;
    object.underConstruction = underConstruction;
    // An object added below a destroyed parent counts as destroyed from the start.
    object.destroyed = parent && parent->destroyed;
    object.Join(parent);
    object.RefreshActive();
    return object;
}

Object& Scene::Add(std::string objectName, const Transform& pose) {
    return Make(std::move(objectName), nullptr, pose, building);
}

Object& Scene::Spawn(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    if (!recipe) throw MissingReference();
    // Starts as an inactive root, so the recipe can finish before any component is created.
    // SetParent then keeps the world pose, which makes `position` and `rotation` world values even
    // under a parent.
    Object& copy = Make(recipe.name, nullptr, {position, rotation}, true);
    recipe.build(copy);
    copy.SetParent(parent);
    // During Build the copy stays held back and is released with the rest.
    copy.underConstruction = building;
    copy.RefreshActive();
    return copy;
}

void Scene::Build(const std::function<void(Scene&)>& build) {
    building = true;
    build(*this);
    building = false;

    const std::function<void(Object&)> release = [&](Object& object) {
        object.underConstruction = false;
        for (Object* child : object.children) release(*child);
    };
    // Gathered over all roots and settled once, so that components of different roots are all
    // created before the first is enabled.
    std::vector<Component*> changed;
    for (Object* root : roots) {
        release(*root);
        root->SpreadActive(changed);
    }
    Settle(changed);
}

std::vector<Ref<Object>> Scene::FindTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    CollectTagged(roots, tag, found);
    return found;
}

void Scene::Settle(std::span<Component* const> components) {
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->MatchRunningState();
}

void Scene::Enlist(Component& component) {
    for (std::size_t phase = 0; phase < rosters.size(); ++phase) {
        // The `listed` bit keeps a component from joining a roster twice when it is switched off
        // and on between rounds.
        if (component.skipped[phase] || component.listed[phase]) continue;
        component.listed.set(phase);
        rosters[phase].members.push_back(component);
        rosters[phase].sorted = false;
    }
}

void Scene::HierarchyChanged() {
    for (Roster& roster : rosters) roster.sorted = false;
}

void Scene::Run(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    const auto start = static_cast<std::size_t>(Phase::Start);
    Roster& roster = rosters[index];

    // Also clears the `listed` bit of a component that drops out, so that Enlist can add it again.
    // Dead references must go before the sort, which dereferences every member.
    std::erase_if(roster.members, [index](const Ref<Component>& member) {
        return !member || !(member->listed[index] = member->running && !member->skipped[index]);
    });
    // Marked as sorted before the callbacks run, so a change they make to the hierarchy is seen
    // next round.
    if (!std::exchange(roster.sorted, true)) {
        const auto inOrder = [](const Ref<Component>& a, const Ref<Component>& b) {
            return a->object == b->object ? a->order < b->order : a->object->ComesBefore(*b->object);
        };
        if (!std::ranges::is_sorted(roster.members, inOrder)) std::ranges::sort(roster.members, inOrder);
    }

    // Components that join meanwhile are appended, and wait for the next round.
    const std::size_t count = roster.members.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *roster.members[i];
        if (component.running && !component.skipped[start]) {
            // Comes before the call, so OnStart is not repeated if it throws. A component that
            // missed the Start phase gets OnStart here, just before its first step or frame.
            component.Skip(Phase::Start);
            component.Guard([&] { component.OnStart(); });
        }
        // OnStart may have switched the component off.
        if (!component.running) continue;
        component.Guard([&] {
            if (phase == Phase::Step) component.OnStep();
            if (phase == Phase::Frame) component.OnFrame();
            if (phase == Phase::AfterFrame) component.OnAfterFrame();
        });
    }
    // Components spawned by an OnStart start in the same phase: with 5 members grown to 7, another
    // round takes the 2 new ones.
    if (phase == Phase::Start && roster.members.size() > count) Run(Phase::Start);
}

void Scene::FreeDestroyed() {
    // Components go before objects, while the objects that hold them still exist. The exchange
    // leaves an empty list for anything doomed meanwhile.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
        Component* component = doomed.Get();
        component->Expire();
        std::erase_if(component->object->components, [&](const auto& other) { return other.get() == component; });
    }
    for (const Ref<Object>& doomed : std::exchange(doomedObjects, {})) {
        Object* object = doomed.Get();
        if (!object) continue;  // it went with an ancestor
        std::erase(object->Siblings(), object);
        object->ExpireAll();
        delete object;
    }
}

void Scene::DestroyAll(bool keptToo) {
    // By index, because a disable callback may still add objects.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (keptToo || !roots[i]->kept) roots[i]->Destroy();
    FreeDestroyed();
}

int Scene::IndexOf(std::string_view sceneName) const {
    const auto found = std::ranges::find(list, sceneName, &SceneEntry::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Scene::Load(int index) {
    if (index < 0 || index >= std::ssize(list)) return engine.Log().Error("There is no scene number {}", index);
    // Replaces an earlier request that has not been carried out yet.
    pending = PendingLoad{index};
}

void Scene::Load(std::string_view sceneName) {
    const int index = IndexOf(sceneName);
    if (index < 0) return engine.Log().Error("There is no scene named \"{}\"", sceneName);
    Load(index);
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string_view sceneName) {
    Load(sceneName);
    auto load = std::make_shared<SceneLoad>();
    // An unknown name counts as done at once, so a caller waiting for it does not wait forever.
    load->done = IndexOf(sceneName) < 0;
    if (!load->done) pending->background = load;
    return load;
}

bool Scene::AdvanceLoad() {
    if (!pending) return false;
    SceneLoad* load = pending->background.get();
    if (!load) return true;

    const auto& steps = list[pending->index].preparation;
    if (pending->prepared < steps.size()) {
        steps[pending->prepared++](GetAssets());
        // With 3 steps, progress goes 0.225, 0.45, 0.675, and the next call sets 0.9.
        load->progress = SceneLoad::ready * pending->prepared / (steps.size() + 1);
        return false;
    }
    load->progress = SceneLoad::ready;
    return load->allowActivation;
}

void Scene::FinishLoad() {
    // Emptied before Build, so a load requested while building is kept for later.
    const PendingLoad load = *std::exchange(pending, std::nullopt);
    if (load.background) *load.background = {.progress = 1, .done = true};
    name = list[load.index].name;
    Build(list[load.index].build);
}
