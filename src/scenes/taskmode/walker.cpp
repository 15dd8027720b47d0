/*
 * Each frame turns the stick into a wanted ground velocity, and each physics step hands the latest
 * one to the rigid body.
 */
#include "scenes/taskmode/walker.h"

#include "platform/animation/animator.h"
#include "platform/input/input_state.h"
#include "platform/physics/rigid_body.h"

void TaskWalker::OnFrame() {
    Vec3 forward = view->Forward();
    forward.y = 0;
    forward = Normalized(forward);
    const Vec3 right = glm::cross(Axis::up, forward);
    Vec3 stick = right * Input().Axis("Horizontal") + forward * Input().Axis("Vertical");
    // A full diagonal, 1.41 long, is cut to 1; a half-pushed stick still walks slowly.
    if (glm::length(stick) > 1) stick = Normalized(stick);
    wanted = held() ? Vec3(0) : stick * speed;
    if (paceFor)
        if (const Ref<Animator> animator = Get<Animator>())
            animator->SetFloat("Speed", paceFor(glm::length(wanted)), 0.1f, Time().Delta());
}

void TaskWalker::OnStep() {
    RigidBody& body = *Get<RigidBody>();
    if (body.IsKinematic()) return;
    // Vertical speed is kept, so that falling goes on.
    body.SetVelocity({wanted.x, body.Velocity().y, wanted.z});
    // Near standstill there is no clear direction to face, so the last one stays.
    if (glm::length(wanted) > 0.3f)
        body.MoveRotation(glm::slerp(body.Rotation(), LookRotation(wanted), Clamp01(10 * Time().Delta())));
}
