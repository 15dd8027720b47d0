/*
 * Answers casts and overlaps, and runs the physics step. Both first call Refresh, so that the
 * backend sees what components have changed. A step then pushes the bodies, solves them, sweeps
 * the fast ones and looks for overlaps. Solver contacts, overlaps and crossings all gather in
 * `touches`, which reports them once at the end.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/joint.h"

namespace {

// Casts default to an infinite distance; this cap gives the backend a finite one.
constexpr float longestCast = 10000;

}  // namespace

PhysicsWorld::PhysicsWorld(std::unique_ptr<PhysicsBackend> backend) : backend(std::move(backend)) {
    meetings.fill(LayerMask::All());
    for (int layer = 0; layer < static_cast<int>(Layer::Count); ++layer)
        SetLayersMeet(Layer::Foliage, static_cast<Layer>(layer), false);
}

void PhysicsWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Written both ways because CanTouch reads only one side's mask. Fixtures copy their mask when
    // they are rebuilt, so a change does not reach a placed collider before that.
    for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = meetings[static_cast<int>(one)];
        mask = meet ? mask.With(other) : mask.Without(other);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float distance, LayerMask layers) {
    return SphereCast(ray, 0, distance, layers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float distance, LayerMask layers) {
    return Cast(ray, radius, distance, [layers](const Collider& other) { return layers.Has(other.fixture.layer); });
}

std::optional<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float radius, float distance,
                                             const std::function<bool(const Collider&)>& accept) {
    const Vec3 direction = Normalized(ray.direction);
    // The negated comparison turns away a NaN distance as well as zero and negative ones.
    if (IsZero(direction) || !IsFinite(ray.origin + direction) || !(distance > 0)) return {};
    Refresh();
    const auto hits = backend->Cast({ray.origin, direction}, radius, std::min(distance, longestCast),
                                    [&](const Fixture& fixture) { return accept(*fixture.collider); });
    if (hits.empty()) return {};
    // Hits come in no order, so ties need a rule: of two at the same distance with ids 7 and 3,
    // the one with 3 wins, having been enabled earlier.
    const FixtureHit nearest = std::ranges::min(
        hits, {}, [](const FixtureHit& hit) { return std::pair(hit.distance, hit.fixture->collider->id); });
    return RaycastHit{nearest.fixture->collider, nearest.point, nearest.normal, nearest.distance};
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    Refresh();
    std::vector<Ref<Collider>> found;
    const Fixture probe{.shape = Shape::Sphere(radius), .pose = {centre}};
    for (const FixtureHit& hit :
         backend->Overlaps(probe, [&](const Fixture& other) { return layers.Has(other.layer); }))
        found.push_back(hit.fixture->collider);
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->id; });
    return found;
}

void PhysicsWorld::Refresh() {
    // An entry is empty if its collider has gone since it was queued.
    for (const Ref<Collider>& collider : refreshQueue)
        if (collider) collider->Refresh();
    refreshQueue.clear();
}

void PhysicsWorld::BeginStep() {
    for (RigidBody* body : dynamicBodies) {
        body->Show(body->pose);
        // Kept before the solver moves the body on, as the start of this step.
        body->previousPose = body->pose;
    }
}

void PhysicsWorld::Simulate() {
    Refresh();
    // Wheels read the pushes gathered on a body so far and add their own, so they run before
    // BeforeSolve.
    DriveWheels();
    for (RigidBody* body : dynamicBodies) body->BeforeSolve(gravity);
    for (Joint* joint : joints) joint->Guard([&] { joint->Hold(*backend); });
    for (const SolvedContact& contact : backend->Step(Clock::step))
        touches.Add(*contact.a->collider, *contact.b->collider, Touches::Kind::Solved, contact.point, contact.normal);

    std::vector<Crossing> crossings;
    for (RigidBody* body : dynamicBodies) {
        body->AfterSolve();
        // Sweep needs the fixtures still at their poses from the start of the step, and may pull
        // the body back, so it comes before Show and the second Refresh.
        if (body->continuous) Sweep(*body, crossings);
        body->Show(body->pose);
    }
    Refresh();
    FindOverlaps();
    for (const Crossing& crossing : crossings)
        touches.Add(*crossing.mover, *crossing.hit.fixture->collider, Touches::Kind::Crossed, crossing.hit.point,
                    crossing.hit.normal);
    touches.Report();
}

void PhysicsWorld::Interpolate(float fraction) {
    for (RigidBody* body : dynamicBodies) body->ShowBetweenSteps(fraction);
}

/// Follows a fast body through the step with a ball inside each collider. At a wall the body is left just touching it,
/// velocity and all, for the solver to meet in the next step.
void PhysicsWorld::Sweep(RigidBody& body, std::vector<Crossing>& crossings) {
    constexpr float ballShare = 0.8f, gapShare = 0.1f;  // of the collider's inner radius
    // The list is shared by all bodies; this marks where this body's own crossings begin.
    const std::size_t firstCrossing = crossings.size();
    Vec3 setback;
    float reached = 1;  // the share of the step before the first wall

    for (Collider* collider : body.colliders) {
        const float inner = collider->fixture.shape.InnerRadius();
        const Vec3 from = collider->fixture.pose.position;
        const Vec3 path = body.pose.Point(collider->poseInBody.position) - from;
        const float length = glm::length(path);
        // With an inner radius of 0.5 the ball has radius 0.4, and a path of up to 0.4 is left to
        // the solver. A collider that did not move stops here too, before the division by its
        // length.
        if (length <= inner * ballShare || collider->shape.mesh) continue;

        const auto canTouch = [&](const Fixture& other) { return CanTouch(*collider, *other.collider); };
        for (const FixtureHit& hit : backend->Cast({from, path / length}, inner * ballShare, length, canTouch)) {
            // Stops a little short of the hit: with an inner radius of 0.5, a path of 2 and a hit
            // at 1.25, the gap is 0.05 and the share 1.2 / 2 = 0.6.
            const float share = std::max(hit.distance - inner * gapShare, 0.0f) / length;
            const Collider& other = *hit.fixture->collider;
            // Something that flies along with the body, or ahead of it, is no wall.
            const bool closing = !other.body || glm::dot(other.body->velocity - body.velocity, hit.normal) > 1;
            // Triggers are noted but do not hold the body back.
            if (collider->trigger || other.trigger) {
                crossings.push_back({collider, hit, share});
            } else if (closing && share < reached) {
                // The earliest wall met by any of the colliders decides for the whole body. At a
                // share of 0.6 it goes back by 0.4 of that collider's path.
                reached = share;
                setback = path * (1 - share);
            }
        }
    }
    body.pose.position -= setback;
    // Drops triggers that lie beyond the wall, as the body never got there: with a wall at 0.6,
    // one at 0.8 goes and one at 0.5 stays.
    crossings.erase(std::remove_if(crossings.begin() + firstCrossing, crossings.end(),
                                   [&](const Crossing& crossing) { return crossing.share > reached; }),
                    crossings.end());
}

/// Looks for the touches that the solver does not know of, around the colliders that have moved.
void PhysicsWorld::FindOverlaps() {
    touches.KeepUnmoved();
    for (const Ref<Collider>& entry : std::exchange(movedColliders, {})) {
        if (!entry) continue;
        Collider& collider = *entry;
        // Cleared before the query, so that a pair that has both moved is found once: the first
        // skips the second, whose flag is still set, and the second then finds the first.
        collider.moved = false;
        if (!collider.IsRunning()) continue;

        const auto concerns = [&](const Fixture& fixture) {
            const Collider& other = *fixture.collider;
            // The solver reports solid pairs with a simulated body in them. Triggers, and solid
            // pairs that no forces move, are left to this search.
            const bool solved = !collider.trigger && !other.trigger && (collider.IsSimulated() || other.IsSimulated());
            // One that has moved too finds this collider when its own turn comes.
            return !other.moved && !solved && CanTouch(collider, other);
        };
        for (const FixtureHit& hit : backend->Overlaps(collider.fixture, concerns)) {
            Collider& other = *hit.fixture->collider;
            const auto kind = collider.trigger || other.trigger ? Touches::Kind::Trigger : Touches::Kind::Resting;
            touches.Add(collider, other, kind, hit.point, hit.normal);
        }
    }
}

bool PhysicsWorld::CanTouch(const Collider& a, const Collider& b) {
    // Colliders of one body do not touch each other, nor do two static ones, whose bodies are both
    // empty.
    return a.body != b.body && a.fixture.meets.Has(b.fixture.layer);
}
