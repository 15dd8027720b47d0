/*
 * Plays a controller's states through two players, `body` and `overlay`, that share one set of
 * parameters. In a physics step MoveBody turns the body's motion into rigid body velocity; in a
 * frame Advance moves both players on and RunIKPass then gathers new goals. Whatever changes the
 * pose marks the bone places as stale.
 */
#include "platform/animation/animator.h"

#include <utility>

#include "platform/engine.h"
#include "platform/physics/rigid_body.h"

namespace {

constexpr float teleportSpeed = 40;           // anything faster was put there rather than walked there
constexpr float groundSpeedDampTime = 0.06f;  // evens out frames with and without a physics step

}  // namespace

Animator::Animator(AnimatorControllerPtr controller, AvatarPtr avatar) : avatar(std::move(avatar)) {
    SetController(std::move(controller));
}

void Animator::OnCreate() { GetEngine().Animation().Add(*this); }

// Forgets the old position, so a move made while disabled is not measured as walking.
void Animator::OnEnable() { lastPosition.reset(); }

void Animator::SetController(AnimatorControllerPtr value) {
    if (value == controller) return;
    controller = std::move(value);
    Restart();
}

void Animator::SetAvatar(AvatarPtr value) {
    avatar = std::move(value);
    placesAreStale = true;
}

void Animator::Restart() {
    parameters = controller ? controller->defaults : AnimatorParameters();
    body.Start(controller ? &controller->body : nullptr);
    overlay.Start(controller ? &controller->overlay : nullptr);
    body.Weigh(parameters);
    goals = {};
    placesAreStale = true;
}

void Animator::Play(std::string_view state) { GoTo(state, &StatePlayer::Play); }

// Marks the pose as stale itself, because a frozen animator gets no Advance to do it.
void Animator::PlayAtOnce(std::string_view state) {
    GoTo(state, &StatePlayer::Cut);
    goals = {};
    placesAreStale = true;
}

void Animator::GoTo(std::string_view state, bool (StatePlayer::*go)(std::string_view)) {
    // Both players are asked before the test, since a state may exist in both; only a miss in both
    // is logged.
    const bool inBody = (body.*go)(state), inOverlay = (overlay.*go)(state);
    if (!inBody && !inOverlay) Log().Warning("{} has no animator state \"{}\"", GetObject().Path(), state);
    body.Weigh(parameters);
}

bool Animator::IsPlaying(std::string_view state) const {
    return body.StateName() == state || overlay.StateName() == state;
}

void Animator::MoveBody() {
    const Ref<RigidBody> rigidBody = Get<RigidBody>();
    if (!rigidBody) return;
    // A jump must leave the ground in the very step that asks for it, or the next one takes it for a landing.
    body.TakeTransition(parameters);
    body.Weigh(parameters);

    const Transform& world = GetObject().World();
    // A clip velocity of 2 at scale 1.5 and speed 2 becomes 6.
    Vec3 velocity = world.rotation * (body.Velocity() * world.scale * speed);
    // Height stays with physics, so a fall goes on through the clips.
    velocity.y = rigidBody->Velocity().y;
    // With a lift of 5, a fall at -3 turns into a rise at 5, while a rise at 7 stays 7.
    if (const float lift = body.TakeLift(); lift > 0) velocity.y = std::max(velocity.y, lift);
    rigidBody->SetVelocity(velocity);
}

void Animator::Advance(float seconds) {
    // A frame of no length would divide by zero.
    if (seconds > 0) MeasureGroundSpeed(seconds);
    for (StatePlayer* player : {&body, &overlay}) {
        player->TakeTransition(parameters);
        player->Advance(seconds * speed, parameters);
        player->Drive(GetObject());
    }
    placesAreStale = true;
}

void Animator::MeasureGroundSpeed(float seconds) {
    if (!avatar) return;
    const Transform& world = GetObject().World();
    // Stores the new position and takes the old one; the first time there is none, and the
    // distance is zero.
    const Vec3 moved = world.position - std::exchange(lastPosition, world.position).value_or(world.position);
    const float measured = glm::length(Flat(moved)) / (seconds * world.scale.z);
    // Moving 0.1 in 0.02 seconds at scale 2 measures 2.5. Moving 2 at scale 1 measures 100 and is
    // left out.
    if (measured < teleportSpeed) parameters.Damp(groundSpeedParameter, measured, groundSpeedDampTime, seconds);
}

void Animator::RunIKPass() {
    if (!avatar) return;
    // Cleared before the components are asked, so a goal not set again this frame is gone.
    goals = {};
    GetObject().Notify([](Component& component) { component.OnAnimatorIK(); });
    placesAreStale = true;
    MoveAttachments();
}

void Animator::SetIKPosition(Limb limb, Vec3 position) {
    // Kept in the figure's space, so the goal moves along with the figure.
    GoalOf(limb).position = GetObject().World().InversePoint(position);
}

void Animator::SetIKRotation(Limb limb, Quat rotation) {
    GoalOf(limb).rotation = glm::conjugate(GetObject().Rotation()) * rotation;
}
