#include "scenes/wiring/camera_framing.h"

#include "gameplay/locomotion/basic_behaviour.h"
#include "gameplay/locomotion/orbit_camera.h"
#include "gameplay/props/interactable.h"
#include "gameplay/props/player_interaction.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

void ClearOfBanner::OnEnable() {
    // A view that comes back while a banner shows starts clear of it, rather than sliding up.
    const float covered = GetEngine().GetServices().GetAds().CoveredAlongBottom();
    Shift(covered / GetEngine().GetUi().CanvasSize().y);
}

void ClearOfBanner::OnFrame() {
    const float covered = GetEngine().GetServices().GetAds().CoveredAlongBottom() / GetEngine().GetUi().CanvasSize().y;
    Shift(Lerp(shift, covered, easing * Time().RealDelta()));
}

void ClearOfBanner::Shift(float share) {
    shift = share;
    camera->lensShift.y = shift;
    if (crosshair) crosshair->Get<UiRect>()->SetAnchoredPosition({0, shift * GetEngine().GetUi().CanvasSize().y});
}

void BehindHerOnReturn::OnFrame() {
    if (!std::exchange(due, false)) return;
    orbit->angleH = orbit->player->Angles().y;
    orbit->angleV = pitch;
}

bool PropFraming::FingerTipsView() const {
    // Turning her round is steering; only tipping the view up or down is a say in where it looks.
    return Input().AxisRaw("Mouse Y") != 0 || Input().AxisRaw("Analog Y") != 0;
}

Ref<Object> PropFraming::PropAhead() const {
    const Object& doll = walker->GetObject();
    const Vec3 feet = doll.Position(), ahead = Normalized(Flat(doll.Forward()));
    Ref<Object> nearest;
    float nearestDistance = reach;
    for (const Ref<Collider>& collider :
         Physics().OverlapSphere(feet + ahead * (reach / 2), reach / 2 + 0.5f, LayerMask{Layer::Prop})) {
        const Ref<Object> prop = collider->GetObject();
        if (!prop->HasTag("props") || !prop->Get<Interactable>()) continue;
        const Vec3 toProp = prop->Position() - feet;
        const float height = toProp.y, distance = glm::length(Flat(toProp));
        // Within reach, before her rather than beside her, and from the floor up to where her hands reach.
        const bool before = glm::dot(Normalized(Flat(toProp)), ahead) > 0.6f;
        if (distance < nearestDistance && before && height > -0.2f && height < 1.6f) {
            nearest = prop;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PropFraming::OnFrame() {
    const bool free = !hands->isHoldingObject && !walker->IsOverriding();
    const Ref<Object> prop = free ? PropAhead() : nullptr;
    if (!prop) {
        leftToFinger = false;
        if (!assisting) return;
        if (FingerTipsView()) {
            assisting = false;
            return;
        }
        orbit->angleV = MoveTowards(orbit->angleV, restingPitch, turnRate * Time().Delta());
        assisting = orbit->angleV != restingPitch;
        return;
    }
    if (leftToFinger || FingerTipsView()) {
        leftToFinger = true;
        assisting = false;
        return;
    }
    if (!assisting) restingPitch = orbit->angleV;
    assisting = true;
    // Straight from the camera to the prop is where the middle of the view has to point.
    const Vec3 eye = GetObject().Position(), toProp = prop->Position() - eye;
    const float wanted = std::max(steepest, -glm::degrees(std::atan2(-toProp.y, glm::length(Flat(toProp)))));
    orbit->angleV = MoveTowards(orbit->angleV, std::min(wanted, restingPitch), turnRate * Time().Delta());
}
