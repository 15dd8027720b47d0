/*
 * Keeps the tree of objects: who is whose child, which are active, where they stand and when they
 * go. Changes spread down from the object that was altered, while world poses are worked out on
 * demand from the parents above. Activity changes take two passes, first flags through the subtree
 * and then the scene's settling of the components collected. Destruction marks and queues at once,
 * and leaves deletion for later.
 */
#include "platform/core/object.h"

#include "platform/core/scene.h"

namespace {

/// Carries the timed call of `Object::DestroyAfter`.
class Fuse final : public Component {};

int Depth(const Object& object) { return object.Parent() ? 1 + Depth(*object.Parent()) : 0; }

}  // namespace

Object::~Object() {
    // A parent owns its children, so deleting an object takes its whole subtree with it.
    for (Object* child : children) delete child;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

Object& Object::SetLayer(Layer value) {
    layer = value;
    return *this;
}

Object& Object::SetTag(std::string value) {
    tag = std::move(value);
    return *this;
}

Object& Object::SetActive(bool value) {
    on = value;
    RefreshActive();
    return *this;
}

void Object::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    Scene::Settle(changed);
}

void Object::SpreadActive(std::vector<Component*>& changed) {
    // An object is active only under an active parent, so when this result is unchanged nothing
    // below needs a visit.
    const bool now = on && !destroyed && !underConstruction && (!parent || parent->active);
    if (now == active) return;
    active = now;
    for (const auto& component : components) {
        if (!active) {
            component->StopRoutines();
            // Runs while the flags are still spreading and other objects may hold their old state,
            // which is why it may do no more than reset fields.
            component->OnSwitchedOff();
        }
        changed.push_back(component.get());
    }
    for (Object* child : children) child->SpreadActive(changed);
}

void Object::Destroy() {
    if (destroyed) return;
    // Marking the subtree first makes `SpreadActive` find it inactive. This call queues just the
    // top object, as its children go with it.
    MarkDestroyed();
    scene.doomedObjects.push_back(this);
    RefreshActive();
}

void Object::MarkDestroyed() {
    destroyed = true;
    // Set directly rather than through `Component::Destroy`, so these components do not join the
    // scene's own list of doomed ones.
    for (const auto& component : components) component->destroyed = true;
    for (Object* child : children) child->MarkDestroyed();
}

void Object::DestroyAfter(float seconds) {
    // The timer belongs to a component of this object, and goes on while the object is off.
    Add<Fuse>().After(seconds, [this] { Destroy(); });
}

void Object::ExpireAll() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (Object* child : children) child->ExpireAll();
}

Object& Object::AddChild(std::string childName, const Transform& childLocal) {
    return scene.Make(std::move(childName), this, childLocal, false);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : scene.roots; }

void Object::Join(Object* newParent) {
    parent = newParent;
    // The scene-wide counter only rises, so a later sibling has the greater number; `ComesBefore`
    // relies on that.
    joinOrder = ++scene.joins;
    Siblings().push_back(this);
}

void Object::SetParent(Ref<Object> newParent) {
    if (newParent.Get() == parent || destroyed) return;
    if (newParent && newParent->IsInside(*this)) throw std::invalid_argument("an object cannot be its own ancestor");

    // Copied before the links change, so the object keeps its place in the world. Its pose is then
    // re-expressed in the new parent's frame.
    Transform pose = World();
    if (newParent) {
        const Transform& frame = newParent->World();
        pose = {frame.InversePoint(pose.position), glm::conjugate(frame.rotation) * pose.rotation,
                pose.scale / frame.scale};
    }
    // Must come before `Join`, because `Siblings` follows the current parent.
    std::erase(Siblings(), this);
    Join(newParent.Get());
    local = pose;
    scene.HierarchyChanged();
    MarkMoved(true);
    // Joining a destroyed parent destroys this object too; otherwise its activity follows the new
    // parent.
    parent && parent->destroyed ? Destroy() : RefreshActive();
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    // Searches depth first, inactive children included: a match beneath the first child wins over
    // the second child itself.
    for (Object* child : children) {
        if (child->name == childName) return child;
        if (const Ref<Object> found = child->FindChild(childName)) return found;
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

bool Object::ComesBefore(const Object& other) const {
    const Object *a = this, *b = &other;
    // The deeper object climbs until both are level: depths 3 and 1 give 2, so `a` goes up twice.
    const int deeper = Depth(*a) - Depth(*b);
    for (int i = deeper; i > 0; --i) a = a->parent;
    for (int i = deeper; i < 0; ++i) b = b->parent;
    // One contains the other, and the ancestor comes first. An object does not come before itself.
    if (a == b) return deeper < 0;
    while (a->parent != b->parent) a = a->parent, b = b->parent;
    return a->joinOrder < b->joinOrder;
}

void Object::Attach(Component* component) {
    component->object = this;
    // Counting on from the last order, not from the number of components, keeps orders rising
    // after a removal.
    component->order = components.empty() ? 0 : components.back()->order + 1;
    // A component added to a destroyed object starts out destroyed, so it is never created or run.
    component->destroyed = destroyed;
    components.emplace_back(component);
    Scene::Settle({&component, 1});
}

void Object::VisitBelow(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components)
        if (!component->destroyed) visit(*component);
    for (const Object* child : children)
        if (child->on) child->VisitBelow(visit);
}

void Object::SetLocal(const Transform& value) {
    // A bad number in any part survives the sum or dot product. Throwing before the assignment
    // leaves the old pose intact.
    if (!IsFinite(value.position + value.scale) || !std::isfinite(glm::dot(value.rotation, value.rotation)))
        throw std::domain_error("non-finite pose for \"" + name + "\"");
    local = {value.position, glm::normalize(value.rotation), value.scale};
    MarkMoved(false);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->World().InversePoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    const Transform frame = parent ? parent->World() : Transform{};
    // Setting both parts together tells watchers of one move instead of two.
    SetLocal({frame.InversePoint(position), glm::conjugate(frame.rotation) * rotation, local.scale});
}

void Object::MarkMoved(bool reparented) {
    // Set before the children are visited, since a child's `OnMoved` may ask for a world pose that
    // is built from this one.
    worldIsStale = true;
    for (Object* child : children) child->MarkMoved(reparented);
    if (!watched) return;
    for (const auto& component : components) {
        if (!component->watchesTransform || !component->running) continue;
        if (reparented) component->OnReparented();
        component->OnMoved();
    }
}

const Transform& Object::RefreshWorld() const {
    // Asking the parent for its world pose brings stale ancestors up to date first.
    world = parent ? parent->World() * local : local;
    worldIsStale = false;
    return world;
}
