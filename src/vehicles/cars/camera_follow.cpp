#include "vehicles/cars/camera_follow.h"

#include "platform/physics/physics_world.h"

namespace {
constexpr float lensRadius = 0.25f;            // metres kept between the lens and what it would pass into
constexpr float nearest = 0.6f;                // metres from the focus, however tight the spot
constexpr LayerMask scenery = Layer::Default;  // traffic and passers-by would only make it jump
}  // namespace

void CameraFollow::OnAfterFrame() {
    if (!target) return;
    Object& camera = GetObject();
    const Vec3 focus = target->Position() + Axis::up * focusHeight;
    const Vec3 desired = ClearOf(focus, target->Position() + target->Rotation() * offset);
    // Checked again where it comes to, all the way back to the focus: easing in from a clear spot can still cut
    // through a corner.
    camera.SetPosition(ClearOf(focus, Lerp(camera.Position(), desired, followSpeed * Time().Delta())));
    const Quat facing = LookRotation(target->Position() - camera.Position());
    camera.SetRotation(Slerp(camera.Rotation(), facing, rotationSpeed * Time().Delta()));
}

Vec3 CameraFollow::ClearOf(Vec3 focus, Vec3 wanted) const {
    const Vec3 way = wanted - focus;
    const float length = glm::length(way);
    if (length < nearest) return wanted;
    const Vec3 direction = way / length;
    const auto hit = Physics().SphereCast({focus, direction}, lensRadius, length, scenery.With(Layer::Foliage));
    if (!hit || hit->collider->IsTrigger()) return wanted;
    return focus + direction * std::max(hit->distance, nearest);
}
