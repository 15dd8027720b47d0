#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "platform/core/assets.h"
#include "platform/core/object.h"

/// One of the game's scenes. Its place in the list is its index.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
    /// Slow assets that a background load makes ahead of time, one step a frame.
    std::vector<std::function<void(Assets&)>> preparation;
};

/// A scene that is loading in the background.
struct SceneLoad {
    static constexpr float ready = 0.9f;  // the progress at which it waits for `allowActivation`

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// Everything that exists right now. Loading another scene replaces all but the kept objects.
class Scene {
public:
    Scene(Engine& engine, const Clock& clock, std::vector<SceneEntry> list);
    ~Scene();

    Engine& GetEngine() const { return engine; }
    Assets& GetAssets() const;
    const std::string& Name() const { return name; }
    int Index() const { return IndexOf(name); }

    Object& Add(std::string objectName, const Transform& pose = {});
    Object& Add(std::string objectName, Vec3 position) { return Add(std::move(objectName), At(position)); }
    /// Makes a copy of a template at a world pose. It is created and enabled before this returns.
    Object& Spawn(const Template& recipe, Vec3 position = {}, Quat rotation = {}, Ref<Object> parent = {});
    /// Holds back the root objects that `build` adds until it returns, then creates and enables them together.
    void Build(const std::function<void(Scene&)>& build);
    const std::vector<Object*>& Roots() const { return roots; }

    // Searches see active objects only, in hierarchy order.

    template <class T>
    Ref<T> Find() const {
        for (const Object* root : roots)
            if (const Ref<T> found = root->active ? root->GetBelow<T>() : Ref<T>()) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const Object* root : roots)
            if (root->active) std::ranges::copy(root->GetAllBelow<T>(), std::back_inserter(found));
        return found;
    }
    std::vector<Ref<Object>> FindTagged(std::string_view tag) const;

    // The change comes at the end of the frame. An unknown scene is an error line, and this one stays.

    void Load(std::string_view sceneName);
    void Load(int index);
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view sceneName);

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    /// The running components that take part in one phase.
    struct Roster {
        std::vector<Ref<Component>> members;
        bool sorted = true;
    };
    struct PendingLoad {
        int index;
        std::shared_ptr<SceneLoad> background;
        std::size_t prepared = 0;
    };

    Object& Make(std::string objectName, Object* parent, const Transform& local, bool underConstruction);
    /// Brings components in line with their objects: every creation, then every enabling or disabling.
    static void Settle(std::span<Component* const> components);
    void Enlist(Component& component);
    void HierarchyChanged();
    void Run(Phase phase);
    void FreeDestroyed();
    void DestroyAll(bool keptToo);

    int IndexOf(std::string_view sceneName) const;
    /// Works on the pending load; true when the scene is ready to be replaced.
    bool AdvanceLoad();
    void FinishLoad();

    Engine& engine;
    Scheduler scheduler;
    std::vector<SceneEntry> list;
    std::string name;
    std::vector<Object*> roots;  // owned
    std::array<Roster, static_cast<int>(Phase::Count)> rosters;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::optional<PendingLoad> pending;
    std::uint64_t joins = 0;
    bool building = false;
};
