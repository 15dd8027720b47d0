#pragma once

#include <map>
#include <set>

#include "art/model.h"
#include "platform/core/scene.h"
#include "scenes/town/town_plan.h"

/// Everything that stands still, merged by area into a few meshes. It is described once and kept, so that
/// loading the scene again only has to add the objects.
class Scenery {
public:
    struct Baked;

    explicit Scenery(Assets& assets) : assets(assets) {}

    void Place(const Model& model, const Transform& pose);
    void Place(const Model& model, Vec3 position, float yaw = 0) { Place(model, At(position, yaw)); }
    /// Stretches `make(length)` from one point to another.
    void Run(Model (*make)(float), Vec3 from, Vec3 to);
    /// A name board, centred on `pose` and read from its front (its -z side), and from behind too over a way that is
    /// walked both ways.
    void AddSign(std::string_view text, const Transform& pose, Vec2 size, Color board, bool readFromBehind = false);
    /// A finger post; each arm is a name and the heading it points in.
    void AddSignpost(Vec3 foot, const std::vector<std::pair<const char*, float>>& arms);
    /// Solid, but drawn by the ground.
    void AddFloor(Vec3 centre, Vec3 size) { solids.push_back({{centre, {}, size}}); }
    /// Solid, and not drawn at all.
    void AddBarrier(Vec3 centre, Vec3 size) { barriers.push_back({{centre, {}, size}}); }
    /// Solid in the shape of its triangles, but drawn by the ground.
    MeshBuilder& Terrain() { return terrain; }

    /// For what lies flat and casts no shadow.
    MeshBuilder& Ground() { return ground; }
    /// Paves an (x, z) outline about `centre`. A higher `layer` lies on top of a lower one.
    void Pave(const std::vector<Vec2>& outline, Vec3 centre, Color color, int layer);
    void PaveStrip(const std::vector<Vec3>& middle, float width, Color color, int layer);
    /// A footpath with a pale edge and cobbles, curving through `points`.
    void AddPath(const std::vector<Vec3>& points, float width = 3.6f);
    /// Square tiles in two colours.
    void Tile(const TownPlan::Plot& plot, float tileSize, Color first, Color second, float height);

    /// Keeps wild plants off a plot. Whatever is placed or paved keeps them off by itself.
    void Reserve(const TownPlan::Plot& plot);
    bool IsFree(Vec3 position, float radius) const;

    Baked Bake();

private:
    using Cell = std::pair<int, int>;
    struct Area {
        MeshBuilder near, far;
    };

    void Reserve(const Bounds& bounds) {
        Reserve(TownPlan::Plot{{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}});
    }

    Assets& assets;
    std::map<Cell, Area> areas;
    MeshBuilder ground, shade, letters, terrain;
    std::vector<Model::Solid> solids, barriers, foliage;
    std::set<Cell> taken;  // square metres
};

struct Scenery::Baked {
    struct Area {
        MeshPtr near, far;
    };

    std::vector<Area> areas;
    std::vector<MeshPtr> ground;
    MeshPtr shade, letters, terrain;
    std::vector<Model::Solid> solids, barriers, foliage;

    void AddTo(Scene& scene) const;
};

/// A model standing as an object of its own, apart from the merged scenery, so that it can be switched on and off.
/// Its meshes are made once and kept under `name`.
Object& AddModelObject(Object& parent, const std::string& name, Model (*make)(), const Transform& pose);
