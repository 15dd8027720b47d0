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
#include "platform/ui/off_screen_indicator.h"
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

bool PropFraming::InSight(const Collider& prop) const {
    // A wall between hides it from the crosshair too, so a prop on the far side of one is none of the view's business.
    const Vec3 eye = GetObject().Position(), centre = prop.WorldBounds().Centre();
    return !Physics().Raycast({eye, Normalized(centre - eye)}, glm::distance(eye, centre), LayerMask{Layer::Default});
}

Ref<Collider> PropFraming::PropAhead() const {
    const Object& doll = walker->GetObject();
    const Vec3 feet = doll.Position(), ahead = Normalized(Flat(doll.Forward()));
    // Among those within reach, before her rather than beside her, and from the floor up to where her hands reach:
    // the one that her task marks, else the one she is heading for.
    Ref<Collider> chosen;
    float best = 0.6f;
    for (const Ref<Collider>& collider :
         Physics().OverlapSphere(feet + ahead * (reach / 2), reach / 2 + 0.5f, LayerMask{Layer::Prop})) {
        const Ref<Object> prop = collider->GetObject();
        if (!prop->HasTag("props") || !prop->Get<Interactable>() || !InSight(*collider)) continue;
        const Vec3 toProp = collider->WorldBounds().Centre() - feet;
        const float straightness = glm::dot(Normalized(Flat(toProp)), ahead);
        const Ref<Target> marker = prop->Get<Target>();
        const float score = straightness + (marker && marker->IsEnabled() ? 1.0f : 0.0f);
        if (glm::length(Flat(toProp)) < reach && toProp.y > -0.2f && toProp.y < 1.6f && straightness > 0.6f &&
            score > best) {
            chosen = collider;
            best = score;
        }
    }
    return chosen;
}

void PropFraming::OnFrame() {
    const bool free = !hands->isHoldingObject && !walker->IsOverriding();
    const Ref<Collider> prop = free ? PropAhead() : nullptr;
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
    // Straight from the camera to the middle of the prop is where the middle of the view has to point.
    const Vec3 eye = GetObject().Position(), toProp = prop->WorldBounds().Centre() - eye;
    const float wanted = std::max(steepest, -glm::degrees(std::atan2(-toProp.y, glm::length(Flat(toProp)))));
    orbit->angleV = MoveTowards(orbit->angleV, std::min(wanted, restingPitch), turnRate * Time().Delta());
    // Once she has stopped before it, the view turns onto it as well; while she walks, the stick steers.
    if (!walker->IsMoving()) {
        const float turn = DeltaAngle(orbit->angleH, Heading(Flat(toProp)));
        orbit->angleH += std::clamp(turn, -turnRate * Time().Delta(), turnRate * Time().Delta());
    }
}
