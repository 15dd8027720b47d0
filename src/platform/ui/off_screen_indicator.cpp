/*
 * Projects the marked point of each listed `Target` through the camera and draws a marker over it
 * or an arrow towards it. Targets enter and leave the UI system's list as they are enabled and
 * disabled, and `Draw` walks that list afresh each time. Both signs take their movement from
 * `Bounce`, so they keep in step.
 */
#include "platform/ui/off_screen_indicator.h"

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/ui/ui_batcher.h"

namespace {
constexpr float bounceHeight = 26;     // canvas units
constexpr double bouncePeriod = 0.62;  // seconds
}  // namespace

void Target::OnEnable() { GetEngine().GetUi().targets.push_back(this); }
void Target::OnDisable() { std::erase(GetEngine().GetUi().targets, this); }

Vec3 Target::MarkedPoint() const {
    Vec3 point = GetObject().Position();
    // Only the height is raised; x and z stay at the object's origin.
    for (const Ref<MeshRenderer>& part : GetObject().GetAllBelow<MeshRenderer>())
        if (part->mesh) point.y = std::max(point.y, part->mesh->bounds.Transformed(part->GetObject().World()).max.y);
    return point;
}

void OffScreenIndicator::assigncam() { camera = target ? target->GetBelow<Camera>() : nullptr; }

void OffScreenIndicator::Draw(UiBatcher& batcher, const Rect& rectangle) {
    // Rides and vehicles bring cameras of their own.
    const Ref<Camera> eye = camera && camera->IsRunning() ? camera : GetEngine().GetGraphics().MainCamera();
    if (!eye || !marker || !arrow) return;

    for (const Target* marked : Ui().Targets()) {
        const Vec3 point = marked->MarkedPoint();
        const Vec3 onScreen = eye->WorldToScreen(point);
        const Vec2 local = batcher.toScreen.InversePoint({Vec2(onScreen), 0});
        // A point behind the camera can also project into the rectangle, so the sign of z decides.
        // One 3 to the right and 4 behind gets an arrow along (3, -4).
        const Vec3 seen = eye->GetObject().World().InversePoint(point);
        if (seen.z > 0 && rectangle.Contains(local))
            DrawMarker(batcher, local);
        else  // What lies behind shows towards the bottom, as on a map.
            DrawArrow(batcher, rectangle, seen.z > 0 ? local - rectangle.Centre() : Vec2(seen.x, seen.z));
    }
}

float OffScreenIndicator::Bounce() const {
    // Half a sine wave, in degrees: 0 at the start, 1 after 0.31 seconds and 0 again at 0.62. The
    // remainder is taken in double, before the cast could round a large quotient.
    return Sin(180 * static_cast<float>(std::fmod(Ui().Now() / bouncePeriod, 1.0)));
}

void OffScreenIndicator::DrawMarker(UiBatcher& batcher, Vec2 point) const {
    // Half the sign's height is added so that its lower edge, not its middle, rests on the point.
    const Vec2 centre = point + Vec2(0, signSize.y / 2 + bounceHeight * Bounce());
    batcher.AddSprite(marker, Rect::Around(centre, signSize), Color::white);
}

void OffScreenIndicator::DrawArrow(UiBatcher& batcher, const Rect& rectangle, Vec2 direction) const {
    // The arrow runs round the oval inside the rectangle, clear of the controls in the corners.
    const float angle = std::atan2(direction.y, direction.x);
    const Vec2 radii = rectangle.Size() / 2.0f - bounceHeight * (1 - Bounce());
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    // The division puts the arrow on the oval: with radii of 800 and 400 and a heading straight
    // up, the length is 1/400, so the centre lies 400 up.
    const Vec2 centre = rectangle.Centre() + heading / glm::length(heading / radii);

    const Transform frame = batcher.toScreen;
    batcher.toScreen = frame * Transform{{centre, 0}, glm::angleAxis(angle, Axis::forward)};
    batcher.AddSprite(arrow, Rect::Around({}, signSize), Color::white);
    // Put back because `Draw` converts the next target's point through the same transform.
    batcher.toScreen = frame;
}
