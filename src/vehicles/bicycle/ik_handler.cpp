/*
 * Moves the rider's spine and head targets each frame to match what the bicycle is doing. The
 * first target of each list is the working copy: its position is read, changed by the pose rules
 * and then written to the whole list, with each target keeping its own depth. The lean is worked
 * out first, because the pose rules and the spine's rotation build on it. Positions recorded at
 * creation are the resting pose that the offsets are added to.
 */
#include "vehicles/bicycle/ik_handler.h"

#include "platform/store/preference_store.h"
#include "vehicles/bicycle/bicycle.h"

namespace Tarnwick::BicycleController {

void IKHandler::OnCreate() {
    instance = this;
    bicycle = GetObject().Get<Bicycle>();
    // OnFrame reads element 0 of both lists without checking, so the component switches itself off
    // if either is empty.
    if (headTargets.empty() || spineTargets.empty()) {
        Log().Error("IKHandler: Please assign at least one spine and one head target.");
        SetEnabled(false);
        return;
    }
    initialHeadPos = headTargets[0]->LocalPosition();
    initialSpinePosY = spineTargets[0]->LocalPosition().y;
}

void IKHandler::OnDisable() {
    // The next ride starts sitting up, whatever this one ended in: a crouch for a hop, a lean or a look back.
    targetLean = currentLean = leanVelocity = 0;
    for (const Ref<Object>& spine : spineTargets) {
        const Vec3 at = spine->LocalPosition();
        spine->SetLocalPosition({at.x, initialSpinePosY, at.z});
    }
    for (const Ref<Object>& head : headTargets) head->SetLocalPosition(initialHeadPos);
}

void IKHandler::OnStart() { SetActivePlayer(Store().GetInt("SelectedPlayer", 0)); }

void IKHandler::SetActivePlayer(int index) {
    // An index outside the list hides every rider.
    for (int i = 0; i < std::ssize(players); ++i) players[i]->SetActive(i == index);
}

float IKHandler::Smooth(float x, float target) {
    return SmoothDamp(x, target, leanVelocity, smoothTime, Time().Delta());  // critically damped
}

void IKHandler::OnFrame() {
    Vec3 spine = spineTargets[0]->LocalPosition(), head = headTargets[0]->LocalPosition();
    // Sets pedalLean and currentLean, which the next call and the spine rotation below use.
    UpdateLean();
    UpdateHeadAndSpine(spine, head);
    const float dt = Time().Delta();
    for (const Ref<Object>& target : spineTargets) {
        target->SetLocalPosition({spine.x, spine.y, target->LocalPosition().z});
        target->SetLocalRotation(Slerp(target->LocalRotation(), Euler(0, 0, -currentLean), 10 * dt));
    }
    // Read only now, because UpdateHeadAndSpine may just have turned the first head; the others
    // copy it.
    const Quat headTurn = headTargets[0]->LocalRotation();
    for (const Ref<Object>& target : headTargets) {
        target->SetLocalPosition({head.x, head.y, target->LocalPosition().z});
        target->SetLocalRotation(headTurn);
    }
}

void IKHandler::UpdateLean() {
    const Bicycle& bike = *bicycle;
    Object& model = *characterModel;
    const float dt = Time().Delta();
    // Moves the model part of the way to a pose each frame, so changes between sitting and
    // standing are gradual.
    const auto ease = [&](Vec3 position, Vec3 angles) {
        model.SetLocalPosition(Lerp(model.LocalPosition(), position, 5 * dt));
        const Vec3 now = model.LocalAngles();
        model.SetLocalRotation(
            Euler(Lerp(now.x, angles.x, 5 * dt), Lerp(now.y, angles.y, 5 * dt), Lerp(now.z, angles.z, 5 * dt)));
    };
    if (!bike.IsAccelerating()) {
        ease({}, {});
        targetLean = 0;
        currentLean = Lerp(currentLean, 0, 5 * dt);
        return;
    }
    pedalLean = std::sin(glm::radians(bike.PedalAngle()));
    const float sway = bike.IsSprinting() ? spineSprintSwayAmount : spineSwayAmount;
    // At full input with the pedals at 90 degrees the target is 1 * 2 * 1.1 + 8 * 1 = 10.2
    // degrees. OnFrame applies it negated.
    targetLean = Lerp(targetLean,
                      bike.HorizontalInput() * horizontalInputMultiplier * leanMultiplier + sway * pedalLean, 10 * dt);
    currentLean = Smooth(currentLean, targetLean);
    if (bike.IsSprinting())
        ease({0, 0.12f, 0}, {1.5f, 0, 0});
    else
        ease({}, {});
}

// The order of the tests sets the priority: a hop overrides everything, then come riding forwards,
// standing still, reversing and finally the wheelie.
void IKHandler::UpdateHeadAndSpine(Vec3& spine, Vec3& head) {
    const Bicycle& bike = *bicycle;
    Object& firstHead = *headTargets[0];
    const float dt = Time().Delta();
    if (bike.IsHopKeyDown()) {
        spine.y = Lerp(spine.y, -25, 5 * dt);
        // The height snaps back at once while the spine eases down; sideways positions stay as
        // they were.
        head.y = initialHeadPos.y;
        return;
    }
    // Makes the body follow bumps: falling at 1 m/s lowers the spine and head targets by 1.15.
    const float v = 1.15f * bike.GetGravitationalVelocity();
    const float input = bike.HorizontalInput();
    if (bike.IsMoving() && !bike.IsReversing() && !bike.IsWheelieKeyDown) {
        spine.x = Lerp(spine.x, pedalLean + input * horizontalInputMultiplier, 10 * dt);
        if (!bike.IsSprinting()) {
            spine.y = Lerp(spine.y, v + initialSpinePosY, 10 * dt);
            head.y = Lerp(head.y, v + initialHeadPos.y, 10 * dt);
        } else {
            spine.y = Lerp(spine.y, -25, 2 * dt);
        }
        const float m = bike.IsSprinting() ? horizontalHeadSprintInputMultiplier : horizontalHeadInputMultiplier;
        head.x = Lerp(head.x, pedalLean + m * input, headTiltSpeed * dt);
        firstHead.SetLocalRotation(Slerp(firstHead.LocalRotation(), {}, 5 * dt));
    } else if (!bike.IsWheelieKeyDown && !bike.IsReversing()) {
        firstHead.SetLocalRotation(Slerp(firstHead.LocalRotation(), {}, 5 * dt));
        head.x = Lerp(head.x, 0, 10 * dt);
    } else if (!bike.IsWheelieKeyDown) {
        // With no steering input the rider looks back over the positive side.
        const float s = input >= 0 ? 1 : -1;
        spine.x = Lerp(spine.x, 2 * s, 5 * dt);
        firstHead.SetLocalRotation(Slerp(firstHead.LocalRotation(), Euler(0, 90 * s, 0), 5 * dt));
    } else {
        const float r = std::fmod(2 * static_cast<float>(Time().Now()), 2.0f);
        // A triangle wave that repeats every second: at 0.25 s r is 0.5 and w is 0.5, at 0.5 s w
        // peaks at 1, and at 1 s it is back to 0.
        const float w = Clamp01(1 - std::abs(r - 1));
        const float base = v + initialSpinePosY;
        // At w = 0 the target is the resting height plus the vertical motion; at w = 1 it is
        // exactly 2 below rest.
        spine.y = Lerp(spine.y, base + ((initialSpinePosY - 2) - base) * w, 15 * dt);
        spine.x = Lerp(spine.x, -0.5f * w, 10 * dt);
        Object& firstSpine = *spineTargets[0];
        // OnFrame then blends this same rotation towards -currentLean, so the tilt seen lies
        // between the two.
        firstSpine.SetLocalRotation(Slerp(firstSpine.LocalRotation(), Euler(0, 0, 15 * w), 10 * dt));
    }
}

}  // namespace Tarnwick::BicycleController
