/*
 * Keeps a camera on the graphics roll while it is enabled, and converts between the world, the
 * view and the screen. Rays, viewport points and the projection matrix take the shape of the view
 * from HalfSizeAt, which also handles the choice between perspective and orthographic.
 */
#include "platform/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"

void Camera::OnEnable() {
    Roll<Camera>& cameras = GetEngine().GetGraphics().cameras;
    // Ends one above the highest turn on the roll: with others at 0 and 3, this one gets 4.
    // IsBelow uses it to settle equal depths.
    for (const Camera* other : cameras) turn = std::max(turn, other->turn + 1);
    cameras.Add(*this);
}

void Camera::OnDisable() { GetEngine().GetGraphics().cameras.Remove(*this); }

float Camera::Aspect() const {
    const Vec2 size = GetEngine().GetGraphics().screenSize * Vec2(viewport.width, viewport.height);
    // An empty screen or viewport counts as square, which avoids a division by zero.
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // An orthographic view is the same size at any distance. With perspective, 60 degrees at a
    // distance of 10 gives 10 * tan(30), about 5.8.
    const float height = orthographicSize > 0 ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
    return {height * Aspect(), height};
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Object& eye = GetObject();
    // Maps 0..1 to -1..1 and measures at distance 1, so that adding the forward vector, of length
    // 1, gives the perspective direction.
    const Vec3 aside = eye.Rotation() * Vec3((point * 2.0f - 1.0f) * HalfSizeAt(1), 0);
    if (orthographicSize > 0) return {eye.Position() + aside, eye.Forward()};
    return {eye.Position(), Normalized(eye.Forward() + aside)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float closest = 1e-4f;  // keeps a point beside the camera finite
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    const float ahead = std::abs(seen.z) < closest ? closest : seen.z;
    // Returns the depth unclamped, so a caller can still tell a point behind from one ahead.
    return {Vec2(seen) / HalfSizeAt(ahead) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    const Vec2 onView = Vec2(seen) + lensShift;
    const Vec2 share{viewport.x + onView.x * viewport.width, viewport.y + onView.y * viewport.height};
    return {share * GetEngine().GetGraphics().screenSize, seen.z};
}

Mat4 Camera::View() const {
    // The inverse of the object's rotation and position; its scale is left out.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::Projection(float nearDistance, float farDistance) const {
    const Vec2 half = HalfSizeAt(nearDistance);
    // Widening the window of the view on one side moves the picture towards the other.
    const Vec2 low = -half * (1.0f - 2.0f * lensShift), high = half * (1.0f + 2.0f * lensShift);
    return orthographicSize > 0 ? glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearDistance, farDistance)
                                : glm::frustumLH_NO(low.x, high.x, low.y, high.y, nearDistance, farDistance);
}
