/*
 * Runs agents on a baked mesh with Detour's crowd. DetourCrowd owns the mesh, a query and the
 * crowd, and Join gives out a DetourMember that refers to one agent slot. Members plan their own
 * paths with the shared query and write the result straight into the agent, and Update then moves
 * the agents along. The members hold references into the crowd, so it has to outlive them.
 */
#include "backends/recast/recast_navigation.h"

#include <DetourCrowd.h>

#include <array>
#include <optional>
#include <span>

#include "backends/recast/recast_baker.h"

namespace {

constexpr int mostAgents = 64;
constexpr int longestPath = 255;  // polygons; what a crowd's corridor holds
// The crowd is set up for agents up to this radius, so Steer caps larger ones.
constexpr float widestRadius = 2;

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

struct MeshPoint {
    // Zero means that no polygon was found.
    dtPolyRef polygon = 0;
    Vec3 position;
};

class DetourCrowd final : public Crowd {
public:
    explicit DetourCrowd(const NavGeometry& geometry) : mesh(BakeNavMesh(geometry)) {
        query.init(mesh.get(), 4096);
        crowd.init(mostAgents, widestRadius, mesh.get());
    }

    std::unique_ptr<CrowdMember> Join(Vec3 position) override;
    void Update(float seconds) override { crowd.update(seconds, nullptr); }

private:
    friend class DetourMember;

    std::optional<MeshPoint> Nearest(Vec3 point) const {
        // Tries a small box first and widens it only on a miss: a point 5 above the floor is out
        // of the first box's reach of 2 but within the second's 8. Nothing is returned if even the
        // last box is empty.
        for (const Vec3 reach : {Vec3(1, 2, 1), Vec3(8), Vec3(2000)}) {
            MeshPoint found;
            query.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
            if (found.polygon) return found;
        }
        return {};
    }

    /// After a search that failed, and so visited everywhere it could reach: the point of that nearest to `point`.
    std::optional<MeshPoint> NearestVisited(Vec3 point) const {
        for (const Vec3 reach : {Vec3(4), Vec3(16)}) {
            std::array<dtPolyRef, 512> polygons;
            int count = 0;
            query.queryPolygons(&point.x, &reach.x, &filter, polygons.data(), &count, polygons.size());
            std::optional<MeshPoint> best;
            for (const dtPolyRef polygon : std::span(polygons).first(count)) {
                // The closed list belongs to the query's latest path search, so no other search
                // may run between the failed one and this call.
                if (!query.isInClosedList(polygon)) continue;
                MeshPoint found{polygon};
                query.closestPointOnPoly(polygon, &point.x, &found.position.x, nullptr);
                if (!best || glm::distance(found.position, point) < glm::distance(best->position, point)) best = found;
            }
            if (best) return best;
        }
        return {};
    }

    // Declared before the query and the crowd, which point to it, so that it is destroyed after
    // them.
    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
};

class DetourMember final : public CrowdMember {
public:
    // The crowd keeps its agents in a fixed array, so this reference stays valid until the crowd
    // goes.
    DetourMember(DetourCrowd& home, int index) : home(home), index(index), agent(*home.crowd.getEditableAgent(index)) {}
    ~DetourMember() override { home.crowd.removeAgent(index); }

    void Steer(const Steering& steering) override {
        dtCrowdAgentParams& params = agent.params;
        params.maxSpeed = steering.speed;
        params.maxAcceleration = steering.acceleration;
        params.radius = std::min(steering.radius, widestRadius);
        params.collisionQueryRange = params.radius * 6;
        params.pathOptimizationRange = 20;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
        // The neighbours were counted in the last Update, so Steer has to run again for a change
        // in them to matter. With nobody near, the costly avoidance step is skipped.
        if (steering.avoidsOthers && agent.nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // Clearing the velocity stops the agent at once instead of braking at its acceleration
        // limit.
        if (steering.speed == 0) StandStill();
    }

    // The crowd's own planner takes several frames, and starts again at every new request.
    void Plan(Vec3 destination) override {
        std::optional<MeshPoint> goal = home.Nearest(destination);
        std::array<dtPolyRef, longestPath> path;
        int length = 0;
        const auto findPath = [&] {
            home.query.findPath(agent.corridor.getFirstPoly(), goal->polygon, agent.npos, &goal->position.x,
                                &home.filter, path.data(), &length, longestPath);
        };
        if (goal) findPath();
        if (length == 0) return Halt();
        // The search gave a partial path. A second search heads for the visited point nearest to
        // the destination, since the first one's end need not be that close.
        if (path[length - 1] != goal->polygon) {
            if (const std::optional<MeshPoint> reachable = home.NearestVisited(destination)) {
                goal = reachable;
                findPath();
            }
        }

        // The path can still stop short of the goal, for instance at 255 polygons, so the target
        // is moved onto its last polygon. The crowd would plan again if targetRef and the
        // corridor's end differed.
        agent.targetRef = path[length - 1];
        home.query.closestPointOnPoly(agent.targetRef, &goal->position.x, agent.targetPos, nullptr);
        agent.corridor.setCorridor(agent.targetPos, path.data(), length);
        // Marks the path as ready, so that the crowd follows it without using its own planner.
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    }

    void Halt() override {
        home.crowd.resetMoveTarget(index);
        StandStill();
    }

    void Nudge(Vec3 offset) override {
        // Only the position moves here; the next Update brings it back onto the mesh through the
        // corridor.
        for (int axis = 0; axis < 3; ++axis) agent.npos[axis] += offset[axis];
    }

    Vec3 Position() const override { return ToVec3(agent.npos); }
    Vec3 Velocity() const override { return ToVec3(agent.vel); }

    // Adds up the straight stretches between the path's corners, the first of which is the agent's
    // own position. Corners (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7. Past 64 corners the
    // rest is not counted.
    float RemainingDistance() const override {
        if (agent.targetState == DT_CROWDAGENT_TARGET_NONE) return 0;
        constexpr int mostCorners = 64;
        float corners[mostCorners][3];
        int count = 0;
        home.query.findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                    agent.corridor.getPathCount(), corners[0], nullptr, nullptr, &count, mostCorners);
        float distance = 0;
        for (int i = 1; i < count; ++i) distance += glm::length(Flat(ToVec3(corners[i]) - ToVec3(corners[i - 1])));
        return distance;
    }

private:
    void StandStill() { std::ranges::fill(agent.vel, 0.0f); }

    DetourCrowd& home;
    int index;
    dtCrowdAgent& agent;
};

// Null when no mesh is near enough or all 64 places are taken. Speed and radius start at zero, so
// the member stays put until Steer sets them.
std::unique_ptr<CrowdMember> DetourCrowd::Join(Vec3 position) {
    const std::optional<MeshPoint> start = Nearest(position);
    const dtCrowdAgentParams params{.height = agentHeight};
    const int index = start ? crowd.addAgent(&start->position.x, &params) : -1;
    return index < 0 ? nullptr : std::make_unique<DetourMember>(*this, index);
}

class RecastNavigation final : public NavigationBackend {
public:
    std::unique_ptr<Crowd> Bake(const NavGeometry& geometry) override {
        return std::make_unique<DetourCrowd>(geometry);
    }
};

}  // namespace

std::unique_ptr<NavigationBackend> MakeRecastNavigation() { return std::make_unique<RecastNavigation>(); }
