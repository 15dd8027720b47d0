/*
 * Gathers the town's fixed pieces and turns them into few meshes and colliders. Place, Pave,
 * AddPath and the others add to shared builders and lists and mark ground as taken, which IsFree
 * then reads. Bake makes meshes of what has been gathered so far, so it comes after the last piece
 * is laid, and Baked::AddTo builds the objects of a scene from the result. AddModelObject is the
 * other way in: it makes a separate object from a model, for things that move or are hidden on
 * their own.
 */
#include "scenes/town/scenery.h"

#include <unordered_map>

#include "art/lettering.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"

namespace {

constexpr float areaSize = 18, groundAreaSize = 60;
constexpr float detailDistance = 26;
/// Beyond this the streets and houses are left to the haze; low quality levels and low flight shorten it.
constexpr float horizonDistance = 300;
// The height between ground sheets; sheets at one height would flicker where they overlap.
constexpr float layerThickness = 0.008f;

// The half puts cell 0 astride the origin: with a size of 18 it runs from -9 to 9, so x = 10 falls
// in cell 1 and x = -10 in cell -1. Rounding down, not towards zero, keeps the cells below zero
// equally wide.
std::pair<int, int> CellOf(Vec3 position, float size) {
    return {static_cast<int>(std::floor(position.x / size + 0.5f)),
            static_cast<int>(std::floor(position.z / size + 0.5f))};
}

MeshPtr Share(MeshBuilder& builder) { return std::make_shared<Mesh>(builder.Build()); }

/// Deals the triangles of a large mesh out by area, so that what is behind the camera can be skipped.
std::vector<MeshPtr> SplitByArea(const Mesh& whole) {
    struct Part {
        MeshPtr mesh = std::make_shared<Mesh>();
        // From a vertex's number in the whole mesh to its number in this part.
        std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    };
    std::map<std::pair<int, int>, Part> parts;
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        // The first corner decides for the whole triangle, so a part may reach over its cell's
        // edge but no triangle is cut or lost.
        Vec3 at = whole.vertices[whole.indices[first]].position;
        // At 120 m either way the cells run from -2 to 2, so there are at most 25 parts.
        at = glm::clamp(at, Vec3(-groundAreaSize * 2), Vec3(groundAreaSize * 2));  // the outskirts join the last ring
        Part& part = parts[CellOf(at, groundAreaSize)];
        for (const std::uint32_t index : std::span(whole.indices).subspan(first, 3)) {
            // The size is read before the vertex is pushed, so it is the number the new vertex
            // will get. A vertex met again within the part is reused; one used by two parts is
            // copied into both.
            const auto [entry, isNew] = part.renumbered.try_emplace(index, part.mesh->vertices.size());
            if (isNew) part.mesh->vertices.push_back(whole.vertices[index]);
            part.mesh->indices.push_back(entry->second);
        }
    }
    std::vector<MeshPtr> meshes;
    for (auto& [cell, part] : parts) meshes.emplace_back(part.mesh)->Commit();
    return meshes;
}

void AddSolids(Object& parent, const std::vector<Model::Solid>& solids, Layer layer) {
    for (const auto& [pose, round] : solids) {
        // The scale holds the solid's measures and goes into the shape, so just position and
        // rotation are passed on; with the scale on the object too it could count twice. A post's
        // capsule is lengthened by one diameter and lowered by half of that, which leaves its top
        // where it was.
        Object& solid = parent.AddChild("Solid", {pose.position, pose.rotation}).SetLayer(layer).SetTag("Ground");
        // A post's capsule reaches below the ground, so that nobody rides up or is pressed down by its round end.
        if (round)
            solid.Add<Collider>(Shape::Capsule(pose.scale.x / 2, pose.scale.y + pose.scale.x),
                                Axis::up * (-pose.scale.x / 2));
        else
            solid.Add<Collider>(Shape::Box(pose.scale));
    }
}

// Leaves get their own layer and no Ground tag, and their capsules are not lengthened as those of
// posts are.
void AddFoliage(Object& parent, const std::vector<Model::Solid>& foliage) {
    for (const Model::Solid& leaves : foliage)
        parent.AddChild("Foliage", {leaves.pose.position, leaves.pose.rotation})
            .SetLayer(Layer::Foliage)
            .Add<Collider>(leaves.round ? Shape::Capsule(leaves.pose.scale.x / 2, leaves.pose.scale.y)
                                        : Shape::Box(leaves.pose.scale));
}

}  // namespace

// The whole model goes into the cell that holds its pose, even where it sticks out. The body is
// put in both meshes, the detail in the near one and the distant part in the far one, so a shape
// meant for all distances belongs in the body.
void Scenery::Place(const Model& model, const Transform& pose) {
    Area& area = areas[CellOf(pose.position, areaSize)];
    area.near.Add(model.body).Place(pose);
    area.near.Add(model.detail).Place(pose);
    area.far.Add(model.body).Place(pose);
    area.far.Add(model.distant).Place(pose);
    for (const Model::Solid& solid : model.solids) {
        solids.push_back({pose * solid.pose, solid.round});
        // A solid is a unit cube stretched by its pose, so the cube's transformed bounds are the
        // ground it covers. Foliage is not reserved, so one can stand under leaves.
        Reserve(Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(solids.back().pose));
    }
    for (const Model::Solid& leaves : model.foliage) foliage.push_back({pose * leaves.pose, leaves.round});
    if (model.footprint > 0) {
        // A disc that fades from 0.4 in the middle to nothing at the rim. The middle is known by
        // its position being zero, so the colours must be set before Place moves it.
        shade.Lathe({{model.footprint, 0.05f}, {0, 0.05f}}, 8)
            .Each([](Vertex& vertex) { vertex.color = Color::Hex(0x1f4a55, IsZero(Flat(vertex.position)) ? 0.4f : 0); })
            .Place(pose);
    }
}

void Scenery::Run(Model (*make)(float), Vec3 from, Vec3 to) {
    // The maker's model is centred and runs along its x axis, while a heading is measured from z,
    // hence the midpoint and the 90 degrees. A run towards +x has heading 90 and is not turned at
    // all.
    Place(make(glm::distance(from, to)), (from + to) / 2.0f, Heading(to - from) - 90);
}

void Scenery::AddSign(std::string_view text, const Transform& pose, Vec2 size, Color board, bool readFromBehind) {
    Model sign;
    sign.body.Extrude(Outline::RoundedRectangle(size + 0.16f, size.y * 0.4f, 2), 0.1f).Paint(Palette::white);
    sign.body.Extrude(Outline::RoundedRectangle(size, size.y * 0.33f, 2), 0.16f).Paint(board);
    Place(sign, pose);
    // The board is 0.16 m thick, so its face is at -0.08 and the text floats 0.02 m before it. The
    // move comes before the turn, which swings the second text round to the back.
    for (int face = 0; face < (readFromBehind ? 2 : 1); ++face)
        letters.Add(Lettering(assets, text, size.y * 0.52f, Palette::white, size.x * 0.85f))
            .Move(0, 0, -0.1f)
            .Turn(0, face * 180.0f, 0)
            .Place(pose);
}

void Scenery::AddSignpost(Vec3 foot, const std::vector<std::pair<const char*, float>>& arms) {
    constexpr Color colors[] = {Palette::pink, Palette::blue, Palette::orange, Palette::violet};
    Model post;
    post.body.Cylinder(0.08f, 3.5f, 6).Paint(Palette::white).Crease();
    post.body.Sphere(0.16f, 6).Move(0, 3.55f, 0).Paint(Palette::gold, 0.7f);
    for (std::size_t i = 0; i < arms.size(); ++i) {
        // Arms hang 0.5 m apart from 3.15 m downwards, so a long list would run into the ground.
        const Transform arm = At(Axis::up * (3.15f - i * 0.5f), arms[i].second - 90);
        post.body.Extrude({{0, -0.2f}, {1.5f, -0.2f}, {1.8f, 0}, {1.5f, 0.2f}, {0, 0.2f}}, 0.08f)
            .Place(arm)
            .Paint(colors[i % std::size(colors)]);
        // The second move comes after the turn, so both texts end up at 0.83 m along the arm;
        // before it, the rear one would land on the far side of the post. The letters bypass
        // Place, so the foot is added here by hand.
        for (const float side : {0, 180})
            letters.Add(Lettering(assets, arms[i].first, 0.21f, Palette::white, 1.3f))
                .Move(0, 0, -0.055f)
                .Turn(0, side, 0)
                .Move(0.83f, 0, 0)
                .Place(At(foot) * arm);
    }
    post.AddPost({}, 0.12f, 3.5f);
    Place(post, foot);
}

void Scenery::Pave(const std::vector<Vec2>& outline, Vec3 centre, Color color, int layer) {
    // Measured after the move, so the ground reserved is where the sheet lies, not where it was
    // drawn.
    Reserve(ground.Patch(outline).Move(centre + Axis::up * (layer * layerThickness)).Paint(color).Measure());
}

// Needs at least two points. The strip is closed when the first and last are equal.
void Scenery::PaveStrip(const std::vector<Vec3>& middle, float width, Color color, int layer) {
    const int last = static_cast<int>(middle.size()) - 1;
    const bool closed = middle.front() == middle.back();
    ground
        .Surface(1, last,
                 [&](float u, float v) {
                     const int i = static_cast<int>(std::lround(v * last));
                     // The direction at a point is taken from its neighbours on both sides. On a
                     // closed line the end points are one place, so their neighbours are looked up
                     // past the copy; both rows then come out alike and the seam shuts. On an open
                     // line the end stands in for the neighbour it lacks.
                     const Vec3 before = middle[i > 0    ? i - 1
                                                : closed ? last - 1
                                                         : 0],
                                after = middle[i < last ? i + 1
                                               : closed ? 1
                                                        : last];
                     return middle[i] + Normalized(glm::cross(Axis::up, after - before)) * ((u - 0.5f) * width) +
                            Axis::up * (layer * layerThickness);
                 })
        .Paint(color);
    const Vec3 reach(width * 0.4f);
    for (int i = 0; i < last; ++i) {
        // Samples 2 m apart: a piece of 5 m is reserved at t = 0, 0.4 and 0.8, and the next piece
        // begins at its end. Many small boxes follow a slanting or bent strip, where one large box
        // would take the ground beside it.
        const float step = 2 / glm::distance(middle[i], middle[i + 1]);
        for (float t = 0; t <= 1; t += step)
            Reserve(Bounds{Lerp(middle[i], middle[i + 1], t) - reach, Lerp(middle[i], middle[i + 1], t) + reach});
    }
}

void Scenery::AddPath(const std::vector<Vec3>& points, float width) {
    const std::vector<Vec3> middle = Outline::Spline(points, 5);
    PaveStrip(middle, width + 0.6f, Palette::white, 1);
    PaveStrip(middle, width, Palette::sand, 2);

    // Seeded by the number of points, so a path looks the same each time it is laid.
    Random random(points.size());
    for (std::size_t i = 1; i < middle.size(); ++i) {
        const Vec3 along = middle[i] - middle[i - 1], across = Normalized(glm::cross(Axis::up, along));
        for (float t = 0; t < 1; t += 1.1f / glm::length(along)) {
            // Stones are 0.6 m wide and keep 0.15 m from the sand's edge: with a width of 2.2 they
            // lie up to 0.65 m off the middle and reach 0.95 of 1.1 m.
            const Vec3 at = middle[i - 1] + along * t + across * (random.Range(-0.5f, 0.5f) * (width - 0.9f));
            ground.Patch(Outline::RoundedRectangle({0.6f, 0.4f}, 0.11f, 1))
                .Turn(0, Heading(along), 0)
                .Move(at + Axis::up * (3 * layerThickness))
                .Paint(Lerp(Palette::peach, Palette::cream, random.Value()));
        }
    }
}

void Scenery::Tile(const TownPlan::Plot& plot, float tileSize, Color first, Color second, float height) {
    // The tile size is a wish: the count is rounded and the tiles are stretched to fill the plot.
    // 10 by 7.5 m with tiles of 2 m gives 5 by 4 tiles of 2 by 1.875 m.
    const glm::ivec2 count(glm::round(plot.Size() / tileSize));
    const Vec2 size = plot.Size() / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 centre = plot.min + size * (Vec2(column, row) + 0.5f);
            ground.Patch(Outline::Rectangle(size))
                .Move(centre.x, height, centre.y)
                .Paint((row + column) % 2 ? first : second);
        }
    }
    Reserve(plot);
}

void Scenery::Reserve(const TownPlan::Plot& plot) {
    // Cells are whole metres with both ends included, so -0.4 to 1.6 takes 0, 1 and 2, and even a
    // tiny plot takes one cell. Reserving a cell twice does no harm.
    const glm::ivec2 min(glm::round(plot.min)), max(glm::round(plot.max));
    for (int x = min.x; x <= max.x; ++x)
        for (int z = min.y; z <= max.y; ++z) taken.emplace(x, z);
}

// Tests a square of cells, not a circle: with radius 1 round (3, 3) a taken cell at (4, 4) counts,
// though it is 1.4 m off. Cells are sorted by x and then z, so one lookup in each column finds the
// first taken cell from min.z on; the upper comparison rejects one that lies beyond max.z or in a
// later column.
bool Scenery::IsFree(Vec3 position, float radius) const {
    const glm::ivec3 min(glm::round(position - radius)), max(glm::round(position + radius));
    for (int x = min.x; x <= max.x; ++x)
        if (const auto next = taken.lower_bound({x, min.z}); next != taken.end() && *next <= Cell(x, max.z))
            return false;
    return true;
}

Scenery::Baked Scenery::Bake() {
    // The lists are copied and the meshes shared by pointer, so the result can be added to a scene
    // without the Scenery that made it.
    Baked baked{.ground = SplitByArea(ground.Build()),
                .shade = Share(shade),
                .letters = Share(letters),
                .terrain = Share(terrain),
                .solids = solids,
                .barriers = barriers,
                .foliage = foliage};
    for (auto& [cell, area] : areas) baked.areas.push_back({Share(area.near), Share(area.far)});
    return baked;
}

void Scenery::Baked::AddTo(Scene& scene) const {
    Object& root = scene.Add("Scenery");
    for (const Area& area : areas) {
        MeshRenderer& renderer = root.AddChild("Area").Add<MeshRenderer>(area.near);
        // Up to detailDistance the near mesh is drawn, then the far one, and nothing past
        // horizonDistance.
        renderer.farMesh = area.far;
        renderer.shadowMesh = area.far;  // the details' own shadows are too small to see
        renderer.farDistance = detailDistance;
        renderer.drawDistance = horizonDistance;
    }
    for (const MeshPtr& mesh : ground) root.AddChild("Ground").Add<MeshRenderer>(mesh).castsShadow = false;

    // The shade discs fade through the alpha of their vertices, so they need a blended material,
    // and one without light, which would brighten them.
    const MaterialPtr seeThrough =
        scene.GetAssets().Get("shade", [] { return Material{.blend = Blend::Alpha, .lit = false}; });
    root.AddChild("Shade").Add<MeshRenderer>(shade, seeThrough).castsShadow = false;

    root.AddChild("Letters").Add<MeshRenderer>(letters, LetteringMaterial(scene.GetAssets())).castsShadow = false;

    AddSolids(root, solids, Layer::Default);
    AddSolids(root, barriers, Layer::Barrier);
    AddFoliage(root, foliage);
    // Gives the terrain a collider and no renderer.
    root.AddChild("Terrain").SetTag("Ground").Add<Collider>(Shape::Triangles(terrain));
}

namespace {

struct ModelMeshes {
    MeshPtr near, far;
    std::vector<Model::Solid> solids, foliage;
    float footprint = 0;
};

// The same split into near and far as in Scenery::Place, but in the model's own coordinates, so
// that one pair of meshes serves at many poses.
ModelMeshes MakeModelMeshes(const Model& model) {
    MeshBuilder near, far;
    near.Add(model.body);
    near.Add(model.detail);
    far.Add(model.body);
    far.Add(model.distant);
    return {Share(near), Share(far), model.solids, model.foliage, model.footprint};
}

}  // namespace

Object& AddModelObject(Object& parent, const std::string& name, Model (*make)(), const Transform& pose) {
    // The meshes are asked for by name, so two different makers must not share one.
    const auto meshes = parent.GetScene().GetAssets().Get("model " + name, [make] { return MakeModelMeshes(make()); });
    Object& object = parent.AddChild(name, pose);
    MeshRenderer& renderer = object.Add<MeshRenderer>(meshes->near);
    renderer.farMesh = meshes->far;
    renderer.shadowMesh = meshes->far;
    renderer.farDistance = detailDistance;
    // A blob in place of the baked shade disc, which could not follow the object.
    renderer.blobRadius = meshes->footprint;
    // The solids become children of the object and move with it. No ground is reserved, so IsFree
    // knows nothing of such objects.
    AddSolids(object, meshes->solids, Layer::Default);
    AddFoliage(object, meshes->foliage);
    return object;
}
