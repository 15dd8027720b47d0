#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/layer.h"

/// The recipe for an object that is made during play. `build` may switch the copy off, to have it start off.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A thing in the scene: a name, a place in the hierarchy and in space, and components.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;

    ~Object() override;

    Scene& GetScene() const { return scene; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    /// Colliders read the layer when they are switched on.
    Object& SetLayer(Layer value);
    Object& SetTag(std::string value);

    // Switching and lifetime

    /// The object's own switch.
    bool IsOn() const { return on; }
    /// On, like everything above it.
    bool IsActive() const { return active; }
    Object& SetActive(bool value);
    /// Disables everything here and below at once; references read as empty after this frame.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDestroyed() const { return destroyed; }
    /// Lets this object's whole hierarchy outlive the scene.
    void KeepAcrossScenes() { Root().kept = true; }

    // Hierarchy

    Object& AddChild(std::string childName, const Transform& local = {});
    Object& AddChild(std::string childName, Vec3 localPosition) {
        return AddChild(std::move(childName), At(localPosition));
    }
    Ref<Object> Parent() const { return parent; }
    Object& Root();
    /// Keeps the world position, rotation and scale. An empty parent makes this a root.
    void SetParent(Ref<Object> newParent);
    const std::vector<Object*>& Children() const { return children; }
    Object& Child(std::size_t index) const { return *children.at(index); }
    /// The first object of that name below this one, on or off.
    Ref<Object> FindChild(std::string_view childName) const;
    /// True for `ancestor` itself too.
    bool IsInside(const Object& ancestor) const;
    /// Hierarchy order: parents first, then children in the order they joined.
    bool ComesBefore(const Object& other) const;

    // Components

    /// On an active object the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->destroyed) return match;
        return {};
    }
    /// Here or on the nearest object above.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetAbove<T>();
    }
    /// The first one here or on an active object below.
    template <class T>
    Ref<T> GetBelow() const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Object* child : children)
            if (const Ref<T> found = child->on ? child->GetBelow<T>() : Ref<T>()) return found;
        return {};
    }
    /// Every one here and on the active objects below, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> found;
        VisitBelow([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Runs one guarded callback on each enabled component.
    template <class Call>
    void Notify(Call call) {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (Component& c = *components[i]; c.created && c.enabled && !c.destroyed) c.Guard([&] { call(c); });
    }

    // Space. Setting a value that is not finite is a fault.

    const Transform& Local() const { return local; }
    const Transform& World() const { return worldIsStale ? RefreshWorld() : world; }
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalAngles() const { return EulerAngles(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }

    void SetLocal(const Transform& value);
    void SetLocalPosition(Vec3 position) { SetLocal({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocal({local.position, rotation, local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocal({local.position, local.rotation, scale}); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Takes the world position and rotation of `other`.
    void MoveTo(const Object& other) { SetPose(other.Position(), other.Rotation()); }
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(local.rotation * turn); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

private:
    friend class Component;
    friend class Scene;

    Object(Scene& scene, std::string name) : name(std::move(name)), scene(scene) {}

    void Attach(Component* component);
    void VisitBelow(const std::function<void(Component&)>& visit) const;
    std::vector<Object*>& Siblings() const;
    void Join(Object* newParent);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void MarkDestroyed();
    void MarkMoved(bool reparented);
    const Transform& RefreshWorld() const;
    void ExpireAll();

    Scene& scene;
    Object* parent = nullptr;
    std::vector<Object*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    Transform local;
    mutable Transform world;
    std::uint64_t joinOrder = 0;  // rises from sibling to sibling
    Layer layer = Layer::Default;
    mutable bool worldIsStale = true;
    bool on = true, active = false, destroyed = false, kept = false, watched = false;
    bool underConstruction = false;  // stays inactive until it is fully built
};

template <class T>
Ref<T> Component::Get() const {
    return object->Get<T>();
}
