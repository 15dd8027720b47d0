/*
 * Setters and hierarchy callbacks flag a collider and put it in the world's refresh queue; Refresh
 * does the work when the world next steps or is queried. It either rebuilds, leaving the old body
 * and placement for new ones, or just hands the backend a new pose. Friction and bounciness skip
 * the queue, as they may change on a placed fixture.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

Collider& Collider::SetShape(const Shape& value) {
    if (std::exchange(shape, value) != value) Invalidate();
    return *this;
}

Collider& Collider::SetCapsuleAxis(Shape::Along axis) {
    return SetShape(Shape::Capsule(shape.radius, 2 * shape.Extents()[shape.LongAxis()], axis));
}

Collider& Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Invalidate();
    return *this;
}

Collider& Collider::SetFriction(float value) {
    fixture.friction = value;
    return *this;
}

Collider& Collider::SetBounciness(float value) {
    fixture.bounciness = value;
    return *this;
}

Shape Collider::WorldShape() const { return shape.Scaled(GetObject().World().scale); }

Transform Collider::WorldPose() const { return {GetObject().World().Point(centre), GetObject().Rotation()}; }

Ref<RigidBody> Collider::Body() const {
    // Looks no higher than the nearest body: if that one is disabled the collider is static, even
    // with an enabled body further up.
    const Ref<RigidBody> nearest = GetObject().GetAbove<RigidBody>();
    return nearest && nearest->IsEnabled() ? nearest : Ref<RigidBody>();
}

void Collider::OnEnable() {
    WatchTransform();
    id = ++Physics().lastId;
    Invalidate();
}

void Collider::OnDisable() {
    Physics().touches.Part(*this);
    LeaveBody();
    placement.reset();
}

void Collider::OnMoved() {
    // A body that shows its pose has not moved its own colliders: they are where the simulation has them.
    if (!body || body.Get() != Physics().showing) QueueRefresh();
}

void Collider::Invalidate() {
    invalid = true;
    QueueRefresh();
}

void Collider::QueueRefresh() {
    if (IsRunning() && !std::exchange(queued, true)) Physics().refreshQueue.push_back(this);
}

void Collider::Refresh() {
    // Cleared before the running check, or a collider disabled while it waits could not queue
    // again.
    queued = false;
    if (!IsRunning()) return;
    if (!std::exchange(moved, true)) Physics().movedColliders.push_back(this);

    const Shape scaled = WorldShape();
    // A new scale needs no Invalidate: when it goes from 1 to 2, the scaled shape differs from the
    // fixture's and forces a rebuild.
    const bool rebuild = std::exchange(invalid, false) || scaled != fixture.shape;
    if (rebuild) {
        LeaveBody();
        // The placement must go before the fixture's shape and layer change under it.
        placement.reset();
        JoinBody();
        fixture.collider = this;
        fixture.shape = scaled;
        fixture.layer = GetObject().GetLayer();
        fixture.meets = Physics().meetings[static_cast<int>(fixture.layer)];
        fixture.obstacle = !trigger && !IsSimulated();
    }

    fixture.pose = IsSimulated() ? FollowBody() : WorldPose();
    if (rebuild)
        placement = Physics().backend->Place(fixture);
    else
        placement->Move();
}

void Collider::JoinBody() {
    body = Body();
    if (!body) return;
    body->colliders.push_back(this);
    body->shapeIsStale = true;
}

void Collider::LeaveBody() {
    if (!body) return;
    std::erase(body->colliders, this);
    body->shapeIsStale = true;
    body = {};
}

Transform Collider::FollowBody() {
    // From local transforms alone, so that moving the body leaves the result exactly as it was.
    Transform local{centre};
    const Object& bodyObject = body->GetObject();
    for (const Object* link = &GetObject(); link != &bodyObject; link = link->Parent().Get())
        local = link->Local() * local;
    // The walk stops below the body's object, so its scale is applied here: a centre at (0, 1, 0)
    // on an unturned child at (2, 0, 0) gives (2, 1, 0), and (4, 2, 0) under a body scaled by 2.
    local = {local.position * bodyObject.World().scale, local.rotation};

    const bool shifted = local.position != poseInBody.position || local.rotation != poseInBody.rotation;
    if (shifted && !trigger) body->shapeIsStale = true;
    poseInBody = local;
    return body->pose * poseInBody;
}

bool Collider::IsSimulated() const { return body && body->IsSimulated(); }
