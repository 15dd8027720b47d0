/*
 * Decides after each frame whether the gauge shows, and then places it from the camera's view of a
 * point above the character. Hiding it when the component is disabled matters because the gauge is
 * a separate object.
 */
#include "scenes/wiring/health_bar.h"

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/slider.h"

namespace {

constexpr float readableWithin = 18;  // metres

}  // namespace

void HealthBar::OnAfterFrame() {
    const Ref<Camera> camera = GetEngine().GetGraphics().MainCamera();
    if (!camera) return;
    const Vec3 eye = camera->GetObject().Position(), top = GetObject().Position() + Axis::up * height;
    // Dividing by the screen size gives fractions of the screen, and the 1 leaves the depth in z
    // unchanged.
    const Vec3 seen = camera->WorldToScreen(top) / Vec3(GetEngine().GetGraphics().screenSize, 1);
    const float distance = glm::distance(eye, top);

    Object& bar = gauge->GetObject();
    bar.SetActive(seen.z > 1 && distance < readableWithin &&
                  !Physics().Raycast({eye, Normalized(top - eye)}, distance, Layer::Default));
    if (!bar.IsOn()) return;
    bar.SetLocalPosition(Vec3(bar.Parent()->Get<UiRect>()->Rectangle().PointAt(Vec2(seen)), 0));
    // Full size up to 9 metres, half size at 18.
    bar.SetLocalScale(std::min(1.0f, 9 / distance));
}

void HealthBar::OnDisable() { gauge->GetObject().SetActive(false); }
