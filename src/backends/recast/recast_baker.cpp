/*
 * Turns triangles into a tiled Detour navigation mesh. BakeNavMesh lays a grid of tiles over the
 * bounds, and worker threads run a TileBaker on each tile, going from triangles to open space to
 * polygons to packed data. The finished tiles are then added to the mesh on the calling thread. A
 * tile that is empty or fails keeps null data and is left out. The cell size follows from the
 * clearance, so the clearance also sets how large a tile is.
 */
#include "backends/recast/recast_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <thread>

namespace {

constexpr int tileCells = 96;
// The clearance is always this many cells wide, so a clearance of 0.5 gives cells of 0.25 and
// tiles 24 across.
constexpr int clearanceCells = 2;
// Extra cells around a tile let erosion and regions at its edge take account of the geometry next
// door.
constexpr int borderCells = clearanceCells + 3;
constexpr float cellHeight = 0.1f;
// 1.6 / 0.1 gives 16 cells of headroom.
constexpr int heightCells = static_cast<int>(agentHeight / cellHeight);
constexpr int climbCells = 3;
constexpr float steepestSlope = 40;
// Isolated regions with fewer cells than this are dropped.
constexpr int smallestIslandCells = 40;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Tile {
    int x, z;
    unsigned char* data = nullptr;  // the mesh takes it over
    int size = 0;
};

class TileBaker {
public:
    TileBaker(const NavGeometry& geometry, Tile& tile) : geometry(geometry), tile(tile) {
        // Starts the field one border before the tile. With cells of 0.25, tile 1 starts (96 - 5)
        // * 0.25 = 22.75 past the bounds' minimum.
        min = geometry.bounds.min + Vec3(tile.x * tileCells - borderCells, 0, tile.z * tileCells - borderCells) * cell;
        max = {min.x + width * cell, geometry.bounds.max.y, min.z + width * cell};
    }

    void Bake() {
        if (FindOpenSpace() && TracePolygons() && polygons->npolys > 0) Pack();
    }

private:
    void Rasterise(rcHeightfield& solid) {
        for (std::size_t i = 0; i < geometry.corners.size(); i += 3) {
            const Vec3 a = geometry.corners[i], b = geometry.corners[i + 1], c = geometry.corners[i + 2];
            // The normal's direction depends on the winding, so a floor triangle wound to face
            // down is not walkable.
            const bool walkable = Normalized(glm::cross(b - a, c - a)).y > Cos(steepestSlope);
            // Steep triangles are rasterised too, as they still block the way and limit headroom.
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, 1);
        }
    }

    bool FindOpenSpace() {
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context, *solid, width, width, &min.x, &max.x, cell, cellHeight)) return false;
        Rasterise(*solid);
        // Low obstacles within climbing height become walkable first; the next filter then takes
        // away whatever lacks headroom, including those.
        rcFilterLowHangingWalkableObstacles(&context, climbCells, *solid);
        rcFilterWalkableLowHeightSpans(&context, heightCells, *solid);
        // Erosion moves the edges inwards by the clearance, so that an agent's centre can follow
        // them without touching a wall.
        return rcBuildCompactHeightfield(&context, heightCells, climbCells, *solid, *open) &&
               rcErodeWalkableArea(&context, clearanceCells, *open);
    }

    bool TracePolygons() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // Watershed regions take longer than layers, but never surround a hole, which can fail to be triangulated.
        return rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, borderCells, smallestIslandCells, 0) &&
               rcBuildContours(&context, *open, 1.1f, 48, *contours) && contours->nconts > 0 &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, 12 * cell, 0.3f, *heights);
    }

    void Pack() {
        // Detour's default filter skips polygons whose flags are all zero, which is how Recast
        // leaves them.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        // Tile edges are linked across height differences up to walkableClimb, here 2 * 3 * 0.1 =
        // 0.6. Detour's tile y is the z of this grid.
        dtNavMeshCreateParams params{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .detailMeshes = heights->meshes,
                                     .detailVerts = heights->verts,
                                     .detailVertsCount = heights->nverts,
                                     .detailTris = heights->tris,
                                     .detailTriCount = heights->ntris,
                                     .tileX = tile.x,
                                     .tileY = tile.z,
                                     .walkableHeight = agentHeight,
                                     .walkableRadius = geometry.clearance,
                                     .walkableClimb = 2 * climbCells * cellHeight,
                                     .cs = cell,
                                     .ch = cellHeight};
        // These bounds leave the border out, so neighbouring tiles meet edge to edge.
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        dtCreateNavMeshData(&params, &tile.data, &tile.size);
    }

    static constexpr int width = tileCells + 2 * borderCells;

    const NavGeometry& geometry;
    Tile& tile;
    // Reads geometry, so it has to be declared after it.
    const float cell = geometry.clearance / clearanceCells;
    Vec3 min, max;
    rcContext context{false};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

void BakeTiles(const NavGeometry& geometry, std::vector<Tile>& tiles) {
    // Hands each index to one worker, so tiles are written without a lock while the geometry is
    // only read.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the lower limit. The threads are joined when this
    // vector is destroyed, before the counter they use.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < tiles.size(); i = next++) TileBaker(geometry, tiles[i]).Bake();
        });
}

}  // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(const NavGeometry& geometry) {
    const Bounds& bounds = geometry.bounds;
    const float tileSize = tileCells * geometry.clearance / clearanceCells;
    std::vector<Tile> tiles;
    // A partly covered tile counts: an extent of 50 with tiles of 24 gives tiles at 0, 24 and 48.
    for (int z = 0; bounds.min.z + z * tileSize < bounds.max.z; ++z)
        for (int x = 0; bounds.min.x + x * tileSize < bounds.max.x; ++x) tiles.push_back({x, z});
    BakeTiles(geometry, tiles);

    auto mesh = std::make_unique<dtNavMesh>();
    const dtNavMeshParams params{{bounds.min.x, bounds.min.y, bounds.min.z},
                                 tileSize,
                                 tileSize,
                                 std::max(static_cast<int>(tiles.size()), 1),
                                 4096};
    mesh->init(&params);
    // Adding in grid order keeps the mesh independent of which worker finished first. The mesh
    // frees the data it accepts; data it refuses is still ours to free.
    for (const Tile& tile : tiles)
        if (tile.data && dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(tile.data);
    return mesh;
}
