#include "scenes/wiring/funfair_wiring.h"

#include "gameplay/rides/bike_course.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"

void InFrontOfCamera::Follow() {
    const Ref<Camera> camera = GetEngine().GetGraphics().MainCamera();
    if (!camera) return;
    const Object& eye = camera->GetObject();
    GetObject().SetPosition(eye.Position() + eye.Forward() * distance - eye.Up() * drop);
}

void PathRide::OnFrame() {
    if (travelled < 0 || points.size() < 2) return;
    travelled += speed * Time().Delta();
    float left = travelled;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        const float length = glm::length(to - from);
        if (left <= length) {
            GetObject().SetPose(Lerp(from, to, left / length), LookRotation(to - from));
            return;
        }
        left -= length;
    }
    GetObject().SetPosition(points.back());
    travelled = -1;
    finished.Raise();
}

void BikeBrake::OnTriggerEnter(Collider& other) {
    if (const Ref<MyBikeControl> rider = other.GetObject().GetAbove<MyBikeControl>()) rider->SetEnabled(false);
}
