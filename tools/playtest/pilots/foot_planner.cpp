/*
 * Finds a walking route with a weighted A* search over a level grid, looking up the ground of a
 * cell by physics queries when the search gets to it. Plan runs Search, which asks Survey about
 * new cells and Arrives whether it may stop, and then follows the previous links back to the
 * start. Those links point into a map local to Plan, so they must not outlive it. Shunned spots
 * are kept from one plan to the next.
 */
#include "playtest/pilots/foot_planner.h"

#include <queue>

namespace {

// Metres.
constexpr float cellSize = 0.4f;
constexpr float highestStep = 0.3f, deepestDrop = 1.2f, eyeHeight = 1.2f;
constexpr float bodyRadius = 0.33f, elbowRoom = 0.65f;
constexpr float armsLength = 0.6f;
constexpr float nearEnough = 3;  // when something, such as a table, keeps the walker from coming closer

// Added to the basic 1 a metre. A lone character standing on the spot is found by both the body
// and the elbow check, so a metre there costs 1 + 4 + 4 = 9, and a detour of less than that is
// preferred.
constexpr float crowdedToll = 4, shunnedToll = 40;
constexpr float haste = 1.3f;  // trades the shortest way for a much smaller search
constexpr int mostCells = 400'000, cellsToBetterNearEnough = 4000;

// A solid target cannot be entered, so the reach is measured from its origin past its edge:
// extents of 1 and 0.5 give 1 + 0.33 + 0.6 = 1.93 m.
float DefaultReach(const Object& target) {
    const Ref<Collider> collider = target.GetBelow<Collider>();
    if (!collider || collider->IsTrigger()) return armsLength;
    const Vec3 extents = collider->WorldBounds().Extents();
    return std::max(extents.x, extents.z) + bodyRadius + armsLength;
}

}  // namespace

// The default reach is worked out even when a distance is given, so the destination's object must
// exist here.
FootPlanner::FootPlanner(PhysicsWorld& physics, Ref<Object> walker, Destination destination)
    : physics(physics),
      walker(walker),
      destination(destination),
      reach(destination.distance.value_or(DefaultReach(*destination.object))) {}

bool FootPlanner::IsInTheWay(const Collider& collider) const {
    return !collider.IsTrigger() && collider.GetObject().GetLayer() != Layer::Foliage &&
           !collider.GetObject().IsInside(*walker);
}

// Characters and loose bodies lighter than 20 do not close a cell; they only make it dearer.
bool FootPlanner::IsWall(const Collider& collider) const {
    const Ref<RigidBody> body = collider.Body();
    const bool givesWay =
        collider.GetObject().GetLayer() == Layer::Character || (body && !body->IsKinematic() && body->mass < 20);
    return IsInTheWay(collider) && !givesWay;
}

bool FootPlanner::SeesTarget(Vec3 point) const {
    const Vec3 eye = point + Axis::up * eyeHeight;
    Vec3 way = CentreOf(*destination.object) - eye;
    // The ray never dips, so a target below eye height is looked for level, over the top of low
    // furniture.
    way.y = std::max(way.y, 0.0f);
    const auto hides = [&](const Collider& c) { return IsWall(c) && !c.GetObject().IsInside(*destination.object); };
    return IsZero(way) || !physics.Cast({eye, Normalized(way)}, 0, glm::length(way), hides);
}

// Coming from height 0, floors from -1.2 to 0.3 m are accepted, if they slope by no more than
// about 45 degrees.
std::optional<FootPlanner::Node> FootPlanner::Survey(Cell cell, float height) const {
    const Vec3 above{cell.first * cellSize, height + eyeHeight, cell.second * cellSize};
    const auto floor =
        physics.Cast({above, -Axis::up}, 0, eyeHeight + deepestDrop, [&](const Collider& c) { return IsWall(c); });
    if (!floor || floor->point.y > height + highestStep || floor->normal.y < 0.7f) return {};

    // The sphere's lowest point is a step's height above the floor, so that a kerb one can step
    // onto does not count as a wall. For the body it spans 0.3 to 0.96 m.
    const auto around = [&](float radius) {
        return physics.OverlapSphere(floor->point + Axis::up * (highestStep + radius), radius);
    };
    Node node{floor->point};
    for (const Ref<Collider>& collider : around(bodyRadius)) {
        if (IsWall(*collider)) return {};
        if (IsInTheWay(*collider)) node.toll += crowdedToll;
    }
    // Walls count here too, which keeps routes away from them where there is room.
    if (std::ranges::any_of(around(elbowRoom), [&](Ref<Collider> c) { return IsInTheWay(*c); }))
        node.toll += crowdedToll;
    for (const Vec3& spot : shunned)
        if (glm::distance(spot, node.ground) < elbowRoom) node.toll += shunnedToll;
    return node;
}

const FootPlanner::Node* FootPlanner::Search(std::map<Cell, Node>& nodes) const {
    using Candidate = std::pair<float, Cell>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    const Vec3 start = walker->Position();
    open.push({0, {std::lround(start.x / cellSize), std::lround(start.z / cellSize)}});
    // The start is not surveyed, so a walker in a tight spot can still set out.
    nodes[open.top().second] = {start};

    const auto offer = [&](Cell cell, const Node& from) {
        auto known = nodes.find(cell);
        if (known == nodes.end()) {
            // A refusal is not remembered: a neighbour at another height may still find footing in
            // the same cell.
            const std::optional<Node> footing = Survey(cell, from.ground.y);
            if (!footing) return;
            (known = nodes.emplace(cell, *footing).first)->second.cost = infinity;
        }
        Node& node = known->second;
        const float cost = from.cost + glm::distance(from.ground, node.ground) * node.toll;
        if (node.closed || cost >= node.cost || node.ground.y > from.ground.y + highestStep) return;
        node.cost = cost;
        // A std::map does not move its elements when others are added, so this pointer stays
        // valid.
        node.previous = &from;
        open.push({cost + haste * Gap(node.ground), cell});
    };

    const Node* nearest = nullptr;
    for (int budget = mostCells; budget > 0 && !open.empty(); --budget) {
        const auto [x, z] = open.top().second;
        open.pop();
        Node& node = nodes.at({x, z});
        // A cell is queued again each time a cheaper way to it turns up; the later, dearer copies
        // are dropped here.
        if (std::exchange(node.closed, true)) continue;
        if (Arrives(node.ground)) return &node;

        // Without a set distance, a cell up to 3 m beyond the reach will do if it sees the target.
        // Each closer one found starts a fresh count of 4000 candidates in which to do better.
        const float toBeat = nearest ? Gap(nearest->ground) : reach + nearEnough;
        if (!destination.distance && Gap(node.ground) < toBeat && SeesTarget(node.ground)) {
            nearest = &node;
            budget = cellsToBetterNearEnough;
        }
        for (int i = 0; i < 9; ++i) offer({x + i % 3 - 1, z + i / 3 - 1}, node);
    }
    return nearest;
}

std::deque<Vec3> FootPlanner::Plan() {
    std::map<Cell, Node> nodes;
    std::deque<Vec3> route;
    for (const Node* node = Search(nodes); node; node = node->previous) route.push_front(node->ground);
    return route;
}
